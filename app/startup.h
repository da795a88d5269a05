// What main does before the first window: a display to draw on, the program's own font.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/beside_toolkit.h"
#include "app/zoom.h"

namespace app {

// Empty when the program can expect to show its windows; otherwise the one line that says
// why not, without the program's name: no display set, an X display that cannot be reached,
// refuses the program or has no such screen, a toolkit platform that shows no window, a
// scale variable of the toolkit the program cannot draw at (each names the variable).
// Call before the application object is made: the toolkit itself would crash on some of
// these, idle showing nothing on others, or blame a damaged install.
std::string displayProblem();
// The scale of pictures (1 or 2) that windows with a design area of `design` logical
// pixels, zoomed as set, will most likely be drawn at on the X screen displayProblem
// checked, before the toolkit says (its screen's room for windows and its pixel density
// decide); none when no X screen was checked. A guess: a wrong one only costs a decoding.
std::optional<int> likelyPictureScale(const ZoomSetting& zoom, QSizeF design);
// Closes the connection displayProblem checked the X display through. Call once the
// application object exists: until the toolkit has its own connection, this one keeps an
// X server with no other client from resetting (and refusing the toolkit meanwhile).
void releaseDisplayCheck();
// Turns a fatal message of the toolkit (no display to connect to, no platform plugin)
// into one clear line on stderr and exit status 2 instead of an abort, and so a display
// lost while the program runs. Drops the toolkit's routine messages unless `verbose`.
void installFatalHandler(bool verbose);
// Empty when the display's screen can be drawn on; otherwise why not. Call once the
// application object exists.
QString unusableScreenReason();
// The bundled Song face registered on a thread of its own, from when this is made: there
// fontconfig loads its configuration and its cache of the installed faces while the
// toolkit starts (which mostly waits for the X server meanwhile), and once the toolkit is
// ready the face is registered and the toolkit's font database filled, while the main
// thread checks the pictures and makes the windows. Otherwise the first window would wait
// for all of it.
class FontAhead {
 public:
  // Starts; done with, it waits for the thread, which registers nothing if the toolkit
  // never was ready.
  FontAhead();
  // The application object exists: the face may be registered.
  void toolkitReady();
  // The face's family names once it is registered (empty if it could not be); the toolkit
  // is then ready.
  QStringList families();

 private:
  BesideToolkit<QStringList> thread_;
};
// Makes the bundled Song face registered ahead stand for "宋体" and the application font.
bool installFont(FontAhead& ahead, QString* error);
// The same, the face registered now; the application object exists.
bool installFont(QString* error);

}  // namespace app
