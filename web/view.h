// One window of the program shown on a canvas of the page: the zoom that fits the design
// area to the page, the window's drawing list executed in device pixels by the page's
// script, and the mouse mapped back to twips and routed to the window.
#pragma once

#include <vector>

#include "forms/display_list.h"
#include "forms/viewport.h"
#include "forms/window.h"

namespace web {

// The design area every window is laid out in, in pixels at actual size.
inline constexpr double kDesignWidth = 1024;
inline constexpr double kDesignHeight = 768;

enum class Mouse { Down = 0, Up = 1, Move = 2, Wheel = 3 };

class View {
 public:
  View(int id, forms::Window& window) : id_(id), window_(window) {}

  // The page is cssWidth x cssHeight CSS pixels, at dpr device pixels each.
  void layout(double cssWidth, double cssHeight, double dpr);
  // Draws what changed since the last frame; everything after a layout or when whole.
  void draw(bool whole);
  // Routes a mouse event at a CSS pixel of the page; buttons and shift as forms takes them.
  // For the wheel, `buttons` carries the notches turned.
  void mouse(Mouse kind, double x, double y, int buttons, int shift);
  forms::Cursor cursorAt(double x, double y) const;

  const forms::Viewport& viewport() const { return viewport_; }

 private:
  // The twip of the window under a CSS pixel of the page.
  forms::Twips twipsX(double x) const { return viewport_.twipsX(x) - window_.left(); }
  forms::Twips twipsY(double y) const { return viewport_.twipsY(y) - window_.top(); }

  int id_;
  forms::Window& window_;
  forms::Viewport viewport_;
  double dpr_ = 1;
  forms::DisplayList drawn_;  // as last drawn
  bool stale_ = true;         // nothing drawn yet, or the canvas was laid out anew
};

}  // namespace web
