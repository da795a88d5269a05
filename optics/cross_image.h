// The cross image: the eyepiece's illuminated cross, reflected back into the telescope by
// a face of the prism when the telescope stands square to it.
#pragma once

#include <optional>

#include "optics/setup.h"

namespace optics {

struct Stroke {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Stroke&) const = default;
};
struct Cross {
  Stroke vertical;
  Stroke horizontal;
};

// The two strokes of a cross centred on (x, y): the vertical one 500 twips long, the
// horizontal one as long, through its midpoint.
Cross crossAt(double x, double y);

// Where the image stands across the field at a position facing a face: at 2 and 18 on the
// hair, and each position step away moves it a step across. Nothing elsewhere.
std::optional<float> crossImageX(int position);

// The image is seen only with the prism on, at the positions facing one of its faces.
bool crossImageSeen(const Setup& setup);

}  // namespace optics
