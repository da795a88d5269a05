// Draws the program's icon: a brass telescope over the mercury spectrum, on a deep blue
// tile. The icon is a list of filled shapes on a 512-unit square, rendered twice from the
// same list: by QPainter into PNGs at the sizes of the hicolor theme, and as an SVG for
// the scalable one. Small sizes get fewer and bolder details.
//
// Usage: spectrolab-icons OUTPUT-FOLDER NAME
// writes OUTPUT-FOLDER/<N>x<N>/apps/NAME.png for each size and
// OUTPUT-FOLDER/scalable/apps/NAME.svg, the layout of an icon theme.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr double kCanvas = 512;  // design units a side
const int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

// What a shape is filled with: a colour, or a gradient between two points (linear) or
// around a centre (radial), in design units.
struct Paint {
  enum Kind { kSolid, kLinear, kRadial } kind = kSolid;
  QColor colour;
  QPointF from, to;  // linear: the gradient's ends; radial: the centre and a point on the rim
  QGradientStops stops;
};

struct Shape {
  QPainterPath path;
  Paint fill;
  double opacity = 1;
};

Paint solid(QColor colour) { return {Paint::kSolid, colour, {}, {}, {}}; }
Paint linear(QPointF from, QPointF to, QGradientStops stops) {
  return {Paint::kLinear, {}, from, to, std::move(stops)};
}
Paint radial(QPointF centre, double radius, QGradientStops stops) {
  return {Paint::kRadial, {}, centre, centre + QPointF(radius, 0), std::move(stops)};
}

// How much the icon may show at a size: fine details from 48 pixels up, and lines never
// thinner than a pixel.
struct Detail {
  bool fine;
  double pixel;  // design units a pixel
};

class Icon {
 public:
  explicit Icon(Detail detail) : detail_(detail) {}
  const std::vector<Shape>& shapes() const { return shapes_; }

  void add(const QPainterPath& path, Paint fill, double opacity = 1) {
    shapes_.push_back({path, std::move(fill), opacity});
  }
  // A shape placed by `place` (its gradient points too).
  void add(const QTransform& place, const QPainterPath& path, Paint fill, double opacity = 1) {
    fill.from = place.map(fill.from);
    fill.to = place.map(fill.to);
    add(place.map(path), std::move(fill), opacity);
  }
  Detail detail() const { return detail_; }

 private:
  Detail detail_;
  std::vector<Shape> shapes_;
};

QColor rgb(unsigned value) { return QColor::fromRgb(value); }

// ---- The drawing -----------------------------------------------------------------------

const QRectF kTile(24, 24, 464, 464);

void drawTile(Icon& icon) {
  QPainterPath tile;
  tile.addRoundedRect(kTile, 92, 92);
  // A shadow below the tile, then the tile: deep blue, lighter at the top as enamel lit
  // from above.
  QPainterPath shadow;
  shadow.addRoundedRect(kTile.translated(0, 8), 92, 92);
  icon.add(shadow, solid(QColor(0, 0, 0)), 0.30);
  icon.add(tile, linear(kTile.topLeft(), kTile.bottomLeft(),
                        {{0, rgb(0x2D5FA8)}, {0.55, rgb(0x173D78)}, {1, rgb(0x0B1F45)}}));
  // Light from the upper left.
  icon.add(tile, radial({130, 110}, 330,
                        {{0, QColor(255, 255, 255, 64)}, {1, QColor(255, 255, 255, 0)}}));
}

