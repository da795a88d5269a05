#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <optional>

#include "app/accessibility.h"
#include "app/command_line.h"
#include "app/desk.h"
#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bench/free_answers.h"
#include "bench/program.h"
#include "optics/free_apparatus.h"
#include "scene/scene.h"
#include "scene/texts.h"

int main(int argc, char** argv) {
  const app::CommandLine commandLine(argc, argv);
  if (const auto status = commandLine.exitStatus()) return *status;
  // A bench number, 0 to 9999, given to --bench or --answers.
  std::optional<int> bench;
  const auto readBench = [&](const std::string& option) {
    const std::string value = commandLine.value(option);
    int n = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error == std::errc() && end == value.data() + value.size() &&
        n >= optics::free::kLowestBench && n <= optics::free::kHighestBench) {
      bench = n;
      return true;
    }
    return false;
  };
  const auto refuseBench = [&](const std::string& option) {
    return app::refuseArgument("--" + option + " takes a bench number from 0 to 9999, not '" +
                               app::shownAsTyped(commandLine.value(option)) + "'");
  };
  if (commandLine.isSet("answers")) {
    if (!readBench("answers")) return refuseBench("answers");
    std::fputs(bench::answersText(*bench).c_str(), stdout);
    return 0;
  }
  const std::string mode = commandLine.value("mode");
  if (commandLine.isSet("mode") && mode != "standard" && mode != "free")
    return app::refuseArgument("--mode takes 'standard' or 'free', not '" +
                               app::shownAsTyped(mode) + "'");
  if (commandLine.isSet("bench") && !readBench("bench")) return refuseBench("bench");
  // The language: --lang's, else the locale's.
  const auto language = commandLine.isSet("lang")
                            ? scene::text::languageCalled(commandLine.value("lang"))
                            : scene::text::languageOfEnvironment([](const char* name) {
                                const char* value = std::getenv(name);
                                return std::string(value ? value : "");
                              });
  if (!language)
    return app::refuseArgument("--lang takes 'zh' or 'en', not '" +
                               app::shownAsTyped(commandLine.value("lang")) + "'");
  scene::text::setLanguage(*language);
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
  if (commandLine.verbose())
    std::fprintf(stderr, "spectrolab: speaking %s\n",
                 std::string(scene::text::current().code).c_str());
  app::nameProgram();
  app::FontAhead font;
  // The title's photograph decodes on a thread of its own while the toolkit starts, at the
  // scale the bench fitted to this screen will most likely need.
  std::optional<app::PicturesAhead> ahead;
  if (const auto scale = app::likelyPictureScale(zoom, app::designSize(scene::benchWindow())))
    ahead.emplace(scene::titleWindow(), *scale);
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

  font.toolkitReady();
  if (ahead) ahead->toolkitReady();
  QString error;
  app::PictureBook pictures(ahead ? &*ahead : nullptr);
  if (!pictures.load(&error)) {
    std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
    return 3;
  }

  // The title's language switch is lettered in the bundled face from its first paint on.
  if (!app::installFont(font, &error)) {
    std::fprintf(stderr, "spectrolab: %s\n", qPrintable(error));
    return 3;
  }

  app::QtRuntime runtime(pictures, zoom);
  app::KeptNotebook kept(app::KeptNotebook::defaultPath(), commandLine.verbose());
  app::DesktopPaperwork paperwork(runtime, kept);
  bench::Program program(runtime, paperwork);
  program.lab.notebook = kept.load();
  app::installAccessibility(program, runtime.attach(program.benchWindow),
                            runtime.attach(program.titleWindow));
  program.start();
  if (runtime.halted()) return 1;
  // A bench the student switches to draws its number from the clock, unless one was given.
  program.lab.benchSeed = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
  if (mode == "free")
    program.lab.startFree(bench ? *bench : optics::free::benchFromSeed(program.lab.benchSeed++));
  const int status = QApplication::exec();
  // For a test that works a whole free measurement through the screen: the notebook's
  // results, once the program has closed.
  if (const QByteArray results = qgetenv("SPECTROLAB_RESULTS"); !results.isEmpty())
    if (std::FILE* f = std::fopen(results.constData(), "w")) {
      std::fputs(bench::resultsText(program.lab).c_str(), f);
      std::fclose(f);
    }
  return status;
}
