#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "app/accessibility.h"
#include "app/command_line.h"
#include "app/desk.h"
#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bench/program.h"
#include "scene/scene.h"

int main(int argc, char** argv) {
  const app::CommandLine commandLine(argc, argv);
  if (const auto status = commandLine.exitStatus()) return *status;
  app::ZoomSetting zoom;
  if (commandLine.isSet("zoom")) {
    const std::string value = commandLine.value("zoom");
    const auto setting = app::parseZoom(value);
    if (!setting)
      return app::refuseArgument("--zoom takes a number from 0.25 to 8 or 'fit', not '" +
                                 app::shownAsTyped(value) + "'");
    zoom = *setting;
  }
  if (const std::string problem = app::displayProblem(); !problem.empty()) {
    std::fprintf(stderr, "spectrolab: %s\n", problem.c_str());
    return 2;
  }
  app::installFatalHandler(commandLine.verbose());
  app::nameProgram();
  // The toolkit sees the program's name only: its own options were refused above.
  char programName[] = "spectrolab";
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  app::releaseDisplayCheck();
  if (const QString reason = app::unusableScreenReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "spectrolab: cannot draw on the display: %s\n", qPrintable(reason));
    return 2;
  }

  // A fixed zoom that the screen cannot hold is drawn fitted, with a word on stderr.
  if (const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
      !zoom.fitsIn(room, app::designSize(scene::benchWindow()))) {
    std::fprintf(stderr, "spectrolab: at --zoom %s the bench does not fit the screen's %d x %d "
                 "pixels; it is drawn fitted to the screen\n",
                 commandLine.value("zoom").c_str(), room.width(), room.height());
    zoom = {};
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
  app::KeptNotebook kept(app::KeptNotebook::defaultPath(), commandLine.verbose());
  app::DesktopPaperwork paperwork(runtime, kept);
  bench::Program program(runtime, paperwork);
  program.lab.notebook = kept.load();
  app::installAccessibility(program, runtime.attach(program.benchWindow),
                            runtime.attach(program.titleWindow));
  program.start();
  if (runtime.halted()) return 1;
  return QApplication::exec();
}
