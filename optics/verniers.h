// The two vernier windows of the divided circle, half a turn apart, and what they read in
// each configuration where the experiment measures an angle.
#pragma once

#include <optional>
#include <vector>

#include "optics/setup.h"

namespace optics {

// Where the experiment measures an angle: squarely facing each of the prism's faces
// (kFirstFacePosition, kSecondFacePosition); and with the grating, 2, 3 and 4 positions
// out on either side of the straight-through beam, where a line stands on the hair.
inline constexpr int kGratingSteps[] = {2, 3, 4};

// The windows open where an angle is measured: with the prism facing one of its faces
// squarely once its two images are level, or with the lamp lit and the grating on.
bool verniersOpen(const Setup& setup);

struct Angle {
  int degrees = 0;
  int minutes = 0;
  bool operator==(const Angle&) const = default;
};
struct Readings {
  Angle upper;
  Angle lower;
  bool operator==(const Readings&) const = default;
};

// The readings for the element at a position; none where the experiment takes none.
std::optional<Readings> readings(int position, Element element);

// An angle in minutes of arc, and back: whole minutes, the degrees taken round to 0..359.
int minutesOf(Angle angle);
Angle angleOf(int minutes);

// The divided circle as a window shows it. The main scale has half-degree divisions, a
// longer line and a figure at every degree. Against it runs the vernier: 30 divisions
// spanning 29 of the main ones, a longer line and a figure at every fifth. A vernier
// division is a minute shorter than a main one, so the vernier line that stands in line
// with a main line counts the minutes from the main line before the vernier's zero.
inline constexpr int kMainDivision = 30;  // minutes
inline constexpr int kVernierDivisions = 30;
inline constexpr int kVernierDivision =
    kMainDivision * (kVernierDivisions - 1) / kVernierDivisions;  // minutes

struct ScaleLine {
  int at = 0;  // minutes round the circle from its 0° line, counting on past 360°
  bool figured = false;  // longer, and figured
  int figure = 0;  // the main scale's degrees (0 to 359), or the vernier's division
};

struct Scale {
  std::vector<ScaleLine> main;  // left to right, as the angle grows
  std::vector<ScaleLine> vernier;  // its lines 0 to 30
};

// The scale under a window that reads `reading`: the vernier's zero at the reading, and the
// main scale from `before` divisions before the main line at or before the zero to `after`
// divisions after it.
Scale scaleAt(Angle reading, int before, int after);

}  // namespace optics
