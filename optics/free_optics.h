// Free measurement: what the telescope sees at any angle, computed from the apparatus.
//
// The telescope's angle is measured round the stage from the straight-through line (0:
// looking into the collimator), in whole minutes of arc, growing as the left button turns
// it. Angles are in degrees unless a name says minutes.
#pragma once

#include <optional>
#include <vector>

#include "optics/field_of_view.h"
#include "optics/free_apparatus.h"
#include "optics/verniers.h"

namespace optics::free {

// --- The telescope's turn. ---
inline constexpr int kDragStep = 6;   // minutes: a drag turns it in tenths of a degree
inline constexpr int kFineStep = 1;   // minutes: a click of the fine-adjust screw, a wheel notch
inline constexpr int kTurnLimit = 100 * 60;  // minutes either side of straight through

// The angle after a turn by `minutes`, held within the telescope's travel.
int turned(int angle, int minutes);
// A drag from the pointer's angle `from` to `to` (degrees round the stage), in whole drag
// steps: the turn it makes, in minutes.
int dragTurn(double from, double to);
inline double degrees(int minutes) { return minutes / 60.0; }

// --- The grating, at normal incidence: sin θ = m λ / d. ---
// The angle of order m of a wavelength, if the order exists (|sin θ| ≤ 1).
std::optional<double> diffractionAngle(double wavelength, int order, double spacing);
inline constexpr int kHighestOrder = 3;

// An image the grating forms: the white straight-through one (line -1, order 0), or a
// mercury line in an order.
struct GratingImage {
  int line = -1;  // index into kMercury, -1 for the white image
  int order = 0;
  double angle = 0;
  double intensity = 1;  // relative to the green line in the first order
};
// Every image, orders -3 to 3, each line where its order exists.
std::vector<GratingImage> gratingImages(double spacing);

// --- The slit. Its width, 1 to 8, sets the width of each of its images. ---
// The angular width of a slit image, in degrees: a minute for each step of the slit's width.
double imageWidth(int slitWidth);
// Two images of the same width stand apart as two when a gap shows between them.
bool resolved(double separation, int slitWidth);

// --- The field of view: ±2° about the telescope's axis across a disc. ---
inline constexpr double kHalfField = 2.0;
inline constexpr float kFieldCentreX = kHair;
inline constexpr float kFieldCentreY = 6247.5f;
inline constexpr float kFieldRadius = 1200;
// Where something at `offset` degrees from the axis stands across the field.
double fieldX(double offset);
// A line's vertical extent at x, cut to the disc; none if x lies outside it. Lines keep
// the standard field's extent, from kLineTop, kLineLength long.
struct Span {
  double top = 0, bottom = 0;
};
std::optional<Span> lineSpan(double x);
// A straight stroke cut to the disc; none if no part of it lies inside.
struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Segment> clipToField(Segment s);
// Whether something at `offset` degrees from the axis is within the field.
bool inField(double offset);

// --- The prism: autocollimation. ---
// The telescope looks square onto face 0 at -(90° - A/2) and onto face 1 at +(90° - A/2):
// the two normals are 180° - A apart, turning through straight through.
double faceNormal(int face, double apex);
// The reflected cross stands at twice the misalignment from the axis.
double crossOffset(double telescope, double normal);

// --- The divided circle, read at its two windows. ---
// The exact readings, in minutes round the circle (0 to 21600): upper = angle + zero +
// e sin(angle); lower = the same + 180° - e sin(angle).
struct ExactReadings {
  double upper = 0, lower = 0;
};
ExactReadings exactReadings(double telescope, const Apparatus& apparatus);
// As the student reads them through the vernier: to the nearest minute.
Readings vernierReadings(double telescope, const Apparatus& apparatus);

// --- What lies nearest the hair, for the notebook. ---
enum class Sight { Nothing, Face, Line, White };
struct OnHair {
  Sight sight = Sight::Nothing;
  int face = 0;   // with Face: 0 or 1
  int line = 0;   // with Line: index into kMercury
  int order = 0;  // with Line: -3 to 3
  double offset = 0;  // degrees from the axis
  bool operator==(const OnHair&) const = default;
};
// With the grating (lit by the lamp) or the prism on the stage, whatever image lies nearest
// the vertical hair within the field, at a telescope angle in degrees.
enum class OnStage { Nothing, Prism, Grating };
OnHair nearestOnHair(double telescope, const Apparatus& apparatus, OnStage stage, bool lampLit);

}  // namespace optics::free
