// The program's command line: what it takes, its help and version, and a refusal of
// anything else, all settled before the toolkit starts (so they work with no display, and
// the toolkit never sees an argument).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

class CommandLine {
 public:
  // Reads the arguments (the program's name first). --help and --version print to stdout;
  // an argument the program does not take prints one line to stderr.
  explicit CommandLine(const QStringList& arguments);

  // Set when the program is to end at once with this status (after --help or --version,
  // or a refused argument); unset when it is to run.
  std::optional<int> exitStatus() const { return exitStatus_; }

  // Whether an option was given, and the value of one that takes a value, by its long name.
  bool isSet(const QString& name) const { return given_.contains(name); }
  QString value(const QString& name) const { return given_.value(name); }

  // The toolkit's routine messages are wanted: --verbose or SPECTROLAB_VERBOSE=1.
  bool verbose() const;

 private:
  QMap<QString, QString> given_;  // long name -> value (empty for a switch)
  std::optional<int> exitStatus_;
};

// The arguments of main as strings.
QStringList argumentList(int argc, char** argv);

// Names the program to the toolkit and the desktop: the window class (which the desktop
// entry's StartupWMClass names), the version, the desktop entry. Call before the
// application object is made.
void nameProgram();

}  // namespace app
