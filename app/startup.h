// What main does before the first window: a display to draw on, the program's own font.
#pragma once

#include <QString>

namespace app {

// Empty when a display can be expected; otherwise why not ("DISPLAY is not set").
QString missingDisplayReason();
// Turns a fatal message of the toolkit (no display to connect to, no platform plugin)
// into one clear line on stderr and exit status 2 instead of an abort, and so a display
// lost while the program runs. Drops the toolkit's routine messages unless `verbose`.
void installFatalHandler(bool verbose);
// Empty when the display's screen can be drawn on; otherwise why not. Call once the
// application object exists.
QString unusableScreenReason();
// Registers the bundled Song face and makes it stand for "宋体" and the application font.
bool installFont(QString* error);

}  // namespace app
