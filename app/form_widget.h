// One top-level widget per window of the forms runtime: shows the window's design area
// through a viewport fitted to the widget (or at a fixed zoom), and hands the window the
// mouse in twips through the same viewport, and the keys the window takes.
#pragma once

#include <QWidget>
#include <QKeyEvent>
#include <functional>
#include <optional>
#include <utility>

#include "app/picture_book.h"
#include "app/repaint_tracker.h"
#include "app/zoom.h"
#include "forms/viewport.h"
#include "forms/window.h"

namespace app {

// A letter key's chord, as forms::Window::keyDown takes it: the letter in upper case and
// the shift mask; none for any other key.
std::optional<std::pair<char, int>> chordOf(const QKeyEvent& event);

class FormWidget : public QWidget {
 public:
  FormWidget(forms::Window& window, const PictureBook& pictures, const ZoomSetting& zoom);

  forms::Window& window() const { return window_; }
  // Through which the widget shows its window's design area, at its present size.
  forms::Viewport viewport() const;
  // The scale of pictures the widget draws on its screen now.
  int pictureScale() const;
  // Repaints what an event changed in the window, and sets the cursor for what lies under
  // the pointer now; then tells whoever asked to be told (a screen reader's interface).
  void refresh();
  // A key chord the window binds, as a click on its control; false for any other key.
  bool chord(const QKeyEvent& event);
  void whenChanged(std::function<void()> call) { changed_ = std::move(call); }
  // Called once, when the widget has first been painted, with its picture scale.
  void whenFirstPainted(std::function<void(int)> call) { firstPainted_ = std::move(call); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab belong to the window's own focus order, not to Qt's widgets.
  bool focusNextPrevChild(bool) override { return false; }
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The window's mouseDown, mouseUp or mouseMove, in twips.
  using MouseInput = void (forms::Window::*)(forms::Twips, forms::Twips, int, int);
  void route(QMouseEvent* e, MouseInput input, Qt::MouseButtons buttons);
  void afterEvent(QPointF pixel);
  void setCursorFor(forms::Cursor cursor);

  forms::Window& window_;
  const PictureBook& pictures_;
  const ZoomSetting& zoom_;
  RepaintTracker tracker_;
  forms::Cursor cursor_;  // the one last set, so that an event sets it only if it changed
  int wheelEighths_ = 0;  // the wheel's turn not yet a whole notch
  std::function<void(int)> firstPainted_;
  std::function<void()> changed_;
};

}  // namespace app
