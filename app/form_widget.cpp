#include "app/form_widget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <optional>
#include <utility>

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

// The window's name for a key, if it takes it.
std::optional<forms::Key> windowKey(const QKeyEvent& e) {
  const bool control = e.modifiers() & Qt::ControlModifier;
  if (control) return e.key() == Qt::Key_Q ? std::optional(forms::Key::Quit) : std::nullopt;
  switch (e.key()) {
    case Qt::Key_Tab:
      return e.modifiers() & Qt::ShiftModifier ? forms::Key::BackTab : forms::Key::Tab;
    case Qt::Key_Backtab:
      return forms::Key::BackTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return forms::Key::Enter;
    case Qt::Key_Left:
      return forms::Key::Left;
    case Qt::Key_Right:
      return forms::Key::Right;
    case Qt::Key_F1:
      return forms::Key::Help;
    default:
      return std::nullopt;
  }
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
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Its cursor is set with its size, which a window always gets before it first shows.
  resize(window.width() / kTwipsPerPixel, window.height() / kTwipsPerPixel);
}

forms::Viewport FormWidget::viewport() const {
  return zoom_.viewport(QSizeF(size()), app::designSize(window_.layout()));
}

void FormWidget::resizeEvent(QResizeEvent*) {
  // A new zoom: the cursor grows or shrinks with the bench.
  setCursor(pictures_.cursor(cursor_, viewport().zoom, devicePixelRatioF()));
  update();
}

bool FormWidget::event(QEvent* e) {
  // Moved to a screen of another density: cursors and pictures follow it.
  if (e->type() == QEvent::ScreenChangeInternal) {
    setCursor(pictures_.cursor(cursor_, viewport().zoom, devicePixelRatioF()));
    update();
  }
  return QWidget::event(e);
}

void FormWidget::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    paintList(painter, window_.draw(), pictures_, Surface{viewport(), size(), devicePixelRatioF()},
              event->region());
  }
  tracker_.painted(event->region(), size());
  if (firstPainted_) std::exchange(firstPainted_, nullptr)(pictureScale());
}

int FormWidget::pictureScale() const {
  return app::pictureScale(viewport().zoom, devicePixelRatioF());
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

void FormWidget::wheelEvent(QWheelEvent* e) {
  // A notch is 120 eighths of a degree; a fine wheel's smaller steps add up to notches.
  wheelEighths_ += e->angleDelta().y();
  const int notches = wheelEighths_ / 120;
  wheelEighths_ -= notches * 120;
  const QPointF p = e->position();
  if (notches != 0) {
    const forms::Viewport view = viewport();
    window_.wheel(view.twipsX(p.x()), view.twipsY(p.y()), notches);
  }
  afterEvent(p);
}

void FormWidget::route(QMouseEvent* e, MouseInput input, Qt::MouseButtons buttons) {
  const QPointF p = e->position();
  const forms::Viewport view = viewport();
  (window_.*input)(view.twipsX(p.x()), view.twipsY(p.y()), buttonMask(buttons),
                   shiftMask(e->modifiers()));
  afterEvent(p);
}

std::optional<std::pair<char, int>> chordOf(const QKeyEvent& e) {
  const int letter = e.key();
  if (letter < Qt::Key_A || letter > Qt::Key_Z) return std::nullopt;
  return std::pair{char('A' + (letter - Qt::Key_A)), shiftMask(e.modifiers())};
}

bool FormWidget::chord(const QKeyEvent& e) {
  // A chord the window binds is a click on its control; the pointer stays where it is.
  const auto c = chordOf(e);
  if (!c || !window_.keyDown(c->first, c->second)) return false;
  refresh();
  return true;
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
  if (chord(*e)) return;
  // Otherwise the keys of the window's own focus order.
  const auto key = windowKey(*e);
  if (!key) return QWidget::keyPressEvent(e);
  window_.key(*key);
  refresh();
}

void FormWidget::refresh() {
  // The pointer has not moved: what lies under it decides the cursor.
  afterEvent(mapFromGlobal(QCursor::pos()).toPointF());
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
  setCursor(pictures_.cursor(cursor, viewport().zoom, devicePixelRatioF()));
}

void FormWidget::afterEvent(QPointF pixel) {
  // The handler may have shown or hidden the control under the pointer.
  const forms::Viewport view = viewport();
  setCursorFor(window_.cursorAt(view.twipsX(pixel.x()), view.twipsY(pixel.y())));
  // Only where a control now looks different; most moves of the pointer change nothing.
  const QRegion changed = tracker_.changes(size(), view, devicePixelRatioF());
  if (!changed.isEmpty()) update(changed);
  if (changed_) changed_();
}

}  // namespace app
