// The keys a window takes from the keyboard, as a front end names them. Each is the mouse
// by other means: the window's owner turns it into the mouse events a student's hand
// would make, through the same routing.
#pragma once

namespace forms {

enum class Key {
  Tab,      // to the next part that can be handled
  BackTab,  // Shift+Tab: to the one before
  Enter,    // Enter or Space: a click
  Left,     // a press of the left button, on a part that tells the buttons apart
  Right,    // a press of the right button, on such a part
  Help,     // F1: what the keys do
  Quit,     // Ctrl+Q: ends the program
};

}  // namespace forms
