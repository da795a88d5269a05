// The bench by keyboard: the focus moves along bench::focusOrder(), and each key becomes
// the mouse events a hand would make at a reachable point of the focused part, through the
// window's own routing, so that a key can do nothing a click could not. Focusing a part
// hovers it (its hint shows; a vernier window reads and the magnifier opens); Enter is a
// left click; Left and Right press those parts that tell the buttons apart.
//
// It draws the focus ring too: in front of everything, round the part with focus, only
// while the last press came from a key.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "bench/focus.h"
#include "forms/keys.h"
#include "forms/window.h"

namespace bench {

class LabBench;

class Keyboard final : public forms::Overlay {
 public:
  explicit Keyboard(LabBench& bench) : bench_(bench) {}

  void key(forms::Key key);

  // The entry of the focus order with focus, and the control that stands for it now.
  std::optional<std::size_t> focusedStop() const { return stop_; }
  forms::Control* focused() const;
  // Moves the focus to an entry whose part can be reached, and hovers it; false if it
  // cannot be reached now.
  bool focus(std::size_t stop);
  // Enter on the part with focus: a left click there.
  void activate();

  void draw(std::vector<forms::Item>& out) const override;

 private:
  std::optional<forms::Window::Point> reachable(std::size_t stop) const;
  void step(int direction);
  void hover();
  void press(int button);
  void follow();

  LabBench& bench_;
  std::optional<std::size_t> stop_;
  const forms::Control* hovered_ = nullptr;
};

}  // namespace bench
