#include "bench/keyboard.h"

#include "bench/drawing.h"
#include "bench/lab_bench.h"
#include "scene/texts.h"

namespace bench {

using forms::Key;

forms::Control* Keyboard::focused() const {
  return stop_ ? focusOrder()[*stop_].standing(bench_) : nullptr;
}

std::optional<forms::Window::Point> Keyboard::reachable(std::size_t stop) const {
  const forms::Control* part = focusOrder()[stop].standing(bench_);
  if (!part) return std::nullopt;
  return bench_.window.reachablePoint(*part);
}

void Keyboard::key(Key key) {
  switch (key) {
    case Key::Tab:
      step(+1);
      break;
    case Key::BackTab:
      step(-1);
      break;
    case Key::Enter:
      press(forms::kLeftButton);
      break;
    case Key::Left:
    case Key::Right:
      if (stop_ && focusOrder()[*stop_].twoButtons)
        press(key == Key::Left ? forms::kLeftButton : forms::kRightButton);
      break;
    case Key::Help:
      bench_.window.runtime().MsgBox(scene::text::current().keys, scene::text::current().keysTitle);
      break;
    case Key::Quit:
      bench_.window.Unload();
      return;
  }
  follow();
}

bool Keyboard::focus(std::size_t stop) {
  if (stop >= focusOrder().size() || !reachable(stop)) return false;
  stop_ = stop;
  hover();
  return true;
}

void Keyboard::activate() {
  press(forms::kLeftButton);
  follow();
}

// Along the order from the part with focus, or from either end; round again past the other.
void Keyboard::step(int direction) {
  const auto n = focusOrder().size();
  std::size_t at = stop_ ? *stop_ : direction > 0 ? n - 1 : 0;
  for (std::size_t tried = 0; tried < n; ++tried) {
    at = (at + (direction > 0 ? 1 : n - 1)) % n;
    if (focus(at)) return;
  }
  stop_.reset();
  hovered_ = nullptr;
}

void Keyboard::hover() {
  const auto p = reachable(*stop_);
  if (!p) return;
  bench_.window.mouseMove(p->x, p->y);
  hovered_ = focused();
}

// The pointer goes to the part, and the button goes down and up there.
void Keyboard::press(int button) {
  if (!stop_) return;
  const auto p = reachable(*stop_);
  if (!p) return;
  forms::Window& w = bench_.window;
  w.mouseMove(p->x, p->y);
  w.mouseDown(p->x, p->y, button);
  w.mouseUp(p->x, p->y, button);
}

// After a key's events: the part may now be stood for by another control (the telescope's
// handle at its new position), which the pointer follows; or none may show, and the focus
// moves on to the next part that can be reached.
void Keyboard::follow() {
  if (!stop_ || !bench_.window.loaded()) return;
  if (!reachable(*stop_))
    step(+1);
  else if (focused() != hovered_)
    hover();
}

namespace {

using drawing::pixels;
using drawing::rgb;

// Two tones, so that the ring shows on the white paper and on the dark apparatus alike.
constexpr forms::Colour kRingDark = rgb(0x10, 0x3C, 0xB4);
constexpr forms::Colour kRingLight = rgb(0xFF, 0xFF, 0xFF);

// A square frame of lines `width` pixels wide centred `out` twips outside the rectangle,
// each side reaching over the corners so that they close.
void frame(std::vector<forms::Item>& items, forms::Rect r, float out, int width,
           forms::Colour colour) {
  const float half = float(pixels(width)) / 2;
  const float left = float(r.left) - out, top = float(r.top) - out;
  const float right = float(r.left + r.width) + out, bottom = float(r.top + r.height) + out;
  // Made in place: GCC 12 warns of a string never made when a line is moved into an item.
  const auto line = [&](float x1, float y1, float x2, float y2) {
    items.emplace_back(std::in_place_type<forms::LineItem>,
                       forms::LineItem{x1, y1, x2, y2, width, colour});
  };
  line(left - half, top, right + half, top);
  line(left - half, bottom, right + half, bottom);
  line(left, top - half, left, bottom + half);
  line(right, top - half, right, bottom + half);
}

}  // namespace

void Keyboard::draw(std::vector<forms::Item>& out) const {
  if (!bench_.window.lastInputWasKey()) return;
  const forms::Control* part = focused();
  if (!part || !reachable(*stop_)) return;
  // A light pixel, a dark line two pixels wide, and a light pixel again, from a pixel
  // outside the part.
  const forms::Rect r = part->bounds();
  frame(out, r, float(pixels(1)) + float(pixels(1)) / 2, 1, kRingLight);
  frame(out, r, float(pixels(3)), 2, kRingDark);
  frame(out, r, float(pixels(4)) + float(pixels(1)) / 2, 1, kRingLight);
}

}  // namespace bench
