#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#ifndef SPECTROLAB_VERSION
#error "SPECTROLAB_VERSION (the project's version) must be defined by the build"
#endif
#ifndef SPECTROLAB_APP_ID
#error "SPECTROLAB_APP_ID (the desktop entry's name) must be defined by the build"
#endif

namespace app {

namespace {

struct OptionRow {
  QStringList names;  // short names first, the long name last
  QString valueName;  // empty for a switch
  QString description;
};

// Everything the command line takes, in the order --help lists it. A new option is a new
// row; the program reads it with CommandLine::isSet or CommandLine::value by its long name.
const OptionRow kOptions[] = {
    {{"h", "help"}, {}, "Show this help and exit."},
    {{"version"}, {}, "Show the version and exit."},
    {{"verbose"}, {}, "Print the toolkit's routine messages too."},
    {{"zoom"}, "N|fit",
     "Draw the windows N times their actual size (0.25 to 8), or fitted to the screen\n"
     "      (the default)."},
    {{"mode"}, "standard|free",
     "Start in this way of working: the standard bench (the default), or free\n"
     "      measurement, where the telescope turns freely over a bench's own apparatus."},
    {{"bench"}, "N", "In free measurement, the bench number (0 to 9999) that fixes the apparatus."},
    {{"answers"}, "N", "Print bench N's true values for the teacher, and exit."},
};

constexpr int kUsageStatus = 64;

QString longName(const OptionRow& row) { return row.names.last(); }

QString helpText() {
  QString text = QStringLiteral(
      "Usage: spectrolab [options]\n"
      "A teaching simulation of a spectrometer experiment: level the stage, measure a\n"
      "prism's apex angle and watch the mercury spectrum through a diffraction grating.\n"
      "\nOptions:\n");
  QStringList left;  // each option as spelled on the command line
  qsizetype width = 0;
  for (const OptionRow& row : kOptions) {
    QStringList spelled;
    for (const QString& name : row.names)
      spelled << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString entry = spelled.join(QStringLiteral(", "));
    if (row.names.size() == 1) entry.prepend(QStringLiteral("    "));  // under the long names
    if (!row.valueName.isEmpty()) entry += QLatin1Char(' ') + row.valueName;
    left << entry;
    width = std::max(width, entry.size());
  }
  for (std::size_t i = 0; i < std::size(kOptions); ++i)
    text += QStringLiteral("  %1  %2\n")
                .arg(left[static_cast<qsizetype>(i)], -static_cast<int>(width))
                .arg(kOptions[i].description);
  // The statuses main ends with.
  text += QStringLiteral(
      "\nExit status:\n"
      "  0   the program was closed, or --help or --version answered\n"
      "  1   an internal error, reported in a message box\n"
      "  2   no display to draw on: none is set, it cannot be reached, it was lost\n"
      "      while the program ran, or its screen has less than 15-bit colour\n"
      "  3   a picture or the font built into the program is damaged\n"
      "  64  an argument the program does not take (the toolkit's own, such as\n"
      "      -platform or -display, included)\n"
      "\nEnvironment:\n"
      "  DISPLAY             the X display to show the windows on\n"
      "  SPECTROLAB_VERBOSE  1 prints the toolkit's routine messages, as --verbose\n");
  return text;
}

// The argument as typed that brought up the unknown option `name` (`-platform` for
// "platform"), so that the refusal names what the user wrote.
QString typedAs(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    const QString spelled = argument.section(QLatin1Char('='), 0, 0);
    qsizetype dashes = 0;
    while (dashes < spelled.size() && spelled[dashes] == QLatin1Char('-')) ++dashes;
    if (spelled.mid(dashes) == name) return spelled;
  }
  return QLatin1Char('-') + name;
}

int refuse(const QString& what) {
  std::fprintf(stderr, "spectrolab: %s; see 'spectrolab --help'\n", qPrintable(what));
  return kUsageStatus;
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // -platform is one unknown option, not the switches -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OptionRow& row : kOptions)
    parser.addOption(QCommandLineOption(row.names, row.description, row.valueName));

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {  // a value missing or one too many: Qt's words, as a clause
      QString error = parser.errorText().chopped(1);
      error[0] = error[0].toLower();
      exitStatus_ = refuse(error);
    } else {
      exitStatus_ =
          refuse(QStringLiteral("unknown option '%1'").arg(typedAs(arguments, unknown.first())));
    }
    return;
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    exitStatus_ = refuse(QStringLiteral("unexpected argument '%1'").arg(extra.first()));
    return;
  }
  for (const OptionRow& row : kOptions)
    if (parser.isSet(longName(row))) given_.insert(longName(row), parser.value(longName(row)));

  if (isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(helpText()), stdout);
    exitStatus_ = 0;
  } else if (isSet(QStringLiteral("version"))) {
    std::printf("spectrolab %s\n", SPECTROLAB_VERSION);
    exitStatus_ = 0;
  }
}

bool CommandLine::verbose() const {
  const QByteArray variable = qgetenv("SPECTROLAB_VERBOSE");
  return isSet(QStringLiteral("verbose")) || (!variable.isEmpty() && variable != "0");
}

QStringList argumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) arguments << QStringLiteral("spectrolab");
  return arguments;
}

void nameProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("spectrolab"));
  QCoreApplication::setApplicationVersion(QStringLiteral(SPECTROLAB_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(SPECTROLAB_APP_ID));
}

}  // namespace app
