/*
 * Parses main's arguments against the kOptions table before the toolkit starts. Each argument must
 * match an option's name exactly; a value comes after '=' or from the next argument, and is stored
 * in given_ under the long name without dashes. The first argument that fails stops parsing: one
 * line goes to stderr and exitStatus_ becomes kUsageStatus. Otherwise --help, then --version, is
 * answered on stdout, with the help built from the same table. shownAsTyped makes any argument
 * printable in those messages.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef SPECTROLAB_VERSION
#error "SPECTROLAB_VERSION (the project's version) must be defined by the build"
#endif
#ifndef SPECTROLAB_APP_ID
#error "SPECTROLAB_APP_ID (the desktop entry's name) must be defined by the build"
#endif

namespace app {

namespace {

// The parser and the help text both read these rows.
struct OptionRow {
  std::string_view shortName;  // "-h", or empty
  std::string_view longName;   // "--help"
  std::string_view valueName;  // empty for a switch
  std::string_view description;
};

// Everything the command line takes, in the order --help lists it. A new option is a new
// row; the program reads it with CommandLine::isSet or CommandLine::value by its long name.
constexpr OptionRow kOptions[] = {
    {"-h", "--help", {}, "Show this help and exit."},
    {{}, "--version", {}, "Show the version and exit."},
    {{}, "--verbose", {}, "Print the toolkit's routine messages too."},
    {{}, "--zoom", "N|fit",
     "Draw the windows N times their actual size (0.25 to 8), or fitted to the screen "
     "(the default)."},
    {{}, "--mode", "standard|free",
     "Start on the standard bench, the default, or in free measurement, where the telescope "
     "turns freely over a bench's own apparatus."},
    {{}, "--bench", "N", "In free measurement, the bench number (0 to 9999) that fixes the apparatus."},
    {{}, "--answers", "N", "Print bench N's true values for the teacher, and exit."},
    {{}, "--lang", "zh|en",
     "Speak Chinese (zh) or English (en). Without it the locale decides (see Environment)."},
};

constexpr std::size_t kHelpWidth = 80;  // columns of a terminal the help fits

// `text` broken at spaces into lines of at most `width` columns, the first starting at
// `column` of a line that already holds something, the others indented to `column`.
std::string wrapped(std::string_view text, std::size_t column, std::size_t width) {
  std::string out;
  // used counts the columns of the current line. While it equals column, nothing has been written
  // there yet, so the first word goes on with no space, even when that word alone passes width.
  std::size_t used = column;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // Example: with column 30 and width 40, after "ab" used is 32; "cd" needs 32+1+2=35, at most
    // 40, so it follows after one space.
    if (used > column && used + 1 + word.size() > width) {
      out += '\n' + std::string(column, ' ');
      used = column;
    } else if (used > column) {
      out += ' ';
      ++used;
    }
    out += word;
    used += word.size();
    // Consecutive spaces yield empty words, and each one keeps its space.
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  return out;
}

std::string helpText() {
  std::string text =
      "Usage: spectrolab [-h | --help] [--version] [--verbose] [--zoom N|fit]\n"
      "                  [--mode standard|free] [--bench N] [--answers N] [--lang zh|en]\n"
      "A teaching simulation of a spectrometer experiment: level the stage, measure a\n"
      "prism's apex angle and watch the mercury spectrum through a diffraction grating.\n"
      "\nOptions:\n";
  std::vector<std::string> left;  // each option as spelled on the command line
  std::size_t width = 0;
  for (const OptionRow& row : kOptions) {
    // Four spaces stand in for a missing short name, so long names line up with the one after "-h,
    // ".
    std::string entry = row.shortName.empty() ? "    " : std::string(row.shortName) + ", ";
    entry += row.longName;
    if (!row.valueName.empty()) entry += ' ' + std::string(row.valueName);
    width = std::max(width, entry.size());
    left.push_back(std::move(entry));
  }
  for (std::size_t i = 0; i < left.size(); ++i) {
    // Each entry is padded to the longest plus two, so every description starts at the same
    // column. Example: the longest entry, "    --mode standard|free", has 24 characters, so lead
    // is 2+24+2=28 columns.
    const std::string lead = "  " + left[i] + std::string(width - left[i].size() + 2, ' ');
    text += lead + wrapped(kOptions[i].description, lead.size(), kHelpWidth) + '\n';
  }
  text +=
      "\nAn option's value is the next argument, or follows '=': --zoom 2, --zoom=2.\n"
      // The statuses main ends with.
      "\nExit status:\n"
      "  0   the program was closed, or --help or --version answered\n"
      "  1   an internal error, reported in a message box\n"
      "  2   no display to draw on: none is set, it cannot be reached or refuses the\n"
      "      program, it was lost while the program ran, its screen has less than\n"
      "      15-bit colour, the toolkit's platform shows no window, or a scale\n"
      "      variable of the toolkit holds a value the program cannot draw at\n"
      "  3   a picture or the font built into the program is damaged\n"
      "  64  an argument the program does not take (the toolkit's own, such as\n"
      "      -platform or -display, included)\n"
      "  74  --help or --version could not write its answer\n"
      "\nEnvironment:\n"
      "  DISPLAY             the X display to show the windows on\n"
      "  LC_ALL, LC_MESSAGES, LANG, LANGUAGE\n"
      "                      without --lang, the first of these set names the language\n"
      "                      (of LANGUAGE, its first entry): a Chinese locale (zh...),\n"
      "                      C, POSIX or none gives Chinese, any other English\n"
      "  SPECTROLAB_VERBOSE  1, true, yes or on prints the toolkit's routine messages,\n"
      "                      as --verbose does\n"
      "  QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS\n"
      "                      the toolkit's scale factors: numbers from 0.1 to 10\n"
      "  QT_FONT_DPI         the toolkit's font resolution: a whole number, 10 to 960\n";
  return text;
}

// Writes the answer to --help or --version; kOutputStatus, with one line on stderr, when
// it could not be written whole (a full disk, a closed stdout).
int answer(const std::string& text) {
  // Cleared so that a failure which sets no errno is reported as "write error", not as a stale
  // reason.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // The flush pushes out buffered bytes, so a write that fails only then is still caught here.
  if (written && std::fflush(stdout) == 0) return 0;
  const int error = errno;
  std::fprintf(stderr, "spectrolab: cannot write to standard output: %s\n",
               error ? std::strerror(error) : "write error");
  return kOutputStatus;
}

// Exact names only, so an abbreviation such as --zo matches no row.
const OptionRow* optionNamed(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (name == row.longName || (!row.shortName.empty() && name == row.shortName)) return &row;
  return nullptr;
}

std::string quoted(std::string_view typed) { return '\'' + shownAsTyped(typed) + '\''; }

// The length of the UTF-8 sequence at the start of `s` that encodes one printable
// character, or 0: a control character (C0, DEL, C1) or a byte that starts no valid
// sequence.
std::size_t printableSequence(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned first = byte(0);
  // ASCII control characters and DEL.
  if (first < 0x20 || first == 0x7f) return 0;
  if (first < 0x80) return 1;
  std::size_t length;
  unsigned code;
  // A lead byte of 0xc0 or 0xc1 could only start an overlong form, and one above 0xf4 would pass
  // U+10FFFF, so both fall to the final branch.
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2;
    code = first & 0x1f;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3;
    code = first & 0x0f;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4;
    code = first & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the string.
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3f);
  }
  // The smallest code point each length may encode; anything below it is an overlong form.
  // Example: e0 80 80 decodes to 0, below 0x800, and is refused.
  const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // UTF-16 surrogates are not characters.
  if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  if (code >= 0x80 && code <= 0x9f) return 0;  // C1 controls
  return length;
}

}  // namespace

std::string shownAsTyped(std::string_view typed, std::size_t characters) {
  std::string shown;
  std::size_t at = 0;
  // characters counts output units: one printable character, or one escaped byte.
  for (; at < typed.size() && characters > 0; --characters) {
    const std::size_t length = printableSequence(typed.substr(at));
    if (length > 0) {
      shown.append(typed.substr(at, length));
      at += length;
    } else {
      // A byte that starts no printable sequence is escaped on its own, and the next byte is
      // judged afresh.
      const auto byte = static_cast<unsigned char>(typed[at++]);
      if (byte == '\n') {
        shown += "\\n";
      } else if (byte == '\t') {
        shown += "\\t";
      } else if (byte == '\r') {
        shown += "\\r";
      } else {
        char escaped[5];
        // Four characters plus the terminator fill the five bytes exactly.
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        shown += escaped;
      }
    }
  }
  // Example: a 100-byte ASCII argument with the default limit shows 60 characters, then "... (100
  // bytes)".
  if (at < typed.size()) shown += "... (" + std::to_string(typed.size()) + " bytes)";
  return shown;
}

int refuseArgument(const std::string& clause) {
  std::fprintf(stderr, "spectrolab: %s; see 'spectrolab --help'\n", clause.c_str());
  return kUsageStatus;
}

CommandLine::CommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Only a long option splits at '=': "-h=1" is looked up whole and refused as unknown, and a
    // bare "--" is not long.
    const bool isLong = argument.size() > 2 && argument.substr(0, 2) == "--";
    const std::size_t equals = isLong ? argument.find('=') : std::string_view::npos;
    const OptionRow* row = argument.size() > 1 && argument[0] == '-'
                               ? optionNamed(argument.substr(0, equals))
                               : nullptr;
    if (!row) {
      // A lone "-" and a bare "--" are called unexpected arguments; anything else that starts with
      // a dash is an unknown option.
      exitStatus_ = refuseArgument(
          (argument.size() > 1 && argument[0] == '-' && argument != "--" ? "unknown option "
                                                                          : "unexpected argument ") +
          quoted(argument));
      return;
    }
    const std::string name(row->longName.substr(2));
    if (row->valueName.empty()) {
      if (equals != std::string_view::npos) {
        exitStatus_ = refuseArgument(std::string(row->longName) + " takes no value, not " +
                                     quoted(argument));
        return;
      }
      // Inserts an empty value, which marks the switch as given.
      given_[name];
    } else if (equals != std::string_view::npos) {
      // "--zoom=" stores an empty value, and isSet("zoom") is then true.
      given_[name] = std::string(argument.substr(equals + 1));
    } else if (i + 1 < argc) {
      // The next argument is taken as the value even when it starts with a dash: "--zoom --help"
      // sets zoom to "--help".
      given_[name] = argv[++i];
    } else {
      exitStatus_ = refuseArgument(std::string(row->longName) + " needs a value (" +
                                   std::string(row->valueName) + ")");
      return;
    }
  }
  // Help wins over version. Both are answered only after every argument has parsed, so a refused
  // argument anywhere prevents the answer.
  if (isSet("help"))
    exitStatus_ = answer(helpText());
  else if (isSet("version"))
    exitStatus_ = answer(std::string("spectrolab ") + SPECTROLAB_VERSION + '\n');
}

std::string CommandLine::value(const std::string& name) const {
  const auto it = given_.find(name);
  return it == given_.end() ? std::string() : it->second;
}

bool verboseValue(std::string_view value) {
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower == "1" || lower == "true" || lower == "yes" || lower == "on";
}

bool CommandLine::verbose() const {
  const char* variable = std::getenv("SPECTROLAB_VERBOSE");
  return isSet("verbose") || (variable && verboseValue(variable));
}

void nameProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("spectrolab"));
  QCoreApplication::setApplicationVersion(QStringLiteral(SPECTROLAB_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(SPECTROLAB_APP_ID));
}

}  // namespace app
