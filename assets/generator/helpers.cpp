// Geometry lookups and the drawing helpers shared by the pictures.
#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "scene/scene.h"

namespace artgen {

// One splitmix64 step: the state advances by a fixed odd increment, then xor-shifts and multiplies
// mix it into the output.
std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits scaled by 2^-53 fill a double's mantissa exactly; the largest value, (2^53 - 1)
// / 2^53, stays below 1.
double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

namespace {

// Hashes a lattice corner and the seed to a fixed value in [0, 1], so neighbouring cells agree on
// the corners they share and the field has no seams.
double latticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits over 0xFFFFFF include both 0 and 1.
  return static_cast<double>(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smoothstep: zero slope at 0 and 1 keeps creases from showing along cell borders; smooth(0.25) =
// 0.15625, smooth(0.5) = 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double valueNoise(double x, double y, double cell, std::uint32_t seed) {
  const double gx = x / cell, gy = y / cell;
  // floor rather than a cast, so negative coordinates fall in the cell below: -0.5 goes to cell
  // -1, not 0.
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  // With x = 75 and cell 60, gx is 1.25, ix is 1 and fx is smooth(0.25) = 0.15625, so the value
  // leans towards corner 1.
  const double fx = smooth(gx - ix), fy = smooth(gy - iy);
  const double top = std::lerp(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), fx);
  const double bottom =
      std::lerp(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), fx);
  return std::lerp(top, bottom, fy);
}

// Linear search that must match both name and index; the default kNoIndex finds only controls
// stored with that index.
const forms::ControlRow& benchControl(std::string_view name, int index) {
  for (const forms::ControlRow& c : scene::benchWindow().controls)
    if (c.name == name && c.index == index) return c;
  throw std::out_of_range("the bench has no control " + std::string(name) + "(" +
                          std::to_string(index) + ")");
}

// Subtracts the picture's origin, then divides by twips per pixel, so the result is in the
// picture's actual-size pixels.
QRectF toPicture(const forms::Rect& rect, const forms::Rect& picture) {
  constexpr double k = forms::kTwipsPerPixel;
  return {(rect.left - picture.left) / k, (rect.top - picture.top) / k, rect.width / k,
          rect.height / k};
}

QRectF controlInPicture(std::string_view name, int index, const forms::Rect& picture) {
  return toPicture(benchControl(name, index).rect, picture);
}

QPointF stageCentreIn(const forms::Rect& picture) {
  return controlInPicture(scene::part::stage, forms::kNoIndex, picture).center();
}

// Works in the lamp table's picture frame: the farthest of the three screws, measured from the
// stage centre to the far edge of its hotspot, plus a 2-pixel gap.
double objectiveReach() {
  const forms::Rect table = benchControl(scene::part::lampTable).rect;
  const QPointF centre = stageCentreIn(table);
  double reach = 0;
  for (const std::string_view screw : {scene::part::screwA, scene::part::screwB, scene::part::screwC}) {
    const QRectF spot = controlInPicture(screw, 0, table);
    reach = std::max(reach, QLineF(centre, spot.center()).length() + spot.width() / 2);
  }
  return reach + 2;
}

// SmoothPixmapTransform also smooths images drawn scaled, such as the half-resolution shadow
// masks.
void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

// Turns the painter so that the x axis runs from `from` to `to`; returns the length.
double alongAxis(QPainter& painter, QPointF from, QPointF to) {
  // The painter's transform is changed, so callers wrap it in save and restore.
  const QLineF axis(from, to);
  painter.translate(from);
  // Translating first makes the rotation turn about `from`; QLineF::angle counts counter-clockwise
  // on screen and rotate turns clockwise, so the sign is flipped.
  painter.rotate(-axis.angle());
  return axis.length();
}

