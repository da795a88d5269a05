// The three cursors, 32 x 32 with alpha. Black outlines keep them readable on the pale
// bench, the dark telescope and the red cloth alike. Each hot spot pixel lies on the
// outline where the cursor "touches": the raised fingertip, the closed fingertips and
// the middle of the pupil.
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <optional>

#include "art.h"
#include "scene/pictures.h"

namespace artgen {

namespace {

const QColor kGlove(255, 255, 255);
const QColor kCrease(110, 110, 120);
const QColor kCuff(40, 84, 210);

// The middle of a cursor's hot spot pixel.
QPointF hotSpot(forms::Cursor cursor) {
  for (const scene::CursorPicture& c : scene::cursors())
    if (c.cursor == cursor) return {c.hotX + 0.5, c.hotY + 0.5};
  return {};
}

// A finger or thumb: a stroke with round ends from `from` to `to`, bent at `knuckle`.
QPainterPath limb(QPointF from, QPointF to, double width, std::optional<QPointF> knuckle = {}) {
  QPainterPath line(from);
  if (knuckle) line.lineTo(*knuckle);
  line.lineTo(to);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line).simplified();
}

void outlined(QPainter& p, const QPainterPath& shape, const QBrush& fill) {
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(fill);
  p.drawPath(shape);
}

void cuff(QPainter& p, const QRectF& band) {
  QLinearGradient shade(band.topLeft(), band.bottomLeft());
  shade.setColorAt(0, kCuff.lighter(130));
  shade.setColorAt(1, kCuff.darker(130));
  outlined(
      p,
      [&] {
        QPainterPath b;
        b.addRoundedRect(band, 1.5, 1.5);
        return b;
      }(),
      shade);
}

}  // namespace

void drawPointingHand(QImage& image) {
  QPainter p(&image);
  prepare(p);
  // The raised index finger is centred on the hot spot and its tip's outline runs
  // through it.
  const QPointF tip = hotSpot(forms::Cursor::PointingHand);
  constexpr double kFinger = 6;
  QPainterPath hand = limb(tip + QPointF(0, kFinger / 2), tip + QPointF(0, 14), kFinger);
  auto add = [&hand](const QRectF& r, double round) {
    QPainterPath part;
    part.addRoundedRect(r, round, round);
    hand = hand.united(part);
  };
  add(QRectF(tip.x() + 3, 10.5, 4.5, 9), 2.2);  // the folded fingers' knuckles
  add(QRectF(tip.x() + 7, 11.5, 4, 8.5), 2);
  add(QRectF(tip.x() + 10.5, 12.5, 3.5, 8), 1.8);
  add(QRectF(tip.x() - 4, 13.5, 18, 13), 4);                                            // palm
  hand = hand.united(limb(QPointF(tip.x() - 3, 21), QPointF(tip.x() - 6.5, 16.5), 5));  // thumb
  outlined(p, hand, kGlove);

  p.setPen(QPen(kCrease, 0.9));
  for (const double x : {tip.x() + 7, tip.x() + 10.5}) p.drawLine(QPointF(x, 13), QPointF(x, 18.5));
  p.drawLine(QPointF(tip.x() + 3, 15), QPointF(tip.x() + 3, 19));
  p.drawLine(QPointF(tip.x() - 3.5, 18.5), QPointF(tip.x() - 1, 22.5));
  cuff(p, QRectF(tip.x() - 4, 25.5, 18, 6));
}

void drawPinchingHand(QImage& image) {
  QPainter p(&image);
  prepare(p);
  // Seen from the side, fingers to the left: forefinger and thumb reach out from the hand
  // and close on the hot spot, leaving an open space between them where the knob would
  // be held. That space is what tells a pinch from a fist.
  const QPointF tips = hotSpot(forms::Cursor::PinchingHand);
  const QPointF meet = tips + QPointF(2.2, 0);
  QLinearGradient shade(0, 6, 0, 26);  // lit from above, like everything on the bench
  shade.setColorAt(0, kGlove);
  shade.setColorAt(1, QColor(214, 218, 228));

  QPainterPath back;  // the back of the hand, the other fingers folded away behind it
  back.addRoundedRect(QRectF(14.5, 7.5, 12.5, 16.5), 5.5, 5.5);
  outlined(p, back, shade);
  outlined(p, limb(QPointF(18, 10), meet + QPointF(0.3, -1.6), 4.6, QPointF(9.5, 7.5)),
           shade);  // forefinger, arched over the knob
  outlined(p, limb(QPointF(19, 21.5), meet + QPointF(0.3, 1.7), 5, QPointF(11, 23)),
           shade);  // thumb
  p.setPen(QPen(kCrease, 0.9));
  p.drawLine(QPointF(20, 12.5), QPointF(24, 12));  // knuckles on the back of the hand
  p.drawLine(QPointF(20.5, 17), QPointF(24.5, 17));
  p.drawArc(QRectF(tips.x() + 1.5, tips.y() - 4.2, 3, 2.6), 90 * 16, 120 * 16);  // nails
  p.drawArc(QRectF(tips.x() + 1.5, tips.y() + 1.6, 3, 2.6), 150 * 16, 120 * 16);
  cuff(p, QRectF(25.5, 7, 6, 18));
}

void drawEye(QImage& image) {
  QPainter p(&image);
  prepare(p);
  const QPointF c = hotSpot(forms::Cursor::Eye);

  QPainterPath eye(c + QPointF(-13.5, 0));
  eye.quadTo(c + QPointF(0, -12), c + QPointF(13.5, 0));
  eye.quadTo(c + QPointF(0, 11), c + QPointF(-13.5, 0));
  outlined(p, eye, Qt::white);

  p.save();
  p.setClipPath(eye);
  QRadialGradient iris(c, 5.5);
  iris.setColorAt(0, QColor(60, 100, 200));
  iris.setColorAt(1, QColor(10, 24, 100));
  p.setPen(QPen(QColor(0, 0, 40), 0.8));
  p.setBrush(iris);
  p.drawEllipse(c, 5.5, 5.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(c, 2.3, 2.3);
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(-2.2, -2.2), 1.2, 1.2);
  p.restore();
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(eye);

  // The arched brow, dark with a black edge so it reads on dark ground too.
  QPainterPath brow(c + QPointF(-12, -8));
  brow.quadTo(c + QPointF(0, -19), c + QPointF(12, -8));
  p.setPen(QPen(Qt::black, 3.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(brow);
  p.setPen(QPen(QColor(90, 60, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(brow);
}

}  // namespace artgen
