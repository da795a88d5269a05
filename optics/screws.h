// The levelling screws a and b under the prism table, and the telescope's elevation screw.
// Each click moves the heights of the cross images the prism's two faces reflect.
#pragma once

#include <cstdint>

#include "optics/setup.h"

namespace optics {

// The heights, in twips down the bench, of the two faces' cross images. The second is a
// 16-bit integer, and its range is where every screw reaches its stop.
struct ImageHeights {
  float first = 0;
  std::int16_t second = 0;
  bool level() const { return first == second; }
};

// One click moves an image 100 twips: the left button down, the right one up, any other
// button not at all.
int screwStep(Button button);

// Screws a and b tilt the table about different axes, so the same button moves the images
// in opposite ways; each screw moves the two faces' images against each other.
enum class LevellingScrew { A, B };
void turnLevellingScrew(ImageHeights& heights, LevellingScrew screw, Button button);

// The elevation screw tilts the whole telescope: both images move the same way, so level
// images stay level. Returns how far they moved: the step, or 0 for another button or at
// the stop.
int tiltTelescope(ImageHeights& heights, Button button);

}  // namespace optics
