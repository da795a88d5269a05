// How a front end shows a window's design area in the room it has: a zoom, and where the
// design area's top left corner stands, in the front end's logical pixels. Every front end
// maps the mouse back through the same viewport, so hit-testing stays in twips.
#pragma once

#include <algorithm>
#include <cmath>

#include "forms/types.h"

namespace forms {

struct Viewport {
  double zoom = 1;
  double left = 0;  // logical pixels from the client area's top left
  double top = 0;

  // The twip of the design under a logical pixel of the client area.
  Twips twipsX(double x) const { return Twips(std::floor((x - left) / zoom * kTwipsPerPixel)); }
  Twips twipsY(double y) const { return Twips(std::floor((y - top) / zoom * kTwipsPerPixel)); }
  // The logical pixel where a twip of the design lands.
  double pixelX(double twips) const { return left + twips / kTwipsPerPixel * zoom; }
  double pixelY(double twips) const { return top + twips / kTwipsPerPixel * zoom; }
};

// The largest zoom at which a design area of designW x designH pixels fits a client area
// of clientW x clientH, centred in it.
inline Viewport fitted(double clientW, double clientH, double designW, double designH) {
  const double zoom = std::min(clientW / designW, clientH / designH);
  if (!(zoom > 0)) return {};
  return {zoom, (clientW - designW * zoom) / 2, (clientH - designH * zoom) / 2};
}

// A zoom fixed by the student, the design area centred in a client area larger than it,
// and kept at the top left of one too small for it (where its top left stays in sight).
inline Viewport fixedZoom(double zoom, double clientW, double clientH, double designW,
                          double designH) {
  return {zoom, std::max(0.0, (clientW - designW * zoom) / 2),
          std::max(0.0, (clientH - designH * zoom) / 2)};
}

}  // namespace forms
