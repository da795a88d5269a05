// The program's command line: what it takes, its help and version, and a refusal of
// anything else, all settled before the toolkit starts (so they work with no display, and
// the toolkit never sees an argument).
//
// One syntax: `-h`, and long options of two dashes written whole (`--help`, `--version`,
// `--verbose`, `--zoom N` or `--zoom=N`, `--mode`, `--bench`, `--answers`). Abbreviations,
// single-dash long options, a bare `--`, grouped short options and values with stray
// spaces are refused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The status of a refused argument, and of --help or --version that could not write.
constexpr int kUsageStatus = 64;
constexpr int kOutputStatus = 74;

class CommandLine {
 public:
  // Reads the arguments of main. --help and --version print to stdout; an argument the
  // program does not take prints one line to stderr.
  CommandLine(int argc, const char* const* argv);

  // Set when the program is to end at once with this status (after --help or --version,
  // or a refused argument); unset when it is to run.
  std::optional<int> exitStatus() const { return exitStatus_; }

  // Whether an option was given, and the value of one that takes a value, by its long
  // name without dashes ("zoom"). A value given twice: the last.
  bool isSet(const std::string& name) const { return given_.count(name) != 0; }
  std::string value(const std::string& name) const;

  // The toolkit's routine messages are wanted: --verbose, or SPECTROLAB_VERBOSE set to
  // 1, true, yes or on.
  bool verbose() const;

 private:
  std::map<std::string, std::string> given_;  // long name -> value (empty for a switch)
  std::optional<int> exitStatus_;
};

// Whether SPECTROLAB_VERBOSE's value asks for the routine messages: 1, true, yes or on,
// in any case. Anything else, an empty value included, does not.
bool verboseValue(std::string_view value);

// An argument as the user typed it, fit for one line on a terminal: control characters
// and bytes that are not UTF-8 escaped (\n, \t, \x1b), and one longer than `characters`
// cut short with the length it had.
std::string shownAsTyped(std::string_view typed, std::size_t characters = 60);

// Prints "spectrolab: CLAUSE; see 'spectrolab --help'" on stderr and returns kUsageStatus.
int refuseArgument(const std::string& clause);

// Names the program to the toolkit and the desktop: the window class (which the desktop
// entry's StartupWMClass names), the version, the desktop entry. Call before the
// application object is made.
void nameProgram();

}  // namespace app
