// The telescope from above at its nineteen positions. Each view is laid out from the
// scene: the tube runs from the stage centre's direction out to the eyepiece hotspot, so
// the picture and the hotspot agree however the tables change.
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "art.h"

namespace artgen {

namespace {

const QColor kEnamel(52, 56, 64);
const QColor kSteel(176, 182, 190);
const QColor kRubber(28, 28, 30);

// How far a ray from `origin` along the unit vector `u` runs before it leaves `box`.
double exitDistance(QPointF origin, QPointF u, const QRectF& box) {
  constexpr double kFar = std::numeric_limits<double>::max();
  const double tx = u.x() > 0   ? (box.right() - origin.x()) / u.x()
                    : u.x() < 0 ? (box.left() - origin.x()) / u.x()
                                : kFar;
  const double ty = u.y() > 0   ? (box.bottom() - origin.y()) / u.y()
                    : u.y() < 0 ? (box.top() - origin.y()) / u.y()
                                : kFar;
  return std::min(tx, ty);
}

// The elevation screw can be reached at the steepest positions, where one of the two
// `tiao` hotspots lies over the telescope.
std::optional<int> elevationScrew(int position) {
  if (position <= 3) return 2;
  if (position >= 17) return 1;
  return std::nullopt;
}

}  // namespace

void drawTelescope(QImage& image, const scene::TelescopeView& view, bool castShadow) {
  const QPointF stage = stageCentreIn(view.picture);
  const QRectF eyepieceSpot = toPicture(view.hotspot, view.picture);
  const QRectF inside = area(image).adjusted(2, 2, -2, -2);
  const QLineF toEye(stage, eyepieceSpot.center());
  const QPointF u = (toEye.p2() - toEye.p1()) / toEye.length();
  const QPointF side(u.y(), -u.x());  // the illuminator's side of the tube
  auto at = [&](double reach) { return stage + u * reach; };

  const double start = objectiveReach();
  const double end =
      std::min(exitDistance(stage, u, eyepieceSpot), exitDistance(stage, u, inside)) - 2;
  const double length = end - start;
  const double eyepiece = start + 0.66 * length;  // where the eyepiece assembly begins

  // The parts along the tube, from the objective out to the eyepiece's rubber cup.
  struct Part {
    double from, to, width;  // reaches along the axis, pixels
    QColor colour;
    bool knurled;
  };
  const double housingEnd = start + 0.8 * length;
  const Part parts[] = {
      {start + 14, eyepiece, 22, kEnamel, false},                 // the tube
      {start, start + 14, 28, kEnamel, false},                    // the objective's cell
      {start + 0.3 * length, start + 0.3 * length + 8, 30, kSteel, false},  // the clamp ring
      {eyepiece, housingEnd, 20, kSteel, false},                  // Gauss eyepiece housing
      {housingEnd, start + 0.9 * length, 21, kEnamel, true},      // focusing grip
      {start + 0.9 * length, end - 5, 15, kSteel, false},         // eyepiece
      {end - 5, end, 18, kRubber, false},                         // eye cup
  };
  // The illuminator of the Gauss eyepiece sticks out sideways from the housing.
  const QPointF lamp = at((eyepiece + housingEnd) / 2);

  QPainter p(&image);
  prepare(p);
  QPainterPath silhouette;
  for (const Part& part : parts)
    silhouette = silhouette.united(cylinderOutline(at(part.from), at(part.to), part.width));
  silhouette = silhouette.united(cylinderOutline(lamp, lamp + side * 22, 13));
  if (castShadow) softShadow(p, silhouette, shadowOffset(7), 3, 0.42);

  metalCylinder(p, lamp, lamp + side * 20, 10, kSteel);
  metalCylinder(p, lamp + side * 17, lamp + side * 22, 13, kEnamel);
  for (const Part& part : parts) {
    if (part.knurled)
      knurledBarrel(p, at(part.from), at(part.to), part.width, part.colour);
    else
      metalCylinder(p, at(part.from), at(part.to), part.width, part.colour);
  }
  // The objective's glass looks back at the stage: a dark disc seen edge on, with a glint.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 150, 190, 170));
  const QPointF lens = at(start + 0.8);
  p.drawPolygon(QPolygonF{lens + side * 11, lens - side * 11, lens - side * 11 + u * 1.4,
                          lens + side * 11 + u * 1.4});
  if (const std::optional<int> index = elevationScrew(view.position)) {
    const QRectF spot = controlInPicture(scene::part::elevationScrew, *index, view.picture);
    if (area(image).contains(spot.center())) {
      const QPointF knob = spot.center();
      const QPointF foot = stage + u * QPointF::dotProduct(knob - stage, u);
      metalCylinder(p, foot, knob, 7, kSteel);
      knurledKnob(p, knob, std::min(11.0, std::min(spot.width(), spot.height()) / 2 - 2), kSteel);
    }
  }
}

void drawTelescopeArm(QImage& image, const Fonts&) {
  drawTelescope(image, scene::telescopeViews()[scene::kStraightThroughView], false);
}

void drawFineScrew(QImage& image, const Fonts&) {
  QPainter p(&image);
  prepare(p);
  const QRectF room = area(image);
  const double radius = std::min(room.width(), room.height()) / 2 - 4;
  QPainterPath outline;
  outline.addEllipse(room.center(), radius, radius);
  softShadow(p, outline, shadowOffset(3), 2, 0.4);
  knurledKnob(p, room.center(), radius, kSteel);
}

}  // namespace artgen
