#include <QApplication>
#include <cstdio>

#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "bench/program.h"

int main(int argc, char** argv) {
  if (const QString reason = app::missingDisplayReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "spectrolab: cannot open a display: %s\n", qPrintable(reason));
    return 2;
  }
  app::installFatalHandler();
  QApplication application(argc, argv);

  QString error;
  app::PictureBook pictures;
  if (!app::installFont(&error) || !pictures.load(&error)) {
    std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
    return 3;
  }

  app::QtRuntime runtime(pictures);
  bench::Program program(runtime);
  runtime.attach(program.benchWindow);
  runtime.attach(program.titleWindow);
  program.start();
  if (runtime.halted()) return 1;
  return QApplication::exec();
}
