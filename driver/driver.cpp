#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>

#include "optics/notebook.h"

namespace driver {

Driver::Driver() { program.start(); }

void Driver::openBench() {
  program.titleWindow.mouseDown(100, 100, forms::kLeftButton);
  program.titleWindow.mouseUp(100, 100, forms::kLeftButton);
}

forms::Control& Driver::control(std::string_view key, int index) const {
  forms::Control* c = window.find(key, index);
  if (!c) throw std::out_of_range("no control " + std::string(key));
  return *c;
}

std::optional<Point> pointOn(const forms::Window& window, const forms::Control& target) {
  const forms::Rect r = target.bounds();
  const Point centre{r.left + r.width / 2, r.top + r.height / 2};
  if (window.controlAt(centre.x, centre.y) == &target) return centre;
  for (forms::Twips y = r.top; y < r.top + r.height; y += forms::kTwipsPerPixel)
    for (forms::Twips x = r.left; x < r.left + r.width; x += forms::kTwipsPerPixel)
      if (window.controlAt(x, y) == &target) return Point{x, y};
  return std::nullopt;
}

std::optional<Point> Driver::pointOn(std::string_view key, int index) const {
  return driver::pointOn(window, control(key, index));
}

bool Driver::press(std::string_view key, int index, int button) {
  const auto p = pointOn(key, index);
  if (!p) return false;
  window.mouseDown(p->x, p->y, button);
  window.mouseUp(p->x, p->y, button);
  return true;
}

bool Driver::hover(std::string_view key, int index) {
  const auto p = pointOn(key, index);
  if (!p) return false;
  window.mouseMove(p->x, p->y);
  return true;
}

bool Driver::turnTo(int position) {
  // Any reachable position is reached in fewer presses than this.
  for (int presses = 0; presses < 40 && lab.telescopePosition != position; ++presses) {
    const int from = lab.telescopePosition;
    if (!press("tui", from, from < position ? forms::kLeftButton : forms::kRightButton))
      return false;
  }
  return lab.telescopePosition == position;
}

bool Driver::levelImages() {
  // From the start five presses bring them level; each moves them 100 twips apart.
  for (int i = 0; i < 20 && !lab.imageHeights.level(); ++i)
    if (!press("Label13", 0, forms::kRightButton)) return false;
  return lab.imageHeights.level();
}

bool Driver::recordTheWholeExperiment() {
  const auto readAndRecord = [this](std::string_view window) {
    return hover(window) && click(window);
  };
  if (!click("Label12") || !click("Label6")) return false;
  for (const int face : {optics::kFirstFacePosition, optics::kSecondFacePosition}) {
    if (!turnTo(face) || !levelImages() || !readAndRecord("label20")) return false;
  }
  if (!click("xianshi") || !click("Label8")) return false;
  for (const int step : optics::kGratingSteps)
    if (!turnTo(optics::kStraightThrough - step) || !readAndRecord("label20")) return false;
  for (const int step : optics::kGratingSteps)
    if (!turnTo(optics::kStraightThrough + step) || !readAndRecord("label21")) return false;
  return true;
}

std::vector<int> Driver::visibleIndices(std::string_view key) const {
  std::vector<int> indices;
  for (const auto& c : window.controls())
    if (c->name() == key && c->Visible) indices.push_back(c->index());
  std::sort(indices.begin(), indices.end());
  return indices;
}

}  // namespace driver
