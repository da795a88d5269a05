// The apparatus on the bench: the tray, the lamp and table, the stage, and the elements.
// Every part that a hotspot stands for is drawn under that hotspot, read from the
// bench's control table.
#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art.h"

namespace artgen {

namespace {

constexpr int kNo = forms::kNoIndex;

const QColor kSteel(176, 182, 190);
const QColor kBlackEnamel(58, 62, 70);
const QColor kBrass(196, 160, 84);

QPointF polar(QPointF centre, double radius, double radians) {
  return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

QPolygonF prismPointingRight(const QRectF& box) {
  return QPolygonF{box.topLeft(), box.bottomLeft(), QPointF(box.right(), box.center().y())};
}

// Ticks of a divided circle between two radii.
void dividedCircle(QPainter& p, QPointF centre, double outer, double inner) {
  p.save();
  QRadialGradient face(centre, outer);
  face.setColorAt(inner / outer, QColor(214, 216, 220));
  face.setColorAt(1, QColor(168, 172, 178));
  p.setPen(QPen(QColor(70, 72, 78), 1.2));
  p.setBrush(face);
  p.drawEllipse(centre, outer, outer);
  p.setPen(QPen(QColor(60, 60, 66), 0.8));
  for (int degree = 0; degree < 360; degree += 5) {
    const double a = degree * std::numbers::pi / 180;
    const double length = (degree % 30 == 0) ? 0.75 : (degree % 10 == 0 ? 0.5 : 0.3);
    p.drawLine(polar(centre, outer - 1, a), polar(centre, outer - 1 - length * (outer - inner), a));
  }
  p.restore();
}

// A vernier window: a small magnifier over the divided circle, lying across the radius.
void vernierWindow(QPainter& p, const QRectF& spot, QPointF tableCentre) {
  p.save();
  p.translate(spot.center());
  const QLineF radial(tableCentre, spot.center());
  p.rotate(90 - radial.angle());
  const double w = std::max(spot.width(), spot.height()) - 6;
  const double h = std::min(spot.width(), spot.height()) - 6;
  p.setPen(QPen(QColor(20, 20, 24), 1));
  p.setBrush(kBlackEnamel);
  p.drawRoundedRect(QRectF(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4), 3, 3);
  QLinearGradient glass(0, -h / 2, 0, h / 2);
  glass.setColorAt(0, QColor(250, 250, 236));
  glass.setColorAt(1, QColor(204, 206, 190));
  p.setBrush(glass);
  p.drawRect(QRectF(-w / 2, -h / 2, w, h));
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  for (double x = -w / 2 + 2; x < w / 2 - 1; x += 2.2)
    p.drawLine(QPointF(x, h / 2 - 1), QPointF(x, h / 2 - (std::fmod(x + w, 6.6) < 2.2 ? 5 : 3)));
  p.restore();
}

void levellingScrew(QPainter& p, const QRectF& spot) {
  const double r = std::min(spot.width(), spot.height()) / 2 - 2;
  QPainterPath head;
  head.addEllipse(spot.center(), r, r);
  softShadow(p, head, shadowOffset(3), 1.5, 0.5);
  knurledKnob(p, spot.center(), r, kSteel);
}

// The round stage plate, machined in rings, with its centre marked.
void stagePlate(QPainter& p, QPointF centre, double radius) {
  p.save();
  QRadialGradient metal(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
  metal.setColorAt(0, QColor(236, 238, 242));
  metal.setColorAt(0.6, QColor(184, 188, 196));
  metal.setColorAt(1, QColor(126, 130, 140));
  p.setPen(QPen(QColor(50, 52, 58), 1.2));
  p.setBrush(metal);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 124, 132, 150), 0.8));
  for (double r = radius * 0.25; r < radius * 0.95; r += radius * 0.18) p.drawEllipse(centre, r, r);
  p.setPen(QPen(QColor(70, 72, 80), 1));
  p.drawLine(centre - QPointF(4, 0), centre + QPointF(4, 0));
  p.drawLine(centre - QPointF(0, 4), centre + QPointF(0, 4));
  p.restore();
}

// The stage plate standing on whatever lies below it, its shadow first.
void raisedDisc(QPainter& p, QPointF centre, double radius) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  softShadow(p, disc, shadowOffset(5), 3, 0.45);
  stagePlate(p, centre, radius);
}

