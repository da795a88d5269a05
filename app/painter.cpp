#include "app/painter.h"

#include <QLinearGradient>
#include <cmath>

#include "app/qt_text.h"

namespace app {

using forms::kTwipsPerPixel;

QColor toQColor(forms::Colour c) {
  return QColor(forms::red(c), forms::green(c), forms::blue(c));
}

QFont toQFont(const forms::Font& f, double zoom) {
  // Named by the face a family stands for ("宋体" for the bundled Song): the toolkit finds
  // the face at once instead of first asking fontconfig for every face it could fall back
  // on, and draws with the same face.
  QFont q(QFont::substitute(qstr(f.family)));
  q.setPixelSize(int(forms::Device(forms::Viewport{zoom, 0, 0}).em(f)));
  q.setBold(f.bold);
  return q;
}

QRectF onSurface(const forms::Rect& r, const Surface& s) {
  const forms::DeviceRect b = s.device().box(r);
  return QRectF(b.x / s.density, b.y / s.density, b.width / s.density, b.height / s.density);
}

QRect logical(const forms::DeviceRect& r, double density) {
  const int left = int(std::floor(r.x / density)), top = int(std::floor(r.y / density));
  return QRect(left, top, int(std::ceil(r.right() / density)) - left,
               int(std::ceil(r.bottom() / density)) - top);
}

namespace {

// One drawing step for each kind of item.
struct Executor {
  QPainter& p;
  const PictureBook& pictures;
  const Surface& s;
  forms::Device device = s.device();
  int scale = pictureScale(s.view.zoom, s.density);

  // The picture over the target; with a part (in actual-size pixels from the top left of
  // a picture drawn at natural size), only so much of it, the rest being out of sight.
  void drawPicture(std::string_view key, QRectF target, QSize part = {}) const {
    const QPixmap& pixmap = pictures.picture(key, scale, part);
    if (pixmap.isNull()) return;
    if (part.isValid()) {
      // What was decoded, at the picture's natural size.
      const QSizeF decoded = QSizeF(pixmap.size()) / scale;
      target.setSize(QSizeF(decoded.width() * s.view.zoom, decoded.height() * s.view.zoom));
    }
    if (target.size() * s.density == QSizeF(pixmap.size()) && s.density == scale)
      p.drawPixmap(target.topLeft(), pixmap);  // pixel for pixel
    else
      p.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
  }

  void operator()(const forms::ImageItem& image) const {
    drawPicture(image.picture, onSurface(image.rect, s));
  }

  // Turned about its pivot, smoothed, from the picture drawn at the scale the screen needs.
  void operator()(const forms::TurnedImageItem& image) const {
    const forms::Viewport& v = s.view;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF pivot(v.pixelX(image.pivotX), v.pixelY(image.pivotY));
    p.translate(pivot);
    p.rotate(image.degrees);
    p.translate(-pivot);
    const QPixmap& pixmap = pictures.picture(image.picture, scale);
    if (!pixmap.isNull()) p.drawPixmap(onSurface(image.rect, s), pixmap, QRectF(pixmap.rect()));
    p.restore();
  }

  void operator()(const forms::LineItem& line) const {
    QPen pen(toQColor(line.colour));
    pen.setWidthF(device.penWidth(line.width) / s.density);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    const forms::Viewport& v = s.view;
    p.drawLine(QPointF(v.pixelX(line.x1), v.pixelY(line.y1)),
               QPointF(v.pixelX(line.x2), v.pixelY(line.y2)));
  }

  void operator()(const forms::ShapeItem& shape) const {
    const double border = device.penWidth(1) / s.density;
    p.setPen(QPen(toQColor(shape.border), border));
    p.setBrush(toQColor(shape.fill));
    const QRectF r = onSurface(shape.rect, s);
    if (shape.shape == forms::ShapeKind::Circle) {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawEllipse(r.adjusted(border / 2, border / 2, -border / 2, -border / 2));
      p.setRenderHint(QPainter::Antialiasing, false);
    } else {
      const double pixel = 1 / s.density;
      p.drawRect(r.adjusted(0, 0, -pixel, -pixel));
    }
    p.setBrush(Qt::NoBrush);
  }

