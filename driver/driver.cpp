#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>

#include "optics/notebook.h"

namespace driver {

Driver::Driver() { program.start(); }

void Driver::key(forms::Key key) {
  (program.titleWindow.visible() ? program.titleWindow : window).key(key);
}

bool Driver::focusOn(const forms::Control& part) {
  // Once round the order and one more: the part comes on the way if it can be reached.
  for (std::size_t tabs = 0; tabs <= bench::focusOrder().size(); ++tabs) {
    if (lab.keyboard.focused() == &part) return true;
    key(forms::Key::Tab);
  }
  return false;
}

void Driver::openBench() {
  if (byKeys) return key(forms::Key::Enter);
  program.titleWindow.mouseDown(100, 100, forms::kLeftButton);
  program.titleWindow.mouseUp(100, 100, forms::kLeftButton);
}

std::optional<Point> pointOn(const forms::Window& window, const forms::Control& target) {
  return window.reachablePoint(target);
}

std::optional<Point> Driver::pointOn(const forms::Control& part) const {
  return driver::pointOn(window, part);
}

bool Driver::press(const forms::Control& part, int button) {
  if (byKeys) {
    if (!focusOn(part)) return false;
    const bool twoButtons = bench::focusOrder()[*lab.keyboard.focusedStop()].twoButtons;
    if (twoButtons)
      key(button == forms::kLeftButton ? forms::Key::Left : forms::Key::Right);
    else if (button == forms::kLeftButton)
      key(forms::Key::Enter);
    else
      return false;
    return true;
  }
  const auto p = pointOn(part);
  if (!p) return false;
  window.mouseDown(p->x, p->y, button);
  window.mouseUp(p->x, p->y, button);
  return true;
}

bool Driver::hover(const forms::Control& part) {
  if (byKeys) return focusOn(part);
  const auto p = pointOn(part);
  if (!p) return false;
  window.mouseMove(p->x, p->y);
  return true;
}

bool Driver::turnTo(int position) {
  // Any reachable position is reached in fewer presses than this.
  for (int presses = 0; presses < 40 && lab.telescopePosition != position; ++presses) {
    const int from = lab.telescopePosition;
    if (!press(lab.telescopeHandle(from), from < position ? forms::kLeftButton : forms::kRightButton))
      return false;
  }
  return lab.telescopePosition == position;
}

bool Driver::levelImages() {
  // From the start five presses bring them level; each moves them 100 twips apart.
  for (int i = 0; i < 20 && !lab.imageHeights.level(); ++i)
    if (!press(lab.screwA(0), forms::kRightButton)) return false;
  return lab.imageHeights.level();
}

bool Driver::recordTheWholeExperiment() {
  const auto readAndRecord = [this](const forms::Control& vernier) {
    return hover(vernier) && click(vernier);
  };
  if (!click(lab.lampSwitch) || !click(lab.prismInTray)) return false;
  for (const int face : {optics::kFirstFacePosition, optics::kSecondFacePosition}) {
    if (!turnTo(face) || !levelImages() || !readAndRecord(lab.upperVernier)) return false;
  }
  if (!click(lab.stage) || !click(lab.gratingInTray)) return false;
  for (const int step : optics::kGratingSteps)
    if (!turnTo(optics::kStraightThrough - step) || !readAndRecord(lab.upperVernier)) return false;
  for (const int step : optics::kGratingSteps)
    if (!turnTo(optics::kStraightThrough + step) || !readAndRecord(lab.lowerVernier)) return false;
  return true;
}

}  // namespace driver
