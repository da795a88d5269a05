// The two vernier windows of the divided circle, half a turn apart, and what they read in
// each configuration where the experiment measures an angle.
#pragma once

#include <optional>

#include "optics/setup.h"

namespace optics {

// The windows open where an angle is measured: with the prism facing one of its faces
// squarely (2 or 18) once its two images are level, or with the lamp lit and the grating
// on, at the first three orders' positions either side of the straight-through beam.
bool verniersOpen(const Setup& setup);

struct Angle {
  int degrees = 0;
  int minutes = 0;
  bool operator==(const Angle&) const = default;
};
struct Readings {
  Angle upper;
  Angle lower;
};

// The readings for the element at a position; none where the experiment takes none.
std::optional<Readings> readings(int position, Element element);

}  // namespace optics
