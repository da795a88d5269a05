#include "optics/screws.h"

#include <limits>

namespace optics {

namespace {

// Moves both heights by their steps, unless that carries the second out of its range:
// then the screw is at its stop and neither moves. Says whether they moved.
bool moveImages(ImageHeights& h, int firstStep, int secondStep) {
  const int second = h.second + secondStep;
  if (second < std::numeric_limits<std::int16_t>::min() ||
      second > std::numeric_limits<std::int16_t>::max())
    return false;
  h.first += static_cast<float>(firstStep);
  h.second = static_cast<std::int16_t>(second);
  return true;
}

}  // namespace

int screwStep(Button button) {
  switch (button) {
    case Button::Left: return +100;
    case Button::Right: return -100;
    case Button::Other: return 0;
  }
  return 0;
}

void turnLevellingScrew(ImageHeights& heights, LevellingScrew screw, Button button) {
  const int step = (screw == LevellingScrew::A ? +1 : -1) * screwStep(button);
  moveImages(heights, step, -step);
}

int tiltTelescope(ImageHeights& heights, Button button) {
  const int step = screwStep(button);
  if (step == 0 || !moveImages(heights, step, step)) return 0;
  return step;
}

}  // namespace optics
