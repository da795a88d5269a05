#include "app/painter.h"

#include <algorithm>
#include <cmath>

#include "scene/pictures.h"

namespace app {

using forms::kTwipsPerPixel;

QColor toQColor(forms::Colour c) {
  return QColor(forms::red(c), forms::green(c), forms::blue(c));
}

QRect toPixels(const forms::Rect& r) {
  return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
               r.height / kTwipsPerPixel);
}

QFont toQFont(const forms::Font& font, const forms::Font& windowFont) {
  const forms::Font& f = font.family.empty() ? windowFont : font;
  QFont q(QString::fromUtf8(f.family.data(), qsizetype(f.family.size())));
  // Sizes in points at 96 dots per inch, whatever the screen reports.
  q.setPixelSize(int(std::lround(f.points * 96.0 / 72.0)));
  q.setBold(f.bold);
  return q;
}

QString captionText(const std::string& caption) {
  return QString::fromStdString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

namespace {

void paintLabel(QPainter& p, const forms::Label& label, const forms::Font& windowFont) {
  if (label.Caption.empty()) return;  // a hotspot: nothing to draw
  p.setFont(toQFont(label.font, windowFont));
  p.setPen(toQColor(label.foreColour));
  p.drawText(toPixels(label.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             captionText(label.Caption));
}

void paintImage(QPainter& p, const forms::Image& image, const PictureBook& pictures) {
  const QPixmap& pixmap = pictures.picture(image.picture);
  const QRect r = toPixels(image.rect);
  if (image.stretch)
    p.drawPixmap(r, pixmap);
  else
    p.drawPixmap(r.topLeft(), pixmap);
}

void paintLine(QPainter& p, const forms::Line& line) {
  QPen pen(toQColor(line.colour));
  pen.setWidth(line.BorderWidth);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setRenderHint(QPainter::Antialiasing, false);
  const double s = kTwipsPerPixel;
  p.drawLine(QPointF(line.X1 / s, line.Y1 / s), QPointF(line.X2 / s, line.Y2 / s));
}

void paintShape(QPainter& p, const forms::Shape& shape) {
  p.setPen(QPen(toQColor(shape.outlineColour), 1));
  p.setBrush(toQColor(shape.fillColour));
  const QRect r = toPixels(shape.drawnRect());
  if (shape.shape == forms::ShapeKind::Circle) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setRenderHint(QPainter::Antialiasing, false);
  } else {
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QRect paintedRect(const forms::Control& c) {
  switch (c.kind()) {
    case forms::Kind::Label: {
      const auto& label = static_cast<const forms::Label&>(c);
      // Text is clipped to the label's rectangle.
      return label.Caption.empty() ? QRect() : toPixels(label.rect);
    }
    case forms::Kind::Image: {
      const auto& image = static_cast<const forms::Image&>(c);
      const QRect r = toPixels(image.rect);
      if (image.stretch) return r;
      // At natural size the picture may reach beyond the control's rectangle.
      const scene::Picture& picture = scene::picture(image.picture);
      return QRect(r.topLeft(), QSize(picture.width, picture.height));
    }
    case forms::Kind::Line: {
      const auto& line = static_cast<const forms::Line&>(c);
      const double s = kTwipsPerPixel;
      const int pad = std::max<int>(line.BorderWidth, 1) + 2;  // the pen's width and rounding
      const int left = int(std::floor(std::min(line.X1, line.X2) / s));
      const int top = int(std::floor(std::min(line.Y1, line.Y2) / s));
      const int right = int(std::ceil(std::max(line.X1, line.X2) / s));
      const int bottom = int(std::ceil(std::max(line.Y1, line.Y2) / s));
      return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-pad, -pad, pad, pad);
    }
    case forms::Kind::Shape:
      // The outline's antialiasing spills a pixel.
      return toPixels(static_cast<const forms::Shape&>(c).drawnRect()).adjusted(-2, -2, 2, 2);
  }
  return {};
}

void paintWindow(QPainter& p, const forms::Window& window, const PictureBook& pictures,
                 QSize size, const QRegion& exposed) {
  const forms::WindowLayout& layout = window.layout();
  p.fillRect(QRect(QPoint(0, 0), size), toQColor(layout.backColour));
  p.drawPixmap(0, 0, pictures.picture(layout.background));  // natural size, never tiled
  const auto& controls = window.controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const forms::Control& c = **it;
    if (!c.Visible) continue;
    if (!exposed.isEmpty() && !exposed.intersects(paintedRect(c))) continue;
    switch (c.kind()) {
      case forms::Kind::Label:
        paintLabel(p, static_cast<const forms::Label&>(c), layout.font);
        break;
      case forms::Kind::Image:
        paintImage(p, static_cast<const forms::Image&>(c), pictures);
        break;
      case forms::Kind::Line:
        paintLine(p, static_cast<const forms::Line&>(c));
        break;
      case forms::Kind::Shape:
        paintShape(p, static_cast<const forms::Shape&>(c));
        break;
    }
  }
}

}  // namespace app
