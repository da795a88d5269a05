// The backgrounds: the bench paper, the laboratory illustration and the title banner.
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art.h"

namespace artgen {

void drawBench(QImage& image, const Fonts&) {
  // Mottled paper: two scales of value noise around the paper colour, then fibres.
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double shade = 1 + 0.035 * (valueNoise(x, y, 90, 1) - 0.5) +
                           0.025 * (valueNoise(x, y, 14, 2) - 0.5) +
                           0.02 * (valueNoise(x, y, 2.5, 3) - 0.5);
      auto channel = [shade](int c) { return std::clamp(static_cast<int>(c * shade), 0, 255); };
      line[x] = qRgb(channel(qRed(kBenchPaper)), channel(qGreen(kBenchPaper)),
                     channel(qBlue(kBenchPaper)));
    }
  }
  QPainter p(&image);
  prepare(p);
  Random random(0xBE7C);
  for (int i = 0; i < 900; ++i) {
    const QPointF a(random.range(0, w), random.range(0, h));
    const double angle = random.range(0, std::numbers::pi);
    const double length = random.range(4, 16);
    const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bend = (a + b) / 2 + QPointF(random.range(-2, 2), random.range(-2, 2));
    QPainterPath fibre(a);
    fibre.quadTo(bend, b);
    const bool light = random.below(2) == 0;
    p.setPen(QPen(light ? QColor(255, 255, 255, 70) : QColor(120, 150, 180, 40), 0.8));
    p.drawPath(fibre);
  }
}

namespace {

// The laboratory in one-point perspective. Everything is laid out in the plane of the
// back wall and pushed towards the viewer by a depth factor (1 at the back wall, larger
// nearer). Only the top left 605 x 443 pixels are ever seen, so the room is framed there.
constexpr QPointF kVanishing(300, 160);  // eye height
constexpr QRectF kBackWall(150, 20, 330, 176);
constexpr double kEyeMetres = 1.6;
// Pixels a metre on the back wall.
constexpr double kMetre = (kBackWall.bottom() - kVanishing.y()) / kEyeMetres;

QPointF towards(QPointF p, double depth) { return kVanishing + (p - kVanishing) * depth; }

void drawStudent(QPainter& p, QPointF seat, double s, Random& random) {
  static const std::array<QColor, 7> shirts{
      QColor(60, 110, 190), QColor(220, 220, 226), QColor(190, 70, 70),  QColor(80, 150, 110),
      QColor(236, 190, 80), QColor(120, 90, 160),  QColor(246, 246, 246)};
  const QColor shirt = shirts[static_cast<size_t>(random.below(int(shirts.size())))];
  const QColor hair = random.below(3) == 0 ? QColor(70, 45, 30) : QColor(24, 20, 20);
  const double lean = random.range(-6, 6) * s;
  p.save();
  p.setPen(QPen(shirt.darker(160), std::max(0.6, s)));
  p.setBrush(shirt);
  // Shoulders and body; the bench hides the rest.
  QPainterPath body;
  body.moveTo(seat + QPointF(-32 * s, 0));
  body.cubicTo(seat + QPointF(-32 * s + lean, -56 * s), seat + QPointF(32 * s + lean, -56 * s),
               seat + QPointF(32 * s, 0));
  body.closeSubpath();
  p.drawPath(body);
  if (random.below(2) == 0) {  // a lab coat's open collar
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF{seat + QPointF(-11 * s + lean, -46 * s),
                            seat + QPointF(11 * s + lean, -46 * s), seat + QPointF(lean, -26 * s)});
  }
  const QPointF head = seat + QPointF(lean, -64 * s);
  p.setPen(QPen(QColor(150, 110, 90), std::max(0.5, 0.8 * s)));
  p.setBrush(QColor(240, 204, 172));
  p.drawEllipse(head, 14 * s, 17 * s);
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  QPainterPath hairline;
  hairline.moveTo(head + QPointF(-15 * s, 2 * s));
  hairline.cubicTo(head + QPointF(-17 * s, -24 * s), head + QPointF(17 * s, -24 * s),
                   head + QPointF(15 * s, 2 * s));
  hairline.cubicTo(head + QPointF(10 * s, -10 * s), head + QPointF(-8 * s, -12 * s),
                   head + QPointF(-15 * s, 2 * s));
  p.drawPath(hairline);
  p.restore();
}

