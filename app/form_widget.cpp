#include "app/form_widget.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/painter.h"

namespace app {

namespace {

using forms::kTwipsPerPixel;

int buttonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= forms::kLeftButton;
  if (buttons & Qt::RightButton) mask |= forms::kRightButton;
  if (buttons & Qt::MiddleButton) mask |= forms::kMiddleButton;
  return mask;
}

int shiftMask(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

FormWidget::FormWidget(forms::Window& window, const PictureBook& pictures,
                       const ZoomSetting& zoom)
    : window_(window),
      pictures_(pictures),
      zoom_(zoom),
      tracker_(window),
      cursor_(window.layout().cursor) {
  const std::string_view caption = window.layout().caption;
  setWindowTitle(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(window.width() / kTwipsPerPixel, window.height() / kTwipsPerPixel);
  fit();
}

QSizeF FormWidget::designSize() const {
  const forms::WindowLayout& layout = window_.layout();
  return QSizeF(layout.designWidth, layout.designHeight) / kTwipsPerPixel;
}

void FormWidget::fit() {
  viewport_ = zoom_.viewport(QSizeF(size()), designSize());
  setCursor(pictures_.cursor(cursor_, viewport_.zoom, devicePixelRatioF()));
}

void FormWidget::resizeEvent(QResizeEvent*) {
  fit();
  update();
}

bool FormWidget::event(QEvent* e) {
  // Moved to a screen of another density: cursors and pictures follow it.
  if (e->type() == QEvent::ScreenChangeInternal) {
    fit();
    update();
  }
  return QWidget::event(e);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    paintList(painter, window_.draw(), pictures_, Surface{viewport_, size(), devicePixelRatioF()},
              event->region());
  }
  tracker_.painted(event->region(), size());
  // The first window is up: the other pictures can be decoded while the student looks.
  pictures_.decodeRestSoon(pictureScale(viewport_.zoom, devicePixelRatioF()));
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
  route(e, &forms::Window::mouseDown, e->button());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
  route(e, &forms::Window::mouseUp, e->button());
}

void FormWidget::mouseMoveEvent(QMouseEvent* e) {
  route(e, &forms::Window::mouseMove, e->buttons());
}

void FormWidget::route(QMouseEvent* e, MouseInput input, Qt::MouseButtons buttons) {
  const QPointF p = e->position();
  (window_.*input)(viewport_.twipsX(p.x()), viewport_.twipsY(p.y()), buttonMask(buttons),
                   shiftMask(e->modifiers()));
  afterEvent(p);
}

void FormWidget::closeEvent(QCloseEvent* e) {
  // The model decides: unloading runs the window's unload handler, and the runtime
  // hides the widget and ends the program once no window is left.
  e->ignore();
  window_.Unload();
}

void FormWidget::setCursorFor(forms::Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  setCursor(pictures_.cursor(cursor, viewport_.zoom, devicePixelRatioF()));
}

void FormWidget::afterEvent(QPointF pixel) {
  // The handler may have shown or hidden the control under the pointer.
  setCursorFor(window_.cursorAt(viewport_.twipsX(pixel.x()), viewport_.twipsY(pixel.y())));
  // Only where a control now looks different; most moves of the pointer change nothing.
  const QRegion changed = tracker_.changes(size(), viewport_);
  if (!changed.isEmpty()) update(changed);
}

}  // namespace app
