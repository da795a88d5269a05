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
  // Sampled at every device pixel, in actual-size pixels: the finer picture is the same
  // paper seen closer.
  const double s = scaleOf(image);
  // Rows and columns run over device pixels, but dividing by s gives actual-size coordinates, so
  // each noise feature stays the same physical size at any scale.
  for (int py = 0; py < image.height(); ++py) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
    const double y = py / s;
    for (int px = 0; px < image.width(); ++px) {
      const double x = px / s;
      // The three terms are centred on 0 around 1. Their amplitudes sum to 0.08, so if valueNoise
      // stays within 0..1 the shade stays within 0.96..1.04.
      const double shade = 1 + 0.035 * (valueNoise(x, y, 90, 1) - 0.5) +
                           0.025 * (valueNoise(x, y, 14, 2) - 0.5) +
                           0.02 * (valueNoise(x, y, 2.5, 3) - 0.5);
      // The clamp keeps a channel at 255 when a shade above 1 would push a bright paper channel
      // past it.
      auto channel = [shade](int c) { return std::clamp(static_cast<int>(c * shade), 0, 255); };
      line[px] = qRgb(channel(qRed(kBenchPaper)), channel(qGreen(kBenchPaper)),
                      channel(qBlue(kBenchPaper)));
    }
  }
  // The painter opens only after the scanline loop has finished, so the fibres are drawn over the
  // finished paper.
  QPainter p(&image);
  prepare(p);
  Random random(0xBE7C);
  for (int i = 0; i < 900; ++i) {
    // Fibres are placed in area(image) coordinates, not in device pixels like the noise.
    const QPointF a(random.range(0, area(image).width()), random.range(0, area(image).height()));
    // A fibre has no head, so angles from 0 to pi already cover every direction.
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

void letter(QPainter& p, const QRectF& r, std::string_view utf8, const Fonts& fonts) {
  QFont font(fonts.song);
  font.setPixelSize(static_cast<int>(r.height() * 0.72));
  font.setBold(true);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  // Fit the text into the rectangle with a margin, then centre it.
  const QRectF box = text.boundingRect();
  // For r 300×54 and box 200×40, the scale is min(284/200, 46/40) = 1.15, so the height sets it.
  const double scale = std::min((r.width() - 16) / box.width(), (r.height() - 8) / box.height());
  QTransform fit;
  fit.translate(r.center().x(), r.center().y());
  fit.scale(scale, scale);
  // The steps apply last to first: the box centre moves to the origin, is scaled, then moves to
  // r's centre.
  fit.translate(-box.center().x(), -box.center().y());
  text = fit.map(text);

  // The shadow offset grows with the rectangle: a height of 54 gives (2, 2).
  softShadow(p, text, QPointF(2, 2) * (r.height() / 54), 1.2, 0.35);
  QLinearGradient colours(text.boundingRect().topLeft(), text.boundingRect().topRight());
  colours.setColorAt(0.0, QColor(210, 20, 40));
  colours.setColorAt(0.35, QColor(236, 120, 20));
  colours.setColorAt(0.65, QColor(40, 150, 60));
  colours.setColorAt(1.0, QColor(30, 60, 200));
  p.setPen(QPen(QColor(60, 20, 40, 140), 0.8));
  p.setBrush(colours);
  p.drawPath(text);
}

void drawBanner(QImage& image, const Fonts& fonts, std::string_view name) {
  QPainter p(&image);
  prepare(p);
  const QRectF r = area(image);
  // The white fill gives the letter an opaque ground.
  p.fillRect(r, Qt::white);
  letter(p, r, name, fonts);
}

}  // namespace artgen
