/*
 * Computes what the telescope sees in free measurement from a bench's apparatus: the grating's
 * images, the prism faces' reflected crosses, where they fall on the disc of the field, and what
 * the circle's two windows read. nearestOnHair chooses, among the images of whatever stands on the
 * stage, the one closest to the hair. vernierReadings rounds exactReadings to whole minutes.
 */
#include "optics/free_optics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace optics::free {

namespace {

constexpr double kRadian = std::numbers::pi / 180;
constexpr double kTurnMinutes = 360 * 60;

double wrapMinutes(double m) {
  // fmod keeps the sign of m, so a negative remainder is lifted by a whole turn: -30 becomes
  // 21570.
  const double r = std::fmod(m, kTurnMinutes);
  return r < 0 ? r + kTurnMinutes : r;
}

}  // namespace

int turned(int angle, int minutes) { return std::clamp(angle + minutes, -kTurnLimit, kTurnLimit); }

int dragTurn(double from, double to) {
  // The short way round: a drag never turns the telescope more than half a turn at once.
  double d = std::fmod(to - from, 360.0);
  // fmod leaves -360 to 360. Folding gives the short way, so a drag from 350° to 10° becomes +20°
  // and not -340°.
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  // Truncation drops any part of a step, toward zero. A 0.25° drag is 15 minutes, which gives 2
  // steps or 12 minutes, and a drag under 0.1° turns nothing.
  return int(std::trunc(d * 60 / kDragStep)) * kDragStep;
}

std::optional<double> diffractionAngle(double wavelength, int order, double spacing) {
  const double s = order * wavelength / spacing;
  // At 600 lines a millimetre, both yellow lines in order 3 give s above 1.03, so they have no
  // third order.
  if (std::fabs(s) > 1) return std::nullopt;
  return std::asin(s) / kRadian;
}

std::vector<GratingImage> gratingImages(double spacing) {
  // The share of the light each order carries, against the first.
  constexpr double kOrderShare[] = {1.0, 1.0, 0.45, 0.2};
  // The white image is placed first, at 0° with full intensity. The share table's entry 0 is never
  // used because order 0 is skipped below.
  std::vector<GratingImage> images{{-1, 0, 0.0, 1.0}};
  for (int order = -kHighestOrder; order <= kHighestOrder; ++order) {
    if (order == 0) continue;
    for (int line = 0; line < int(kMercury.size()); ++line) {
      const MercuryLine& hg = kMercury[std::size_t(line)];
      if (const auto angle = diffractionAngle(hg.wavelength, order, spacing))
        images.push_back({line, order, *angle, hg.intensity * kOrderShare[std::abs(order)]});
    }
  }
  return images;
}

double imageWidth(int slitWidth) { return slitWidth / 60.0; }

bool resolved(double separation, int slitWidth) {
  // Each image reaches half a width either side of its centre, so a gap shows only when the
  // centres are more than one width apart.
  return std::fabs(separation) > imageWidth(slitWidth);
}

// ±2° spans the disc's radius, so an offset of 1° stands at 12555 + 600.
double fieldX(double offset) { return kFieldCentreX + offset * kFieldRadius / kHalfField; }

std::optional<Segment> clipToField(Segment s) {
  // Points p1 + t (p2 - p1) with |p - c| = r: the t of the two crossings, cut to 0..1.
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double fx = s.x1 - kFieldCentreX, fy = s.y1 - kFieldCentreY;
  const double a = dx * dx + dy * dy;
  const double b = 2 * (fx * dx + fy * dy);
  const double c = fx * fx + fy * fy - double(kFieldRadius) * kFieldRadius;
  // A zero-length segment is a point, and it is kept only if it lies strictly inside the disc.
  if (a == 0) return c < 0 ? std::optional(s) : std::nullopt;
  const double disc = b * b - 4 * a * c;
  // A line that misses the circle or only touches it has no part inside.
  if (disc <= 0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double t1 = std::max(0.0, (-b - root) / (2 * a));
  const double t2 = std::min(1.0, (-b + root) / (2 * a));
  // The segment lies wholly outside, before the first crossing or after the second.
  if (t2 <= t1) return std::nullopt;
  return Segment{s.x1 + t1 * dx, s.y1 + t1 * dy, s.x1 + t2 * dx, s.y1 + t2 * dy};
}

std::optional<Span> lineSpan(double x) {
  const auto cut = clipToField({x, double(kLineTop), x, double(kLineTop + kLineLength)});
  if (!cut) return std::nullopt;
  return Span{cut->y1, cut->y2};
}

bool inField(double offset) { return std::fabs(offset) < kHalfField; }

// With an apex of 60°, face 0 is at -60° and face 1 is at +60°: 120° apart.
double faceNormal(int face, double apex) {
  const double half = 90 - apex / 2;
  return face == 0 ? -half : half;
}

// Reflection doubles the misalignment, so a telescope 1° off the normal sees the cross 2° out,
// just outside the strict field.
double crossOffset(double telescope, double normal) { return 2 * (normal - telescope); }

ExactReadings exactReadings(double telescope, const Apparatus& a) {
  // The wobble enters the two windows with opposite signs, so averaging both windows' turns
  // cancels it.
  const double wobble = a.eccentricity * std::sin(telescope * kRadian);
  const double base = telescope + a.circleZero;
  return {wrapMinutes((base + wobble) * 60), wrapMinutes((base + 180 - wobble) * 60)};
}

Readings vernierReadings(double telescope, const Apparatus& a) {
  const ExactReadings r = exactReadings(telescope, a);
  return {angleOf(int(std::lround(r.upper))), angleOf(int(std::lround(r.lower)))};
}

OnHair nearestOnHair(double telescope, const Apparatus& a, OnStage stage, bool lampLit) {
  OnHair best;
  const auto consider = [&](OnHair candidate) {
    // The first candidate in the field is taken. After that only a strictly nearer one replaces
    // it, so a tie goes to the earlier candidate: face 0, or the white image.
    if (!inField(candidate.offset)) return;
    if (best.sight == Sight::Nothing || std::fabs(candidate.offset) < std::fabs(best.offset))
      best = candidate;
  };
  if (stage == OnStage::Prism) {
    for (int face = 0; face < 2; ++face)
      consider({Sight::Face, face, 0, 0, crossOffset(telescope, faceNormal(face, a.apex))});
  } else if (stage == OnStage::Grating && lampLit) {
    for (const GratingImage& image : gratingImages(a.spacing))
      consider({image.line < 0 ? Sight::White : Sight::Line, 0, std::max(image.line, 0),
                image.order, image.angle - telescope});
  }
  return best;
}

}  // namespace optics::free
