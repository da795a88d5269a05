#include "app/painter.h"

#include <QLinearGradient>
#include <cmath>

#include "app/qt_text.h"

namespace app {

using forms::kTwipsPerPixel;

QColor toQColor(forms::Colour c) {
  return QColor(forms::red(c), forms::green(c), forms::blue(c));
}

QRect toPixels(const forms::Rect& r) {
  return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
               r.height / kTwipsPerPixel);
}

QFont toQFont(const forms::Font& f) {
  QFont q(qstr(f.family));
  // Sizes in points at 96 dots per inch, whatever the screen reports.
  q.setPixelSize(int(std::lround(f.points * 96.0 / 72.0)));
  q.setBold(f.bold);
  return q;
}

QRect pixelsReached(const forms::Item& item) {
  const forms::Rect r = forms::reach(item);
  const double s = kTwipsPerPixel;
  const int left = int(std::floor(r.left / s)), top = int(std::floor(r.top / s));
  const int right = int(std::ceil((r.left + r.width) / s));
  const int bottom = int(std::ceil((r.top + r.height) / s));
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

// One drawing step for each kind of item.
struct Executor {
  QPainter& p;
  const PictureBook& pictures;

  void operator()(const forms::ImageItem& image) const {
    const QPixmap& pixmap = pictures.picture(image.picture);
    const QRect r = toPixels(image.rect);
    if (image.stretch)
      p.drawPixmap(r, pixmap);
    else
      p.drawPixmap(r.topLeft(), pixmap);
  }

  void operator()(const forms::LineItem& line) const {
    QPen pen(toQColor(line.colour));
    pen.setWidth(line.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double s = kTwipsPerPixel;
    p.drawLine(QPointF(line.x1 / s, line.y1 / s), QPointF(line.x2 / s, line.y2 / s));
  }

  void operator()(const forms::ShapeItem& shape) const {
    p.setPen(QPen(toQColor(shape.border), 1));
    p.setBrush(toQColor(shape.fill));
    const QRect r = toPixels(shape.rect);
    if (shape.shape == forms::ShapeKind::Circle) {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
      p.setRenderHint(QPainter::Antialiasing, false);
    } else {
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setBrush(Qt::NoBrush);
  }

  void operator()(const forms::GradientItem& fill) const {
    const double s = kTwipsPerPixel;
    QLinearGradient gradient(QPointF(fill.x1 / s, fill.y1 / s), QPointF(fill.x2 / s, fill.y2 / s));
    gradient.setColorAt(0, toQColor(fill.from));
    gradient.setColorAt(1, toQColor(fill.to));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(fill.rect.left / s, fill.rect.top / s, fill.rect.width / s,
                   fill.rect.height / s);
    if (fill.shape == forms::ShapeKind::Circle)
      p.drawEllipse(r);
    else
      p.drawRect(r);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
  }

  void operator()(const forms::TextItem& text) const {
    p.setFont(toQFont(text.font));
    p.setPen(toQColor(text.colour));
    p.drawText(toPixels(text.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               qstr(text.text));
  }
};

}  // namespace

void paintList(QPainter& p, const forms::DisplayList& list, const PictureBook& pictures,
               QSize size, const QRegion& exposed) {
  p.fillRect(QRect(QPoint(0, 0), size), toQColor(list.backColour));
  const Executor execute{p, pictures};
  for (const forms::DrawItem& d : list.items) {
    if (!exposed.isEmpty() && d.owner != forms::kWindowItem &&
        !exposed.intersects(pixelsReached(d.item)))
      continue;
    std::visit(execute, d.item);
  }
}

void paintWindow(QPainter& p, const forms::Window& window, const PictureBook& pictures,
                 QSize size, const QRegion& exposed) {
  paintList(p, window.draw(), pictures, size, exposed);
}

}  // namespace app