// The mercury spectrum in a dark window across the lower part of the tile: a faint
// continuum under the bright lines.
void drawSpectrum(Icon& icon) {
  const Detail detail = icon.detail();
  const QRectF window = detail.fine ? QRectF(64, 350, 384, 84) : QRectF(56, 330, 400, 116);
  QPainterPath frame;
  frame.addRoundedRect(window.adjusted(-8, -8, 8, 8), 20, 20);
  icon.add(frame, linear(window.topLeft(), window.bottomLeft(),
                         {{0, rgb(0x8A6A28)}, {0.5, rgb(0xE9C770)}, {1, rgb(0x7A5A1E)}}));
  QPainterPath glass;
  glass.addRoundedRect(window, 12, 12);
  icon.add(glass, solid(rgb(0x05070F)));

  const double left = window.left() + 10, width = window.width() - 20;
  auto at = [&](double nanometres) { return left + width * (nanometres - 395) / (700 - 395); };
  QPainterPath band;
  band.addRect(window);
  QGradientStops rainbow;
  const struct {
    double nm;
    unsigned colour;
  } continuum[] = {{395, 0x5A00A0}, {440, 0x2040FF}, {490, 0x00C0D0}, {530, 0x20D040},
                   {575, 0xF0E000}, {610, 0xFF8000}, {660, 0xFF1010}, {700, 0x900000}};
  for (const auto& c : continuum)
    rainbow.push_back({(at(c.nm) - window.left()) / window.width(), rgb(c.colour)});
  icon.add(band, linear(window.topLeft(), window.topRight(), rainbow), detail.fine ? 0.22 : 0.3);

  // The lamp's bright lines, each with its glow; the two yellow ones lie too close to
  // part at any size and are drawn as one.
  const struct {
    double nm;
    unsigned colour;
    double strength;
    bool fineOnly;  // a weak line, left out where there is no room
  } lines[] = {{404.7, 0x9A40FF, 0.9, false}, {435.8, 0x4868FF, 1, false},
               {491.6, 0x20D8E0, 0.45, true}, {546.1, 0x40FF50, 1, false},
               {578.0, 0xFFE830, 1, false},   {623.4, 0xFF3020, 0.5, true}};
  const double thin = std::max(6.0, detail.pixel * 1.2);
  const double glow = std::max(22.0, detail.pixel * 2);
  for (const auto& line : lines) {
    if (line.fineOnly && !detail.fine) continue;
    const double x = at(line.nm);
    const QColor colour = rgb(line.colour);
    QColor clear = colour;
    clear.setAlpha(0);
    QPainterPath halo;
    halo.addRect(QRectF(x - glow, window.top(), 2 * glow, window.height()));
    icon.add(halo, linear({x - glow, 0}, {x + glow, 0}, {{0, clear}, {0.5, colour}, {1, clear}}),
             0.55 * line.strength);
    QPainterPath core;
    core.addRect(QRectF(x - thin / 2, window.top(), thin, window.height()));
    icon.add(core,
             linear({x - thin / 2, 0}, {x + thin / 2, 0},
                    {{0, colour}, {0.5, colour.lighter(160)}, {1, colour}}),
             line.strength);
  }
  // The glass's reflection.
  QPainterPath reflection;
  reflection.addRoundedRect(window.adjusted(4, 4, -4, -window.height() * 0.55), 9, 9);
  icon.add(reflection, linear(window.topLeft(), QPointF(window.left(), window.center().y()),
                              {{0, QColor(255, 255, 255, 60)}, {1, QColor(255, 255, 255, 0)}}));
}

// A cylinder along the x axis from `x0` to `x1`, `radius` thick, shaded as lit from above:
// `shades` run across it from the top edge to the bottom edge.
void cylinder(Icon& icon, const QTransform& place, double x0, double x1, double radius,
              const QGradientStops& shades) {
  QPainterPath body;
  body.addRoundedRect(QRectF(x0, -radius, x1 - x0, 2 * radius), radius * 0.18, radius * 0.18);
  icon.add(place, body, linear({0, -radius}, {0, radius}, shades));
}

const QGradientStops kBrass = {{0, rgb(0x6E4C12)},    {0.12, rgb(0xC99A38)}, {0.3, rgb(0xFBE7A0)},
                               {0.45, rgb(0xE2B550)}, {0.8, rgb(0x9A6E1C)},  {1, rgb(0x4E340A)}};
const QGradientStops kDarkBrass = {
    {0, rgb(0x4A320A)}, {0.3, rgb(0xB88A30)}, {0.5, rgb(0x9A7020)}, {1, rgb(0x3A2606)}};
const QGradientStops kNavy = {
    {0, rgb(0x08142E)}, {0.3, rgb(0x4A6EA8)}, {0.5, rgb(0x23407A)}, {1, rgb(0x060E22)}};
const QGradientStops kBlack = {
    {0, rgb(0x08090C)}, {0.3, rgb(0x5A5E68)}, {0.5, rgb(0x24262C)}, {1, rgb(0x040405)}};

// The telescope, eyepiece at the lower left, objective at the upper right, over the
// spectrum.
void drawTelescope(Icon& icon) {
  const bool fine = icon.detail().fine;
  QTransform place;
  place.translate(262, 214);
  place.rotate(-24);
  if (!fine) place.scale(1, 1.3);  // bolder where pixels are few

  // Its shadow on the tile, down and to the right as in the bench's pictures.
  QPainterPath outline;
  outline.addRoundedRect(QRectF(-214, -44, 418, 88), 30, 30);
  QTransform shadowPlace = place * QTransform::fromTranslate(12, 20);
  icon.add(shadowPlace, outline, solid(QColor(0, 0, 20)), 0.35);

  cylinder(icon, place, -212, -158, 22, kBlack);    // eyepiece
  cylinder(icon, place, -166, -150, 28, kBlack);    // its collar
  cylinder(icon, place, -152, -56, 30, kBrass);     // draw tube
  cylinder(icon, place, -74, -44, 38, kNavy);       // focusing ring
  cylinder(icon, place, -46, 146, 42, kBrass);      // main tube
  cylinder(icon, place, 6, 26, 45, kNavy);          // band
  cylinder(icon, place, 140, 196, 52, kDarkBrass);  // objective cell
  cylinder(icon, place, 186, 198, 54, kBrass);      // its rim

  if (fine) {
    // Knurls on the focusing ring.
    for (double x = -70; x < -46; x += 6) {
      QPainterPath ridge;
      ridge.addRect(QRectF(x, -37, 2, 74));
      icon.add(place, ridge, solid(QColor(0, 0, 0)), 0.35);
    }
  }
  // The objective's glass, seen a little from the front, with its reflection.
  QPainterPath lens;
  lens.addEllipse(QPointF(198, 0), 12, 48);
  icon.add(
      place, lens,
      radial(
          {194, -12}, 52,
          {{0, rgb(0xCFE8FF)}, {0.35, rgb(0x5C8FD0)}, {0.8, rgb(0x1A3560)}, {1, rgb(0x0A1430)}}));
  QPainterPath glint;
  glint.addEllipse(QPointF(197, -22), 4, 13);
  icon.add(place, glint, solid(QColor(255, 255, 255)), 0.85);
}

