#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "app/command_line.h"
#include "app/picture_book.h"

namespace app {

namespace {

bool verboseMessages = false;

// Why the X11 platform closed its connection, by the error it reports: a request the
// server would not take is the program's size, not a display gone.
std::string brokenConnection(const QString& message) {
  if (message.contains(QLatin1String("(error 4)")))  // XCB_CONN_CLOSED_REQ_LEN_EXCEED
    return "the X server refused a request too large for it (a window or cursor larger than "
           "it takes)";
  if (message.contains(QLatin1String("(error 3)")))  // XCB_CONN_CLOSED_MEM_INSUFFICIENT
    return "out of memory for the connection to the display";
  return "lost the connection to the display";
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The X11 platform warns so, then calls exit(1), when its connection breaks.
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    if (verboseMessages) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fprintf(stderr, "spectrolab: %s\n", brokenConnection(message).c_str());
    std::fflush(stderr);
    std::_Exit(2);
  }
  if (type == QtFatalMsg) {
    if (verboseMessages) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    // The display itself was checked before the toolkit started: what is left is the
    // platform the toolkit was asked for.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (message.contains(QLatin1String("no Qt platform plugin could be initialized")))
      std::fprintf(stderr,
                   "spectrolab: cannot open a display: the toolkit's platform '%s' could not "
                   "be started (QT_QPA_PLATFORM)\n",
                   shownAsTyped(platform && *platform ? platform : "xcb").c_str());
    else
      std::fprintf(stderr, "spectrolab: cannot open a display: %s\n",
                   message.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(2);
  }
  // The program itself reports through its own lines and boxes, so what arrives here is
  // the toolkit's: routine notes (a runtime folder missing, X errors without a window
  // manager) are dropped unless asked for; critical messages stay loud.
  if (type != QtCriticalMsg && !verboseMessages) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The platform the toolkit will load: the first of QT_QPA_PLATFORM's choices, without its
// options ("xcb" for "xcb:foo=1;wayland"); empty when the variable is not set.
std::string_view requestedPlatform() {
  std::string_view platform = variable("QT_QPA_PLATFORM");
  platform = platform.substr(0, platform.find(';'));
  return platform.substr(0, platform.find(':'));
}

// The number the whole of `text` spells in plain decimals, or none.
std::optional<double> plainNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// The whole number the whole of `text` spells in digits, or none.
std::optional<int> plainWholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || text[0] == '-' || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return number;
}

// The toolkit's scale variables and the values the program draws at. Beyond these the
// windows and cursors outgrow what an X server takes, or the screen shrinks to a few
// logical pixels.
constexpr double kLeastScale = 0.1, kMostScale = 10;
constexpr double kStandardDpi = 96;

bool scaleFactor(std::string_view text) {
  const auto factor = plainNumber(text);
  return factor && *factor >= kLeastScale && *factor <= kMostScale;
}

// QT_SCREEN_SCALE_FACTORS: factors separated by ';', each alone or after a screen's name
// and '='.
bool screenScaleFactors(std::string_view text) {
  while (!text.empty()) {
    std::string_view item = text.substr(0, text.find(';'));
    text = item.size() < text.size() ? text.substr(item.size() + 1) : std::string_view();
    if (item.empty()) continue;
    if (const std::size_t equals = item.rfind('='); equals != std::string_view::npos)
      item = item.substr(equals + 1);
    if (!scaleFactor(item)) return false;
  }
  return true;
}

bool fontDpi(std::string_view text) {
  const auto dpi = plainWholeNumber(text);
  return dpi && *dpi >= kLeastScale * kStandardDpi && *dpi <= kMostScale * kStandardDpi;
}

struct ScaleVariable {
  const char* name;
  bool (*valid)(std::string_view);
  const char* wanted;
};
const ScaleVariable kScaleVariables[] = {
    {"QT_SCALE_FACTOR", scaleFactor, "a number from 0.1 to 10"},
    {"QT_SCREEN_SCALE_FACTORS", screenScaleFactors,
     "numbers from 0.1 to 10, separated by ';', each alone or after a screen's name and '='"},
    {"QT_FONT_DPI", fontDpi, "a whole number from 10 to 960"},
};

// The connection the display was checked through, kept open until the toolkit has its
// own: an X server whose last client leaves resets, and refuses connections meanwhile.
xcb_connection_t* checkingConnection = nullptr;
// The screen of that display DISPLAY names.
int checkedScreen = 0;

// Connects to the X display as the toolkit will; returns the connection's error (0 for
// none) and sets `screens` to the number of its screens, `refusal` to the reason a server
// gave for refusing the connection. libxcb writes that reason to stderr itself: it is
// caught there, so that the program's one line can say it.
int tryXDisplay(const std::string& display, int& screens, std::string& refusal) {
  int pipeEnds[2];
  const int savedStderr = ::dup(STDERR_FILENO);
  const bool caught = savedStderr >= 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0;
  if (caught) {
    std::fflush(stderr);
    ::dup2(pipeEnds[1], STDERR_FILENO);
  }
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const int error = xcb_connection_has_error(connection);
  screens = error ? 0 : xcb_setup_roots_length(xcb_get_setup(connection));
  if (error)
    xcb_disconnect(connection);
  else
    checkingConnection = connection;
  if (caught) {
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(pipeEnds[1]);
    char text[512];
    const ssize_t length = ::read(pipeEnds[0], text, sizeof text);
    ::close(pipeEnds[0]);
    std::string_view said(text, length > 0 ? std::size_t(length) : 0);
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.remove_suffix(1);
    refusal = shownAsTyped(said, 200);
  }
  if (savedStderr >= 0) ::close(savedStderr);
  return error;
}

// Why the X display DISPLAY names cannot be used, or empty. The screen number is read
// before anything connects: the toolkit takes a negative or huge one on trust and crashes.
std::string xDisplayProblem() {
  const std::string_view display = variable("DISPLAY");
  std::string shown = shownAsTyped(display);
  shown.insert(shown.begin(), '\'');
  shown.push_back('\'');
  const std::string notAName =
      "DISPLAY " + shown + " names no X display and screen (HOST:DISPLAY.SCREEN, as :0 or :0.0)";
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return notAName;
  const std::string_view numbers = display.substr(colon + 1);
  const std::size_t dot = numbers.find('.');
  const auto displayNumber = plainWholeNumber(numbers.substr(0, dot));
  const std::string_view screenText =
      dot == std::string_view::npos ? std::string_view("0") : numbers.substr(dot + 1);
  const auto screen = plainWholeNumber(screenText);
  if (!displayNumber || !screen) return notAName;

  int screens = 0;
  std::string refusal;
  const int error = tryXDisplay(std::string(display), screens, refusal);
  if (error == XCB_CONN_CLOSED_PARSE_ERR) return notAName;
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN || (!error && *screen >= screens))
    return "the X display " + shown + " has no screen " + std::string(screenText);
  checkedScreen = *screen;
  if (!error) return {};
  if (!refusal.empty()) return "the X server of display " + shown + " refused it: " + refusal;
  return "no X server answers at display " + shown;
}

}  // namespace

