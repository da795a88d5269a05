/*
 * Builds the two strokes of a cross centred at a point, and gives the x position of the cross's
 * image for a prism position that shows a face.
 */
#include "optics/cross_image.h"

#include "optics/field_of_view.h"
#include "optics/number.h"
#include "optics/telescope.h"

namespace optics {

namespace {
constexpr double kHalfStroke = 250;
}

Cross crossAt(double x, double y) {
  Cross c;
  c.vertical = {toSingle(x), toSingle(y - kHalfStroke), toSingle(x), toSingle(y + kHalfStroke)};
  // The horizontal stroke takes the length and the midpoint of the vertical one as stored.
  const Stroke& v = c.vertical;
  // These values come from the stored single values. For example, y = 1000 stores y1 = 750 and y2
  // = 1250, which gives half = 250 and middle = 1000.
  const double half = (double(v.y2) - v.y1) / 2;
  const float middle = toSingle((double(v.y1) + v.y2) / 2);
  c.horizontal = {toSingle(v.x1 - half), middle, toSingle(v.x1 + half), middle};
  return c;
}

std::optional<float> crossImageX(int position) {
  const Face face = faceAt(position);
  if (face == Face::None) return std::nullopt;
  const int squarely = face == Face::First ? kFirstFacePosition : kSecondFacePosition;
  // The image starts at kHair and moves kFaceImageStep for each position away from the one where
  // that face stands squarely.
  return kHair + kFaceImageStep * static_cast<float>(position - squarely);
}

bool crossImageSeen(const Setup& s) { return s.prismOn && faceAt(s.position) != Face::None; }

}  // namespace optics
