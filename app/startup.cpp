#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

bool verboseMessages = false;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The X11 platform warns so, then calls exit(1), when its connection breaks.
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    if (verboseMessages) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fputs("spectrolab: lost the connection to the display\n", stderr);
    std::fflush(stderr);
    std::_Exit(2);
  }
  if (type == QtFatalMsg) {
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

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

QString missingDisplayReason() {
  const QString platform = QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM"));
  if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
      !platform.startsWith(QLatin1String("wayland")))
    return {};  // offscreen and the like need no display
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return {};
  return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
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

bool installFont(QString* error) {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/song.otf"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) {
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

}  // namespace app