std::string displayProblem() {
  for (const ScaleVariable& scale : kScaleVariables) {
    const std::string_view value = variable(scale.name);
    if (!value.empty() && !scale.valid(value))
      return std::string(scale.name) + " is '" + shownAsTyped(value) +
             "'; it must be " + scale.wanted;
  }
  const std::string_view platform = requestedPlatform();
  // The minimal platforms draw nowhere: their windows exist only in memory.
  if (platform == "minimal" || platform == "minimalegl")
    return "cannot open a display: the toolkit's platform '" + std::string(platform) +
           "' (QT_QPA_PLATFORM) shows no window";
  const bool x11 = platform.empty() || platform == "xcb";
  if (!x11 && platform != "wayland") return {};  // offscreen and the like need no display
  if (x11 && !variable("DISPLAY").empty()) {
    const std::string problem = xDisplayProblem();
    return problem.empty() ? problem : "cannot open a display: " + problem;
  }
  if (!variable("WAYLAND_DISPLAY").empty() && platform != "xcb") return {};
  if (platform == "xcb") return "cannot open a display: DISPLAY is not set";
  return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

void releaseDisplayCheck() {
  if (checkingConnection) xcb_disconnect(std::exchange(checkingConnection, nullptr));
}

std::optional<int> likelyPictureScale(const ZoomSetting& zoom, QSizeF design) {
  if (!checkingConnection) return std::nullopt;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(checkingConnection));
  for (int i = 0; i < checkedScreen && screen.rem > 0; ++i) xcb_screen_next(&screen);
  if (screen.rem <= 0) return std::nullopt;
  // Logical pixels are the screen's divided by the toolkit's scale factor, if one is set.
  const double density = plainNumber(variable("QT_SCALE_FACTOR")).value_or(1);
  const QSizeF room(screen.data->width_in_pixels / density,
                    screen.data->height_in_pixels / density);
  return pictureScale(zoom.viewport(room, design).zoom, density);
}

void installFatalHandler(bool verbose) {
  verboseMessages = verbose;
  qInstallMessageHandler(onMessage);
}

QString unusableScreenReason() {
  // Qt paints into true-colour images only (15 bits a pixel or more): on an 8-bit
  // PseudoColor screen every paint fails and the windows stay empty.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return QStringLiteral("the display has no screen");
  if (screen->depth() < 15)
    return QStringLiteral("its screen has %1-bit colour; the program needs 15-bit colour or more")
        .arg(screen->depth());
  return {};
}

FontAhead::FontAhead()
    : thread_([](auto toolkitReady) {
        FcInit();
        if (!toolkitReady()) return QStringList();
        // The font database is the toolkit's one class here made to be used from any thread.
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/song.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Registering emptied the database; it is filled again here, not in the first paint.
        (void)QFontDatabase::families();
        return families;
      }) {}

void FontAhead::toolkitReady() { thread_.toolkitReady(); }

QStringList FontAhead::families() { return thread_.take(); }

bool installFont(FontAhead& ahead, QString* error) {
  const QStringList families = ahead.families();
  if (families.isEmpty()) {
    *error = QStringLiteral("the bundled font :/fonts/song.otf could not be loaded");
    return false;
  }
  const QString song = families.first();
  QFont::insertSubstitution(QStringLiteral("宋体"), song);
  QFont font(song);
  font.setPixelSize(12);
  QApplication::setFont(font);
  return true;
}

bool installFont(QString* error) {
  FontAhead ahead;
  return installFont(ahead, error);
}

}  // namespace app
