// What main does before the first window: a display to draw on, the program's own font.
#pragma once

#include <QString>
#include <string>
#include <thread>

namespace app {

// Empty when the program can expect to show its windows; otherwise the one line that says
// why not, without the program's name: no display set, an X display that cannot be reached,
// refuses the program or has no such screen, a toolkit platform that shows no window, a
// scale variable of the toolkit the program cannot draw at (each names the variable).
// Call before the application object is made: the toolkit itself would crash on some of
// these, idle showing nothing on others, or blame a damaged install.
std::string displayProblem();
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
// Loads fontconfig's configuration and its cache of the installed faces on a thread of its
// own, from when it is made: the toolkit's start-up meanwhile mostly waits for the X
// server, and registering the bundled face would otherwise wait for fontconfig before the
// first window is made. Harmless if nothing waits for it.
class FontconfigAhead {
 public:
  FontconfigAhead();
  ~FontconfigAhead();
  FontconfigAhead(const FontconfigAhead&) = delete;
  FontconfigAhead& operator=(const FontconfigAhead&) = delete;
  // Returns once fontconfig is ready.
  void wait();

 private:
  std::thread thread_;
};
// Registers the bundled Song face and makes it stand for "宋体" and the application font.
bool installFont(QString* error);

}  // namespace app
