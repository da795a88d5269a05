// Turning the telescope round the stage.
#pragma once

#include "optics/setup.h"

namespace optics {

// The position after a press: the left button turns towards 19, the right one towards 1,
// one position at a time, until the bound. Without the grating nothing is to be seen
// between 5, 10 and 15, so the telescope jumps from one to the next. Any other button,
// or a press at the bound, leaves it where it is.
int turn(int position, Button button, bool gratingOn);

// Which of the prism's faces the telescope looks at: the first at 1 to 3, the second at
// 17 to 19.
enum class Face { None, First, Second };
Face faceAt(int position);

}  // namespace optics