// Seen from above, a cylinder's brightest line lies on the side that faces the light,
// which stands at the upper left of every picture. `normal` is the world direction of the
// cylinder's local -y side.
QLinearGradient acrossCylinder(double width, QColor base, QPointF normal) {
  const QPointF light = kLight;
  // Both vectors are unit length, so this is the cosine between the side's direction and the
  // light.
  const double facing = QPointF::dotProduct(normal, light);  // -1 .. 1
  // A side facing the light (facing 1) puts the highlight at 0.2, near the -y edge; facing away
  // (-1) puts it at 0.8.
  const double shine = 0.5 - 0.3 * facing;  // where the highlight runs, 0 at -y
  QLinearGradient g(0, -width / 2, 0, width / 2);
  // Anything darker than lightness 90 is treated as black anodising.
  const bool dark = base.lightness() < 90;
  // Black anodising shows a narrow pale reflection; bright metal a broad one.
  const QColor highlight = dark ? QColor(150, 156, 166) : base.lighter(160);
  const double spread = dark ? 0.07 : 0.16;
  g.setColorAt(0.0, base.darker(dark ? 140 : 190));
  // The clamps keep every stop inside the gradient so the fixed dark stops at 0, 0.93 and 1 remain
  // whatever the angle.
  g.setColorAt(std::clamp(shine - 2.2 * spread, 0.02, 0.98), base);
  g.setColorAt(std::clamp(shine - spread, 0.03, 0.98), base.lighter(dark ? 135 : 125));
  g.setColorAt(std::clamp(shine, 0.04, 0.96), highlight);
  g.setColorAt(std::clamp(shine + spread, 0.05, 0.97), base.lighter(dark ? 120 : 112));
  g.setColorAt(std::clamp(shine + 3 * spread, 0.06, 0.98), base.darker(dark ? 115 : 112));
  g.setColorAt(0.93, base.darker(dark ? 165 : 200));
  // The ground lit by the light bounces a little back into the shadowed edge.
  g.setColorAt(1.0, base.darker(dark ? 130 : 160));
  return g;
}

// Returns the unit perpendicular (u.y, -u.x): for an axis pointing right it is (0, -1), up on
// screen, which is the painter's local -y after alongAxis.
QPointF sideOf(QPointF from, QPointF to) {
  const QLineF axis(from, to);
  // The floor on the length turns a zero-length axis into a zero vector instead of dividing by
  // zero.
  const QPointF u = (to - from) / std::max(1e-9, axis.length());
  return {u.y(), -u.x()};
}

}  // namespace

// The same rectangle metalCylinder fills, but in the caller's coordinates, so it can be passed to
// softShadow.
QPainterPath cylinderOutline(QPointF from, QPointF to, double width) {
  const QPointF n = sideOf(from, to) * (width / 2);
  QPainterPath path;
  path.addPolygon(QPolygonF{from + n, to + n, to - n, from - n});
  path.closeSubpath();
  return path;
}

// The local normal is computed before alongAxis turns the painter, since the gradient needs the
// side's direction in the picture.
void metalCylinder(QPainter& painter, QPointF from, QPointF to, double width, QColor base) {
  painter.save();
  const QPointF normal = sideOf(from, to);
  const double length = alongAxis(painter, from, to);
  painter.setPen(QPen(base.darker(320), 1));
  painter.setBrush(acrossCylinder(width, base, normal));
  painter.drawRect(QRectF(0, -width / 2, length, width));
  painter.restore();
}

// The fill is drawn without a pen so the ridges lie on it, and the outline is drawn last over
// their ends.
void knurledBarrel(QPainter& painter, QPointF from, QPointF to, double width, QColor base) {
  painter.save();
  const QPointF normal = sideOf(from, to);
  const double length = alongAxis(painter, from, to);
  painter.setPen(Qt::NoPen);
  painter.setBrush(acrossCylinder(width, base, normal));
  painter.drawRect(QRectF(0, -width / 2, length, width));
  painter.setPen(QPen(base.darker(260), 1));
  // Ridges 2.5 pixels apart, starting 2 pixels in and stopping 1 short of the far end, each inset
  // 1 pixel from both edges.
  for (double x = 2; x < length - 1; x += 2.5)
    painter.drawLine(QPointF(x, -width / 2 + 1), QPointF(x, width / 2 - 1));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(base.darker(330), 1));
  painter.drawRect(QRectF(0, -width / 2, length, width));
  painter.restore();
}