// A small spectrometer on a bench top: base, table, collimator with lamp, telescope.
void drawSpectrometer(QPainter& p, QPointF centre, double s, double turn) {
  p.save();
  const double pen = std::max(0.5, 0.8 * s);
  p.setPen(QPen(QColor(30, 30, 34), pen));
  p.setBrush(QColor(60, 64, 72));
  p.drawEllipse(centre + QPointF(0, 4 * s), 24 * s, 9 * s);
  p.setBrush(QColor(190, 194, 200));
  p.drawEllipse(centre, 17 * s, 6.5 * s);
  p.setPen(QPen(QColor(40, 44, 52), 6 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(-14 * s, -2 * s), centre + QPointF(-52 * s, -4 * s));
  p.drawLine(centre + QPointF(12 * s, -2 * s),
             centre + QPointF(50 * s * std::cos(turn), -2 * s - 14 * s * std::sin(turn)));
  p.setPen(QPen(QColor(30, 30, 34), pen));
  p.setBrush(QColor(70, 90, 96));
  p.drawRect(QRectF(centre + QPointF(-70 * s, -18 * s), QSizeF(16 * s, 22 * s)));
  p.restore();
}

// A long bench across the room at `depth`, students behind it, spectrometers on it.
void drawBenchRow(QPainter& p, double depth, Random& random) {
  constexpr double kHalfLength = 140, kTopMetres = 0.9;
  const double topY = kBackWall.bottom() - kTopMetres * kMetre;
  const QPointF frontLeft = towards(QPointF(kVanishing.x() - kHalfLength, topY), depth);
  const QPointF frontRight = towards(QPointF(kVanishing.x() + kHalfLength, topY), depth);
  const QPointF backLeft = towards(frontLeft, 0.86);
  const QPointF backRight = towards(frontRight, 0.86);
  const double floorY = towards(QPointF(0, kBackWall.bottom()), depth).y();
  // Drawing scale of people and instruments: 1 is a body 60 pixels wide.
  const double s = 0.45 * kMetre * depth / 60;

  constexpr int kStations = 5;
  for (int i = 0; i < kStations; ++i) {
    const QPointF seat = backLeft + (backRight - backLeft) * ((i + 0.5) / kStations);
    drawStudent(p, seat + QPointF(-28 * s * 0.86, 0), s * 0.86, random);
    if (random.below(3) != 0) drawStudent(p, seat + QPointF(38 * s * 0.86, 0), s * 0.86, random);
  }

  p.setPen(QPen(QColor(120, 84, 50), 1));
  p.setBrush(QColor(196, 150, 100));
  p.drawPolygon(QPolygonF{backLeft, backRight, frontRight, frontLeft});
  QLinearGradient cabinet(0, frontLeft.y(), 0, floorY);
  cabinet.setColorAt(0, QColor(232, 230, 222));
  cabinet.setColorAt(1, QColor(196, 194, 186));
  p.setBrush(cabinet);
  p.setPen(QPen(QColor(150, 148, 140), 1));
  const QRectF front(frontLeft, QPointF(frontRight.x(), floorY));
  p.drawRect(front);
  for (int i = 1; i < 2 * kStations; ++i) {
    const double x = front.left() + front.width() * i / (2 * kStations);
    p.drawLine(QPointF(x, front.top() + 8 * s), QPointF(x, front.bottom() - 4 * s));
  }
  p.setPen(QPen(QColor(120, 84, 50), 1));
  p.setBrush(QColor(168, 122, 76));
  p.drawRect(QRectF(frontLeft, QSizeF(front.width(), 5 * s)));

  for (int i = 0; i < kStations; ++i) {
    const double t = (i + 0.5) / kStations;
    const QPointF place = (backLeft + (backRight - backLeft) * t) * 0.45 +
                          (frontLeft + (frontRight - frontLeft) * t) * 0.55;
    drawSpectrometer(p, place, s, random.range(-0.6, 0.6));
  }
}

}  // namespace