Icon drawIcon(int pixels) {
  Icon icon({pixels >= 48, kCanvas / pixels});
  drawTile(icon);
  drawSpectrum(icon);
  drawTelescope(icon);
  return icon;
}

// ---- Rendering ---------------------------------------------------------------------------

QBrush brushOf(const Paint& paint) {
  switch (paint.kind) {
    case Paint::kSolid:
      return paint.colour;
    case Paint::kLinear: {
      QLinearGradient gradient(paint.from, paint.to);
      gradient.setStops(paint.stops);
      return gradient;
    }
    case Paint::kRadial: {
      QRadialGradient gradient(paint.from, QLineF(paint.from, paint.to).length());
      gradient.setStops(paint.stops);
      return gradient;
    }
  }
  return {};
}

QImage renderPng(const Icon& icon, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixels / kCanvas, pixels / kCanvas);
  painter.setPen(Qt::NoPen);
  for (const Shape& shape : icon.shapes()) {
    painter.setOpacity(shape.opacity);
    painter.setBrush(brushOf(shape.fill));
    painter.drawPath(shape.path);
  }
  return image;
}

QString number(double value) { return QString::number(value, 'g', 6); }

QString svgColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

QString svgPath(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
        break;
      case QPainterPath::LineToElement:
        d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
        break;
      case QPainterPath::CurveToElement: {
        const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
        d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                 .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                      number(end.y));
        i += 2;
        break;
      }
      case QPainterPath::CurveToDataElement:
        break;  // consumed with its curve
    }
  }
  return d + QLatin1Char('Z');
}

QString renderSvg(const Icon& icon) {
  QString defs, body;
  int gradients = 0;
  for (const Shape& shape : icon.shapes()) {
    QString fill;
    if (shape.fill.kind == Paint::kSolid) {
      fill = svgColour(shape.fill.colour);
    } else {
      const QString id = QStringLiteral("g%1").arg(++gradients);
      const bool isLinear = shape.fill.kind == Paint::kLinear;
      defs += isLinear ? QStringLiteral(
                             "<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                             "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                             .arg(id, number(shape.fill.from.x()), number(shape.fill.from.y()),
                                  number(shape.fill.to.x()), number(shape.fill.to.y()))
                       : QStringLiteral(
                             "<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                             "cx=\"%2\" cy=\"%3\" r=\"%4\">")
                             .arg(id, number(shape.fill.from.x()), number(shape.fill.from.y()),
                                  number(QLineF(shape.fill.from, shape.fill.to).length()));
      for (const QGradientStop& stop : shape.fill.stops)
        defs += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
                    .arg(number(stop.first), svgColour(stop.second), number(stop.second.alphaF()));
      defs +=
          isLinear ? QStringLiteral("</linearGradient>\n") : QStringLiteral("</radialGradient>\n");
      fill = QStringLiteral("url(#%1)").arg(id);
    }
    body += QStringLiteral("<path fill=\"%1\"").arg(fill);
    if (shape.fill.kind == Paint::kSolid && shape.fill.colour.alpha() != 255)
      body += QStringLiteral(" fill-opacity=\"%1\"").arg(number(shape.fill.colour.alphaF()));
    if (shape.opacity != 1) body += QStringLiteral(" opacity=\"%1\"").arg(number(shape.opacity));
    if (shape.path.fillRule() == Qt::OddEvenFill) body += QStringLiteral(" fill-rule=\"evenodd\"");
    body += QStringLiteral(" d=\"%1\"/>\n").arg(svgPath(shape.path));
  }
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n<defs>\n%2</defs>\n%3</svg>\n")
      .arg(number(kCanvas), defs, body);
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spectrolab-icons OUTPUT-FOLDER NAME\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int pixels : kSizes) {
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(pixels).arg(name);
    QByteArray png;
    {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      renderPng(drawIcon(pixels), pixels).save(&buffer, "PNG");
    }
    if (png.isEmpty() || !write(path, png)) {
      std::fprintf(stderr, "spectrolab-icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name);
  if (!write(svg, renderSvg(drawIcon(static_cast<int>(kCanvas))).toUtf8())) {
    std::fprintf(stderr, "spectrolab-icons: cannot write %s\n", qPrintable(svg));
    return 1;
  }
  return 0;
}