// The circle through three points.
QPointF circumcentre(QPointF a, QPointF b, QPointF c) {
  const double d =
      2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  auto sq = [](QPointF p) { return p.x() * p.x() + p.y() * p.y(); };
  return {(sq(a) * (b.y() - c.y()) + sq(b) * (c.y() - a.y()) + sq(c) * (a.y() - b.y())) / d,
          (sq(a) * (c.x() - b.x()) + sq(b) * (a.x() - c.x()) + sq(c) * (b.x() - a.x())) / d};
}

// The mercury lamp housing: an enamelled box with vents, the light window at `window`
// and the switch at `switchSpot`.
void lampHousing(QPainter& p, const QRectF& body, const QRectF& window, const QRectF& switchSpot) {
  p.save();
  QPainterPath box;
  box.addRoundedRect(body, 10, 10);
  QLinearGradient enamel(body.topLeft(), body.bottomRight());
  enamel.setColorAt(0, QColor(96, 108, 112));
  enamel.setColorAt(1, QColor(50, 58, 62));
  p.setPen(QPen(QColor(20, 24, 26), 1.4));
  p.setBrush(enamel);
  p.drawPath(box);
  p.setPen(QPen(QColor(140, 150, 154), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body.adjusted(4, 4, -4, -4), 7, 7);

  // Vents over the bulb on the left of the housing.
  p.setPen(QPen(QColor(24, 28, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
  const double ventLeft = body.left() + 14, ventRight = window.left() - 10;
  for (double y = body.top() + 16; y < window.top() - 6; y += 8)
    p.drawLine(QPointF(ventLeft, y), QPointF(ventRight, y));
  for (double y = window.bottom() + 12; y < body.bottom() - 12; y += 8)
    p.drawLine(QPointF(ventLeft, y), QPointF(ventRight, y));

  // The light window, dark while the lamp is off.
  p.setPen(QPen(QColor(16, 16, 18), 1));
  p.setBrush(QColor(34, 30, 44));
  p.drawRect(window.adjusted(-2, -2, 2, 2));

  // The switch: a chromed bezel with a toggle lever.
  const QPointF s = switchSpot.center();
  const double r = std::min(switchSpot.width(), switchSpot.height()) / 2 - 1.5;
  QRadialGradient chrome(s - QPointF(r * 0.3, r * 0.3), r);
  chrome.setColorAt(0, QColor(250, 250, 250));
  chrome.setColorAt(1, QColor(110, 114, 120));
  p.setPen(QPen(QColor(20, 20, 24), 1));
  p.setBrush(chrome);
  p.drawEllipse(s, r, r);
  p.setBrush(QColor(30, 30, 34));
  p.drawEllipse(s, r * 0.45, r * 0.45);
  p.setBrush(QColor(220, 40, 30));
  p.drawRoundedRect(QRectF(s.x() - r * 0.2, s.y() - r * 0.95, r * 0.4, r * 0.95), 1.5, 1.5);
  p.restore();
}

}  // namespace

void drawCloth(QImage& image, const Fonts&) {
  // Both patches stretch the one picture over their rectangles, each by its own amount;
  // drawn at the mean of the two, the threads come out within a tenth of the tray's.
  double x = 1, y = 1;
  for (const std::string_view patch : {scene::part::prismCover, scene::part::gratingCover}) {
    const QRectF r = controlInPicture(patch, kNo, benchControl(scene::part::tray).rect);
    x *= r.width() / area(image).width();
    y *= r.height() / area(image).height();
  }
  QPainter p(&image);
  p.drawImage(0, 0, redCloth(area(image).size(), QPointF(std::sqrt(x), std::sqrt(y)), scaleOf(image)));
}

void drawTray(QImage& image, const Fonts&) {
  const forms::Rect tray = benchControl(scene::part::tray).rect;
  const QRectF prismSpot = controlInPicture(scene::part::prismInTray, kNo, tray);
  const QRectF gratingSpot = controlInPicture(scene::part::gratingInTray, kNo, tray);

  QPainter p(&image);
  prepare(p);
  p.drawImage(0, 0, redCloth(area(image).size(), {1, 1}, scaleOf(image)));

  // The prism lies on one of its triangular faces, as large as its hotspot allows so
  // that a press anywhere on the hotspot lands on glass or near it.
  const double side = std::min(prismSpot.width() / (std::sqrt(3.0) / 2), prismSpot.height()) * 0.94;
  const double height = side * std::sqrt(3.0) / 2;
  const QRectF box(prismSpot.center().x() - height / 2, prismSpot.center().y() - side / 2, height,
                   side);
  const QPolygonF prism = prismPointingRight(box);
  QPainterPath outline;
  outline.addPolygon(prism);
  outline.closeSubpath();
  softShadow(p, outline, QPointF(4, 5), 3, 0.55);
  glassPrism(p, prism);

  const double radius = std::min(gratingSpot.width(), gratingSpot.height()) * 0.42;
  QPainterPath holder;
  holder.addEllipse(gratingSpot.center(), radius, radius);
  softShadow(p, holder, QPointF(4, 5), 3, 0.6);
  gratingHolder(p, gratingSpot.center(), radius);
}

void drawLampTable(QImage& image, const Fonts&) {
  const forms::Rect picture = benchControl(scene::part::lampTable).rect;
  const QPointF centre = stageCentreIn(picture);
  const QRectF lampSwitch = controlInPicture(scene::part::lampSwitch, kNo, picture);
  const QRectF slit = controlInPicture(scene::part::slitKnob, kNo, picture);
  const QRectF glow = controlInPicture(scene::part::glow, kNo, picture);
  const QRectF screwA = controlInPicture(scene::part::screwA, 0, picture);
  const QRectF screwB = controlInPicture(scene::part::screwB, 0, picture);
  const QRectF screwC = controlInPicture(scene::part::screwC, 0, picture);
  const QRectF upperVernier = controlInPicture(scene::part::upperVernier, kNo, picture);
  const QRectF lowerVernier = controlInPicture(scene::part::lowerVernier, kNo, picture);

  QPainter p(&image);
  prepare(p);

  // The table: the divided circle reaches out to the vernier windows.
  auto reach = [&](const QRectF& r) { return QLineF(centre, r.center()).length(); };
  const double verniers = (reach(upperVernier) + reach(lowerVernier)) / 2;
  const double edge = std::min({verniers + 10, centre.y() - 1, area(image).height() - centre.y() - 1,
                                area(image).width() - centre.x() - 1});
  QPainterPath table;
  table.addEllipse(centre, edge, edge);
  softShadow(p, table, shadowOffset(6), 3.5, 0.45);
  dividedCircle(p, centre, edge, verniers - 8);
  // The alidade, black anodised, turned on a lathe: faint rings catch the light.
  QRadialGradient alidade(centre + kLight * (verniers * 0.35), verniers * 1.2);
  alidade.setColorAt(0, QColor(96, 102, 112));
  alidade.setColorAt(1, QColor(40, 43, 50));
  p.setPen(QPen(QColor(24, 24, 28), 1));
  p.setBrush(alidade);
  p.drawEllipse(centre, verniers - 8, verniers - 8);

  // The stage plate carries the three levelling screws on its rim.
  const double screws = (reach(screwA) + reach(screwB) + reach(screwC)) / 3;
  raisedDisc(p, centre, screws + 6);
  for (const QRectF& s : {screwA, screwB, screwC}) levellingScrew(p, s);
  vernierWindow(p, upperVernier, centre);
  vernierWindow(p, lowerVernier, centre);

  // The lamp housing holds the switch, the light window and the slit-width knob.
  const double housingTop = std::min(lampSwitch.top(), centre.y() - 30) - 22;
  const QRectF body(QPointF(4, housingTop), QPointF(lampSwitch.right() + 10, slit.bottom() + 12));
  QPainterPath housing;
  housing.addRoundedRect(body, 10, 10);
  softShadow(p, housing, QPointF(3, 4), 3, 0.5);
  lampHousing(p, body, glow, lampSwitch);

  // The collimator: its slit head right of the light window, its tube running to the
  // table and ending short of the stage, where the light leaves it.
  const double axisY = centre.y();
  const double headLeft = glow.right() + 3;
  const QRectF head(headLeft, axisY - 15, 26, 30);
  const QPointF objective(centre.x() - objectiveReach(), axisY);
  softShadow(p, cylinderOutline(QPointF(head.left(), axisY), objective, 28), shadowOffset(6), 3,
             0.4);
  metalCylinder(p, QPointF(head.right(), axisY), objective - QPointF(14, 0), 22, kBlackEnamel);
  metalCylinder(p, objective - QPointF(14, 0), objective, 28, kBlackEnamel);
  p.setPen(QPen(QColor(14, 14, 16), 1));
  QLinearGradient headPaint(head.topLeft(), head.bottomLeft());
  headPaint.setColorAt(0, QColor(120, 126, 134));
  headPaint.setColorAt(1, QColor(46, 50, 56));
  p.setBrush(headPaint);
  p.drawRoundedRect(head, 3, 3);
  // The slit-width screw sticks out of the head towards the student.
  const QPointF knob = slit.center();
  metalCylinder(p, QPointF(knob.x(), head.bottom()), QPointF(knob.x(), slit.top() + 1), 6, kSteel);
  knurledBarrel(p, QPointF(slit.left() + 3, knob.y()), QPointF(slit.right() - 3, knob.y()),
                slit.height() - 3, kBrass);
}

void drawStage(QImage& image, const Fonts&) {
  const forms::Rect picture = benchControl(scene::part::stagePlate).rect;
  const QRectF a = controlInPicture(scene::part::screwA, 1, picture);
  const QRectF b = controlInPicture(scene::part::screwB, 1, picture);
  const QRectF c = controlInPicture(scene::part::screwC, 1, picture);
  const QPointF centre = circumcentre(a.center(), b.center(), c.center());
  const double screws = QLineF(centre, a.center()).length();
  // Room on the lower right for the shadow.
  const double radius = std::min({screws + 8, centre.x() - 1, centre.y() - 1,
                                  area(image).width() - centre.x() - 5, area(image).height() - centre.y() - 5});

  QPainter p(&image);
  prepare(p);
  raisedDisc(p, centre, radius);
  // Grooves from the centre to each screw: the plate rests on the three screw tips.
  p.setPen(QPen(QColor(100, 104, 112), 2));
  for (const QRectF& s : {a, b, c}) p.drawLine(centre, s.center());
  for (const QRectF& s : {a, b, c}) levellingScrew(p, s);
}

void drawPrism(QImage& image, const Fonts&) {
  QPainter p(&image);
  prepare(p);
  glassPrism(p, prismPointingRight(area(image).adjusted(2, 2, -2, -2)));
}

void drawGrating(QImage& image, const Fonts&) {
  QPainter p(&image);
  prepare(p);
  const QRectF r = area(image);
  gratingHolder(p, r.center(), std::min(r.width(), r.height()) / 2 - 2);
}

void drawGlow(QImage& image, const Fonts&) {
  // Mercury light: a bluish white, brightest along the middle.
  QPainter p(&image);
  const QRectF r = area(image);
  QLinearGradient across(0, 0, 0, r.height());
  across.setColorAt(0, QColor(176, 184, 236));
  across.setColorAt(0.5, QColor(252, 252, 255));
  across.setColorAt(1, QColor(176, 184, 236));
  p.fillRect(r, across);
  QLinearGradient along(0, 0, r.width(), 0);
  along.setColorAt(0, QColor(150, 150, 230, 150));
  along.setColorAt(0.2, QColor(255, 255, 255, 0));
  along.setColorAt(0.8, QColor(255, 255, 255, 0));
  along.setColorAt(1, QColor(150, 150, 230, 150));
  p.fillRect(r, along);
}

}  // namespace artgen
