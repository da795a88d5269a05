#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bench/program.h"

int main(int argc, char** argv) {
  app::ZoomSetting zoom;
  for (int i = 1; i < argc; ++i) {
    const auto setting = std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc
                             ? app::parseZoom(QString::fromLocal8Bit(argv[++i]))
                             : std::nullopt;
    if (!setting) {
      std::fprintf(stderr, "spectrolab: unknown option %s; it takes --zoom N|fit\n", argv[i]);
      return 64;
    }
    zoom = *setting;
  }
  if (const QString reason = app::missingDisplayReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "spectrolab: cannot open a display: %s\n", qPrintable(reason));
    return 2;
  }
  app::installFatalHandler();
  int qtArgc = 1;
  QApplication application(qtArgc, argv);

  QString error;
  app::PictureBook pictures;
  if (!app::installFont(&error) || !pictures.load(&error)) {
    std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
    return 3;
  }

  app::QtRuntime runtime(pictures, zoom);
  bench::Program program(runtime);
  runtime.attach(program.benchWindow);
  runtime.attach(program.titleWindow);
  program.start();
  if (runtime.halted()) return 1;
  return QApplication::exec();
}