void knurledKnob(QPainter& painter, QPointF centre, double radius, QColor base, int ridges) {
  painter.save();
  QPolygonF rim;
  // 2 * ridges vertices alternating between the full and 0.88 radius, each pi / ridges apart, give
  // `ridges` teeth: 22 ridges make 44 vertices.
  for (int i = 0; i < 2 * ridges; ++i) {
    const double a = std::numbers::pi * i / ridges;
    const double r = (i % 2 == 0) ? radius : radius * 0.88;
    rim << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  painter.setPen(QPen(base.darker(350), 1));
  painter.setBrush(base.darker(135));
  painter.drawPolygon(rim);

  // The focal centre is moved up and to the left, towards kLight, so the dome shines on its lit
  // side.
  QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.35), radius * 0.95);
  face.setColorAt(0, base.lighter(175));
  face.setColorAt(0.55, base);
  face.setColorAt(1, base.darker(170));
  painter.setBrush(face);
  painter.setPen(QPen(base.darker(220), 1));
  painter.drawEllipse(centre, radius * 0.74, radius * 0.74);

  painter.setPen(Qt::NoPen);
  painter.setBrush(base.darker(200));
  painter.drawEllipse(centre, radius * 0.2, radius * 0.2);
  painter.restore();
}

namespace {

// Three passes of a box blur approximate a Gaussian well enough for a shadow.
void blurAlpha(QImage& image, int radius) {
  // Only alpha is read; the colour is replaced by black when written back.
  const int w = image.width(), h = image.height();
  std::vector<int> a(static_cast<size_t>(w) * h), tmp(a.size());
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
  }
  // Each pass averages 2 * radius + 1 pixels, first along rows into tmp, then along columns back
  // into `a`; integer division truncates.
  const int span = 2 * radius + 1;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        // Indices clamped to the edge repeat the border pixels rather than reading outside the
        // row.
        for (int k = -radius; k <= radius; ++k)
          sum += a[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
        tmp[static_cast<size_t>(y) * w + x] = sum / span;
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int k = -radius; k <= radius; ++k)
          sum += tmp[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
        a[static_cast<size_t>(y) * w + x] = sum / span;
      }
  }
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Black with any alpha is a valid premultiplied value, so this suits the ARGB32_Premultiplied
    // mask softShadow passes in.
    for (int x = 0; x < w; ++x) line[x] = qRgba(0, 0, 0, a[static_cast<size_t>(y) * w + x]);
  }
}

}  // namespace

void softShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, double blur,
                double opacity) {
  // Three blur widths plus 2 leave room for the blurred tail: a blur of 2 gives a margin of 8
  // pixels on each side.
  const int margin = static_cast<int>(std::ceil(blur * 3)) + 2;
  const QRect box = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  // The mask has the pixels of the picture it falls on, and blurs over as many of them.
  const double scale = painter.device()->devicePixelRatioF();
  // The mask is sized in device pixels and tagged with the same ratio, so drawImage places it in
  // actual-size pixels while the blur runs at full resolution.
  QImage mask(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
  mask.setDevicePixelRatio(scale);
  mask.fill(Qt::transparent);
  {
    QPainter m(&mask);
    prepare(m);
    // The shape's coordinates are shifted so the box's corner lands on the mask's origin;
    // drawImage below adds it back with the offset.
    m.translate(-box.topLeft());
    m.fillPath(shape, Qt::black);
  }
  // The inner painter has ended by now, as the pixels must not be touched while painting. The
  // radius is in device pixels: a blur of 2 at scale 2 gives 4.
  blurAlpha(mask, std::max(1, static_cast<int>(std::lround(blur * scale))));
  painter.save();
  painter.setOpacity(opacity);
  painter.drawImage(QPointF(box.topLeft()) + offset, mask);
  painter.restore();
}

// Returns an image `size` times `scale` device pixels, tagged with `scale`, filled by a function
// of tray position only.
QImage redCloth(QSizeF size, QPointF trayPixels, double scale) {
  const int width = static_cast<int>(std::lround(size.width() * scale));
  const int height = static_cast<int>(std::lround(size.height() * scale));
  // Each device pixel then spans trayPixels / scale tray pixels.
  trayPixels /= scale;
  // A plain weave: threads three pixels wide, each with its own dye strength, under a
  // few broad folds. The cloth is a function of the place on the tray, sampled every
  // `trayPixels` tray pixels, so a patch drawn coarser and squeezed on the bench shows
  // threads as wide as the tray's.
  constexpr double kThread = 3;
  Random random(0xC107);
  // For size 100 x 50 at scale 2 with trayPixels 1, each device pixel is 0.5 tray pixels; u
  // reaches 99.75, thread 33, and 35 warps cover it; the 2 extra absorb rounding.
  const int warps = static_cast<int>(width * trayPixels.x() / kThread) + 2;  // device pixels
  const int wefts = static_cast<int>(height * trayPixels.y() / kThread) + 2;
  std::vector<double> warp(static_cast<size_t>(warps));
  std::vector<double> weft(static_cast<size_t>(wefts));
  // The fixed seed gives each thread the same dye offset on every run.
  for (double& d : warp) d = random.range(-0.07, 0.07);
  for (double& d : weft) d = random.range(-0.07, 0.07);

  QImage image(width, height, QImage::Format_RGB32);
  const double base[3] = {170, 24, 32};
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double v = (y + 0.5) * trayPixels.y();
    for (int x = 0; x < width; ++x) {
      const double u = (x + 0.5) * trayPixels.x();
      const int i = static_cast<int>(u / kThread), j = static_cast<int>(v / kThread);
      // A checkerboard of thread crossings decides whether the warp or the weft lies on top.
      const bool warpOnTop = (i + j) % 2 == 0;
      // How far across the top thread the sample lies, 0 to 1; the sine below peaks in its middle.
      const double across = warpOnTop ? std::fmod(u, kThread) / kThread : std::fmod(v, kThread) / kThread;
      // Soft thread shading: a sharp weave turns to moire when the patch is squeezed.
      double light = 0.9 + 0.1 * std::sin(std::numbers::pi * across) +
                     (warpOnTop ? warp[static_cast<size_t>(i)] : weft[static_cast<size_t>(j)]) * 0.6;
      // Both noise fields are sampled at tray positions, so folds and mottling stay in place on
      // the tray whatever the scale.
      light += 0.12 * (valueNoise(u, v, 60, 11) - 0.5) + 0.05 * (valueNoise(u, v, 9, 12) - 0.5);
      int rgb[3];
      // `light` lies near 0.9 to 1.0 plus small offsets, and each channel is clamped to a byte.
      for (int c = 0; c < 3; ++c) rgb[c] = std::clamp(static_cast<int>(base[c] * light), 0, 255);
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  // Tagging the ratio makes the image report `size` as its actual-size dimensions when drawn.
  image.setDevicePixelRatio(scale);
  return image;
}

// Reads only t[0], t[1] and t[2]; t[0]-t[1] is the ground base and t[2] the apex.
void glassPrism(QPainter& painter, const QPolygonF& t) {
  painter.save();
  QPointF centre = (t[0] + t[1] + t[2]) / 3;
  QLinearGradient glass(t.boundingRect().topLeft(), t.boundingRect().bottomRight());
  glass.setColorAt(0, QColor(226, 244, 246));
  glass.setColorAt(0.5, QColor(178, 212, 218));
  glass.setColorAt(1, QColor(140, 180, 190));
  painter.setPen(QPen(QColor(60, 90, 100), 1.2));
  painter.setBrush(glass);
  painter.drawPolygon(t);

  // The inner triangle is the far face seen through the glass.
  QPolygonF inner;
  // Each corner is pulled to 62% of its distance from the centroid; the lines below join matching
  // corners like the bevel edges.
  for (const QPointF& p : t) inner << centre + (p - centre) * 0.62;
  painter.setPen(QPen(QColor(110, 150, 160, 200), 1));
  painter.setBrush(QColor(200, 232, 236, 160));
  painter.drawPolygon(inner);
  for (int i = 0; i < 3; ++i) painter.drawLine(t[i], inner[i]);

  // The base (t[0]-t[1]) is ground glass: a grey frosted band.
  const QPointF inward = (centre - (t[0] + t[1]) / 2) * 0.18;
  // A band reaching 18% of the way from the base's midpoint towards the centroid.
  QPolygonF ground{t[0], t[1], t[1] + inward, t[0] + inward};
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(196, 204, 206, 220));
  painter.drawPolygon(ground);

  // A glint along the upper face.
  painter.setPen(QPen(QColor(255, 255, 255, 230), 1.4));
  // The glint runs from 25% to 60% of the way along the t[0]-t[2] face, 2.5 pixels below it.
  painter.drawLine(t[0] + (t[2] - t[0]) * 0.25 + QPointF(0, 2.5),
                   t[0] + (t[2] - t[0]) * 0.6 + QPointF(0, 2.5));
  painter.restore();
}

void gratingHolder(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  // The round base of the holder.
  QRadialGradient base(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
  base.setColorAt(0, QColor(120, 124, 132));
  base.setColorAt(1, QColor(44, 46, 52));
  painter.setPen(QPen(QColor(20, 20, 24), 1.2));
  painter.setBrush(base);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(150, 154, 160), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius * 0.86, radius * 0.86);

  // The grating plate, its ruled area catching colours.
  const double side = radius * 1.1;
  // A square of side 1.1 radius has a half-diagonal of about 0.78 radius, so its corners stay
  // inside the inner ring at 0.86.
  const QRectF plate(centre.x() - side / 2, centre.y() - side / 2, side, side);
  painter.setPen(QPen(QColor(40, 50, 60), 1));
  painter.setBrush(QColor(214, 226, 232));
  painter.drawRect(plate);
  // The ruled area is inset by 14% of the side on every edge.
  const QRectF ruled = plate.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14);
  QLinearGradient sheen(ruled.topLeft(), ruled.bottomRight());
  sheen.setColorAt(0.0, QColor(170, 120, 220));
  sheen.setColorAt(0.3, QColor(110, 170, 240));
  sheen.setColorAt(0.55, QColor(130, 220, 150));
  sheen.setColorAt(0.8, QColor(240, 220, 110));
  sheen.setColorAt(1.0, QColor(240, 150, 120));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sheen);
  painter.drawRect(ruled);
  painter.setPen(QPen(QColor(60, 70, 90, 110), 1));
  for (double x = ruled.left() + 1.5; x < ruled.right(); x += 2)
    painter.drawLine(QPointF(x, ruled.top()), QPointF(x, ruled.bottom()));

  // Two clamps hold the plate in the ring.
  painter.setPen(QPen(QColor(20, 20, 24), 1));
  painter.setBrush(QColor(90, 92, 100));
  const double clampW = radius * 0.5, clampH = radius * 0.16;
  // Each clamp straddles an edge of the plate, 60% of its height outside and 40% over the plate,
  // so the two mirror each other.
  painter.drawRect(QRectF(centre.x() - clampW / 2, plate.top() - clampH * 0.6, clampW, clampH));
  painter.drawRect(QRectF(centre.x() - clampW / 2, plate.bottom() - clampH * 0.4, clampW, clampH));
  painter.restore();
}

}  // namespace artgen
