#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

void onMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "spectrolab: cannot open a display: %s\n",
                 message.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(2);
  }
  // Warnings from the toolkit go to stderr as they would anyway.
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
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

void installFatalHandler() { qInstallMessageHandler(onMessage); }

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
