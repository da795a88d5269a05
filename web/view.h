// One window of the program shown on a canvas of the page: the zoom that fits the design
// area to the page, the window's drawing list executed in device pixels by the page's
// script, and the mouse mapped back to twips and routed to the window.
#pragma once

#include <vector>

#include "forms/device.h"
#include "forms/display_list.h"
#include "forms/viewport.h"
#include "forms/window.h"

namespace web {

enum class Mouse { Down = 0, Up = 1, Move = 2, Wheel = 3 };

class View {
 public:
  // A window shown in the design area of `area`, which the page fits to its room.
  View(int id, forms::Window& window, const forms::WindowLayout& area)
      : id_(id), window_(window), area_(area) {}

  // The page is cssWidth x cssHeight CSS pixels, at dpr device pixels each.
  void layout(double cssWidth, double cssHeight, double dpr);
  // Draws what changed since the last frame; everything after a layout or when whole.
  void draw(bool whole);
  // Routes a mouse event at a CSS pixel of the page; buttons and shift as forms takes them.
  // For the wheel, `buttons` carries the notches turned.
  void mouse(Mouse kind, double x, double y, int buttons, int shift);
  forms::Cursor cursorAt(double x, double y) const;

  const forms::Viewport& viewport() const { return viewport_; }
  // Where the window's twips land on the canvas.
  forms::Device device() const {
    return forms::Device(viewport_, dpr_, window_.left(), window_.top());
  }
  const forms::Window& window() const { return window_; }

 private:
  // The twip of the window under a CSS pixel of the page.
  forms::Twips twipsX(double x) const { return viewport_.twipsX(x) - window_.left(); }
  forms::Twips twipsY(double y) const { return viewport_.twipsY(y) - window_.top(); }

  int id_;
  forms::Window& window_;
  const forms::WindowLayout& area_;
  forms::Viewport viewport_;
  double cssWidth_ = 0, cssHeight_ = 0;
  double dpr_ = 1;
  forms::DisplayList drawn_;  // as last drawn
  bool stale_ = true;         // nothing drawn yet, or the canvas was laid out anew
};

}  // namespace web