  // A smooth-edged fill with a linear gradient, through the viewport like every item.
  void operator()(const forms::GradientItem& fill) const {
    const forms::Viewport& v = s.view;
    QLinearGradient gradient(QPointF(v.pixelX(fill.x1), v.pixelY(fill.y1)),
                             QPointF(v.pixelX(fill.x2), v.pixelY(fill.y2)));
    gradient.setColorAt(0, toQColor(fill.from));
    gradient.setColorAt(1, toQColor(fill.to));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(v.pixelX(fill.rect.left), v.pixelY(fill.rect.top),
                   fill.rect.width / double(kTwipsPerPixel) * v.zoom,
                   fill.rect.height / double(kTwipsPerPixel) * v.zoom);
    if (fill.shape == forms::ShapeKind::Circle)
      p.drawEllipse(r);
    else
      p.drawRect(r);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
  }

  // The lines the core laid out, each from the left of the box at its baseline.
  // A halo first: the text in its colour, a whole device pixel or more off in each of the
  // eight directions.
  void operator()(const forms::TextItem& text) const {
    p.setFont(toQFont(text.font, s.view.zoom));
    if (text.halo) {
      const double off = forms::haloOffset(s.view.zoom * s.density) / s.density;
      p.setPen(toQColor(*text.halo));
      for (const int dx : {-1, 0, 1})
        for (const int dy : {-1, 0, 1})
          if (dx != 0 || dy != 0) drawLines(text, dx * off, dy * off);
    }
    p.setPen(toQColor(text.colour));
    drawLines(text, 0, 0);
  }
  void drawLines(const forms::TextItem& text, double dx, double dy) const {
    const double left = device.edgeX(text.rect.left) / s.density + dx;
    for (std::size_t i = 0; i < text.lines.size(); ++i)
      if (!text.lines[i].text.empty())
        p.drawText(QPointF(left, device.baseline(text, int(i)) / s.density + dy),
                   qstr(text.lines[i].text));
  }
};

// The background picture continued beyond the design area, mirrored at each edge; false
// if there is no room beyond it.
bool paintPaper(QPainter& p, const Executor& execute, const forms::ImageItem& background) {
  const forms::DeviceRect room{0, 0, int(std::ceil(execute.s.size.width() * execute.s.density)),
                               int(std::ceil(execute.s.size.height() * execute.s.density))};
  const forms::DeviceRect picture = execute.device.box(background.rect);
  if (picture.contains(room)) return false;
  const double d = execute.s.density;
  for (const forms::PaperTile& tile : forms::paperTiles(picture, room)) {
    p.save();
    p.translate((tile.rect.x + (tile.mirroredX ? tile.rect.width : 0)) / d,
                (tile.rect.y + (tile.mirroredY ? tile.rect.height : 0)) / d);
    p.scale(tile.mirroredX ? -1 : 1, tile.mirroredY ? -1 : 1);
    execute.drawPicture(background.picture,
                        QRectF(0, 0, tile.rect.width / d, tile.rect.height / d));
    p.restore();
  }
  return true;
}

}  // namespace

void paintList(QPainter& p, const forms::DisplayList& list, const PictureBook& pictures,
               const Surface& surface, const QRegion& exposed) {
  p.fillRect(QRect(QPoint(0, 0), surface.size), toQColor(list.backColour));
  const Executor execute{p, pictures, surface};
  // Pictures drawn at another size than their own are resampled smoothly.
  p.setRenderHint(QPainter::SmoothPixmapTransform,
                  surface.view.zoom * surface.density != execute.scale);
  // Of the window's background, only what lies in the design area is ever seen, unless it
  // continues into margins.
  const QSize design(list.designWidth / kTwipsPerPixel, list.designHeight / kTwipsPerPixel);
  for (const forms::DrawItem& d : list.items) {
    if (d.owner == forms::kWindowItem) {
      if (const auto* background = std::get_if<forms::ImageItem>(&d.item)) {
        if (paintPaper(p, execute, *background)) continue;
        execute.drawPicture(background->picture, onSurface(background->rect, surface), design);
        continue;
      }
    } else if (!exposed.isEmpty() &&
               !exposed.intersects(logical(execute.device.reach(d.item), surface.density))) {
      continue;
    }
    std::visit(execute, d.item);
  }
}

void paintWindow(QPainter& p, const forms::Window& window, const PictureBook& pictures,
                 QSize size) {
  paintList(p, window.draw(), pictures, Surface{{}, size, 1});
}

}  // namespace app
