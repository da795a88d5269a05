#include <QApplication>
#include <cstdio>

#include "app/accessibility.h"
#include "app/command_line.h"
#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bench/program.h"

int main(int argc, char** argv) {
  const app::CommandLine commandLine(app::argumentList(argc, argv));
  if (const auto status = commandLine.exitStatus()) return *status;
  app::ZoomSetting zoom;
  if (commandLine.isSet(QStringLiteral("zoom"))) {
    const QString value = commandLine.value(QStringLiteral("zoom"));
    const auto setting = app::parseZoom(value);
    if (!setting) {
      std::fprintf(stderr, "spectrolab: --zoom takes a number from 0.25 to 8 or 'fit', not '%s'; "
                   "see 'spectrolab --help'\n", qPrintable(value));
      return 64;
    }
    zoom = *setting;
  }
  if (const QString reason = app::missingDisplayReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "spectrolab: cannot open a display: %s\n", qPrintable(reason));
    return 2;
  }
  app::installFatalHandler(commandLine.verbose());
  app::nameProgram();
  // The toolkit sees the program's name only: its own options were refused above.
  char programName[] = "spectrolab";
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  if (const QString reason = app::unusableScreenReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "spectrolab: cannot draw on the display: %s\n", qPrintable(reason));
    return 2;
  }

  QString error;
  app::PictureBook pictures;
  if (!pictures.load(&error)) {
    std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
    return 3;
  }

  app::QtRuntime runtime(pictures, zoom);
  // The title window shows no text: the font is registered once it is up.
  runtime.afterFirstPaint([] {
    QString error;
    if (!app::installFont(&error)) {
      std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
      QCoreApplication::exit(3);
    }
  });
  bench::Program program(runtime);
  app::installAccessibility(program, runtime.attach(program.benchWindow),
                            runtime.attach(program.titleWindow));
  program.start();
  if (runtime.halted()) return 1;
  return QApplication::exec();
}
