#include <QApplication>
#include <QDateTime>
#include <optional>
#include <cstdio>

#include "app/command_line.h"
#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "bench/free_answers.h"
#include "bench/program.h"
#include "optics/free_apparatus.h"

int main(int argc, char** argv) {
  const app::CommandLine commandLine(app::argumentList(argc, argv));
  if (const auto status = commandLine.exitStatus()) return *status;
  // A bench number, 0 to 9999, given to --bench or --answers.
  const auto benchNumber = [&](const char* option) -> std::optional<int> {
    bool ok = false;
    const int n = commandLine.value(QString::fromLatin1(option)).toInt(&ok);
    if (ok && n >= optics::free::kLowestBench && n <= optics::free::kHighestBench) return n;
    std::fprintf(stderr, "spectrolab: --%s takes a bench number from 0 to 9999, not '%s'; "
                 "see 'spectrolab --help'\n", option,
                 qPrintable(commandLine.value(QString::fromLatin1(option))));
    return std::nullopt;
  };
  if (commandLine.isSet(QStringLiteral("answers"))) {
    const auto n = benchNumber("answers");
    if (!n) return 64;
    std::fputs(bench::answersText(*n).c_str(), stdout);
    return 0;
  }
  const QString mode = commandLine.value(QStringLiteral("mode"));
  if (commandLine.isSet(QStringLiteral("mode")) && mode != "standard" && mode != "free") {
    std::fprintf(stderr, "spectrolab: --mode takes 'standard' or 'free', not '%s'; "
                 "see 'spectrolab --help'\n", qPrintable(mode));
    return 64;
  }
  std::optional<int> bench;
  if (commandLine.isSet(QStringLiteral("bench")) && !(bench = benchNumber("bench"))) return 64;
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
  runtime.attach(program.benchWindow);
  runtime.attach(program.titleWindow);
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
