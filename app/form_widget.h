// One top-level widget per window of the forms runtime: paints the window's controls and
// hands it the mouse in twips.
#pragma once

#include <QWidget>

#include "app/picture_book.h"
#include "app/repaint_tracker.h"
#include "forms/window.h"

namespace app {

class FormWidget : public QWidget {
 public:
  FormWidget(forms::Window& window, const PictureBook& pictures);

  forms::Window& window() const { return window_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's mouseDown, mouseUp or mouseMove, in twips.
  using MouseInput = void (forms::Window::*)(forms::Twips, forms::Twips, int, int);
  void route(QMouseEvent* e, MouseInput input, Qt::MouseButtons buttons);
  void afterEvent(QPoint pixel);

  forms::Window& window_;
  const PictureBook& pictures_;
  RepaintTracker tracker_;
  forms::Cursor cursor_;  // the one last set, so that an event sets it only if it changed
};

}  // namespace app