void drawLaboratory(QImage& image, const Fonts&) {
  QPainter p(&image);
  prepare(p);
  const QRectF all = QRectF(image.rect());
  const QRectF& back = kBackWall;
  // Far enough towards the viewer that the room's edges leave the picture.
  auto out = [](QPointF onBackWall) { return towards(onBackWall, 40); };

  // Ceiling, walls and floor.
  p.setPen(Qt::NoPen);
  p.fillRect(all, QColor(236, 236, 230));
  p.setBrush(QColor(246, 246, 242));
  p.drawPolygon(
      QPolygonF{out(back.topLeft()), out(back.topRight()), back.topRight(), back.topLeft()});
  p.setBrush(QColor(232, 236, 230));
  p.drawPolygon(
      QPolygonF{out(back.topLeft()), back.topLeft(), back.bottomLeft(), out(back.bottomLeft())});
  p.setBrush(QColor(224, 226, 220));
  p.drawPolygon(QPolygonF{back.topRight(), out(back.topRight()), out(back.bottomRight()),
                          back.bottomRight()});
  QLinearGradient floor(0, back.bottom(), 0, all.bottom());
  floor.setColorAt(0, QColor(204, 200, 190));
  floor.setColorAt(1, QColor(170, 164, 154));
  p.setBrush(floor);
  p.drawPolygon(QPolygonF{back.bottomLeft(), back.bottomRight(), out(back.bottomRight()),
                          out(back.bottomLeft())});
  p.setBrush(QColor(242, 242, 236));
  p.drawRect(back);
  p.setPen(QPen(QColor(176, 172, 162), 1));
  for (int i = -16; i <= 16; ++i) {
    const QPointF seam(back.center().x() + i * back.width() / 10, back.bottom());
    p.drawLine(seam, out(seam));
  }

  // Tall bright windows along the left wall.
  for (int i = 0; i < 5; ++i) {
    const double near = 1.3 * std::pow(1.7, i), far = near * 1.3;
    auto onWall = [&](double depth, double height) {
      return towards(QPointF(back.left(), back.top() + height * back.height()), depth);
    };
    const QPolygonF pane{onWall(near, 0.12), onWall(far, 0.12), onWall(far, 0.74),
                         onWall(near, 0.74)};
    QLinearGradient sky(pane.boundingRect().topLeft(), pane.boundingRect().bottomLeft());
    sky.setColorAt(0, QColor(196, 226, 252));
    sky.setColorAt(1, QColor(250, 252, 255));
    p.setPen(QPen(QColor(150, 150, 146), 2));
    p.setBrush(sky);
    p.drawPolygon(pane);
    p.drawLine((pane[0] + pane[1]) / 2, (pane[2] + pane[3]) / 2);
  }

  // Fluorescent lamps in three lines on the ceiling.
  for (const double depth : {1.4, 2.2, 3.5, 5.6, 9.0})
    for (int line = -1; line <= 1; ++line) {
      const double x = back.center().x() + line * 100;
      const QPointF a = towards(QPointF(x - 32, back.top() + 2), depth);
      const QPointF b = towards(QPointF(x + 32, back.top() + 6), depth);
      p.setPen(QPen(QColor(196, 196, 192), 1));
      p.setBrush(QColor(255, 255, 250));
      p.drawRect(QRectF(a, b));
    }

  // A blackboard on the back wall, below where the title banner lies.
  const QRectF board(back.left() + 70, back.top() + 92, back.width() - 140, 56);
  p.setPen(QPen(QColor(120, 90, 60), 3));
  p.setBrush(QColor(40, 70, 56));
  p.drawRect(board);
  p.setPen(QPen(QColor(230, 230, 220), 1.2));
  const QPointF focus = board.center() - QPointF(50, 0);
  p.drawEllipse(focus, 14, 14);
  p.drawLine(focus, focus + QPointF(34, -14));
  p.drawLine(focus, focus + QPointF(34, 14));
  for (int i = 0; i < 4; ++i)
    p.drawLine(board.center() + QPointF(6, -17 + 11 * i),
               board.center() + QPointF(70 - 10 * (i % 2), -17 + 11 * i));

  Random random(0x1AB);
  for (const double depth : {2.0, 2.9, 4.2, 6.2, 9.2, 13.6}) drawBenchRow(p, depth, random);
}

// The font script collects the shipped font's characters from the .cpp files, this one
// among them.
std::string_view bannerTitle() { return "分光计的调节和使用"; }

void drawBanner(QImage& image, const Fonts& fonts) {
  QPainter p(&image);
  prepare(p);
  const QRectF r = QRectF(image.rect());
  p.fillRect(r, Qt::white);

  QFont font(fonts.song);
  font.setPixelSize(static_cast<int>(r.height() * 0.72));
  font.setBold(true);
  QPainterPath text;
  const std::string_view utf8 = bannerTitle();
  const QString title = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  text.addText(0, 0, font, title);
  // Fit the title into the banner with a margin, then centre it.
  const QRectF box = text.boundingRect();
  const double scale = std::min((r.width() - 16) / box.width(), (r.height() - 8) / box.height());
  QTransform fit;
  fit.translate(r.center().x(), r.center().y());
  fit.scale(scale, scale);
  fit.translate(-box.center().x(), -box.center().y());
  text = fit.map(text);

  softShadow(p, text, QPointF(2, 2), 1.2, 0.35);
  QLinearGradient colours(text.boundingRect().topLeft(), text.boundingRect().topRight());
  colours.setColorAt(0.0, QColor(210, 20, 40));
  colours.setColorAt(0.35, QColor(236, 120, 20));
  colours.setColorAt(0.65, QColor(40, 150, 60));
  colours.setColorAt(1.0, QColor(30, 60, 200));
  p.setPen(QPen(QColor(60, 20, 40, 140), 0.8));
  p.setBrush(colours);
  p.drawPath(text);
}

}  // namespace artgen
