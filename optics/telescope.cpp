#include "optics/telescope.h"

#include <array>

namespace optics {

namespace {

struct Direction {
  Button button;
  int bound;  // the last position in this direction
  int step;
  std::array<int, 2> jumpsFrom;  // positions it leaves with a jump without the grating
};
constexpr std::array<Direction, 2> kDirections = {{
    {Button::Right, kFirstPosition, -1, {10, 15}},
    {Button::Left, kLastPosition, +1, {10, 5}},
}};
constexpr int kJump = 5;

}  // namespace

int turn(int position, Button button, bool gratingOn) {
  for (const Direction& d : kDirections) {
    if (button != d.button || position == d.bound) continue;
    const bool jumps = !gratingOn && (position == d.jumpsFrom[0] || position == d.jumpsFrom[1]);
    return position + d.step * (jumps ? kJump : 1);
  }
  return position;
}

Face faceAt(int position) {
  if (between(position, 1, 3)) return Face::First;
  if (between(position, 17, 19)) return Face::Second;
  return Face::None;
}

}  // namespace optics
