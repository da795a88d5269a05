#include "app/painter.h"

#include <QLinearGradient>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "app/qt_text.h"

namespace app {

using forms::kTwipsPerPixel;

QColor toQColor(forms::Colour c) {
  return QColor(forms::red(c), forms::green(c), forms::blue(c));
}

QFont toQFont(const forms::Font& f, double zoom) {
  QFont q(qstr(f.family));
  // Sizes in points at 96 dots per inch, whatever the screen reports.
  q.setPixelSize(std::max(1, int(std::lround(f.points * 96.0 / 72.0 * zoom))));
  q.setBold(f.bold);
  return q;
}

namespace {

double snapped(double logical, double density) { return std::round(logical * density) / density; }

// A width of whole device pixels, at least one.
double deviceWidth(double logical, double density) {
  return std::max(1.0, std::round(logical * density)) / density;
}

}  // namespace

QRectF onSurface(const forms::Rect& r, const Surface& s) {
  // Through whole pixels of the design first, as the controls were laid out.
  const int x = r.left / kTwipsPerPixel, y = r.top / kTwipsPerPixel;
  const int w = r.width / kTwipsPerPixel, h = r.height / kTwipsPerPixel;
  const forms::Viewport& v = s.view;
  const double left = snapped(v.left + x * v.zoom, s.density);
  const double top = snapped(v.top + y * v.zoom, s.density);
  const double right = snapped(v.left + (x + w) * v.zoom, s.density);
  const double bottom = snapped(v.top + (y + h) * v.zoom, s.density);
  return QRectF(left, top, right - left, bottom - top);
}

QRect pixelsReached(const forms::Item& item, const forms::Viewport& v) {
  const forms::Rect r = forms::reach(item);
  const int left = int(std::floor(v.pixelX(r.left))) - 1;
  const int top = int(std::floor(v.pixelY(r.top))) - 1;
  const int right = int(std::ceil(v.pixelX(r.left + r.width))) + 1;
  const int bottom = int(std::ceil(v.pixelY(r.top + r.height))) + 1;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

// One drawing step for each kind of item.
struct Executor {
  QPainter& p;
  const PictureBook& pictures;
  const Surface& s;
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
    pen.setWidthF(deviceWidth(line.width * s.view.zoom, s.density));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    const forms::Viewport& v = s.view;
    p.drawLine(QPointF(v.pixelX(line.x1), v.pixelY(line.y1)),
               QPointF(v.pixelX(line.x2), v.pixelY(line.y2)));
  }

  void operator()(const forms::ShapeItem& shape) const {
    const double border = deviceWidth(s.view.zoom, s.density);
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

  // Lines an em apart from the top of the box, wrapped at its width, never clipped.
  void operator()(const forms::TextItem& text) const {
    const QFont font = toQFont(text.font, s.view.zoom);
    const QRectF box = onSurface(text.rect, s);
    const double em = font.pixelSize();
    p.setPen(toQColor(text.colour));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double top = box.top();
    for (const QString& paragraph : qstr(text.text).split(QLatin1Char('\n'))) {
      QTextLayout layout(paragraph, font);
      layout.setTextOption(option);
      layout.beginLayout();
      int lines = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        const double baseline = top + em * forms::kBaselineInEm;
        // Down to a whole device pixel, never up: ink stays below the box's top.
        const double lineTop = std::ceil((baseline - line.ascent()) * s.density) / s.density;
        line.setPosition(QPointF(0, lineTop - box.top()));
        top += em;
        ++lines;
      }
      layout.endLayout();
      layout.draw(&p, box.topLeft());
      if (lines == 0) top += em;  // an empty paragraph still takes its line
    }
  }
};

// The background picture continued beyond the design area, mirrored at each edge; false
// if there is no room beyond it.
bool paintPaper(QPainter& p, const Executor& execute, const forms::ImageItem& background) {
  const QRectF tile = onSurface(background.rect, execute.s);
  const QSizeF room = execute.s.size;
  if (tile.isEmpty() || tile.contains(QRectF(QPointF(0, 0), room))) return false;
  const int firstX = int(std::floor(-tile.left() / tile.width()));
  const int firstY = int(std::floor(-tile.top() / tile.height()));
  for (int j = firstY; tile.top() + j * tile.height() < room.height(); ++j)
    for (int i = firstX; tile.left() + i * tile.width() < room.width(); ++i) {
      p.save();
      p.translate(tile.left() + (i + (i & 1)) * tile.width(),
                  tile.top() + (j + (j & 1)) * tile.height());
      p.scale(i & 1 ? -1 : 1, j & 1 ? -1 : 1);
      execute.drawPicture(background.picture, QRectF(QPointF(0, 0), tile.size()));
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
    } else if (!exposed.isEmpty() && !exposed.intersects(pixelsReached(d.item, surface.view))) {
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
