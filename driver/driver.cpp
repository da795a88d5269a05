/*
 * Works the bench as a student would, either by mouse events sent through the window's own routing
 * or, with byKeys set, by Tab, Enter, Left and Right alone. Each press goes through press(), which
 * finds the part by focus or by a reachable point, and the longer routines (turnTo, levelImages,
 * recordTheWholeExperiment) are built from presses and clicks. Free measurement's arm is taken
 * hold of at a point on a circle round the stage's centre, found by armReach and placed by
 * besideArm, then dragged and finished with the fine-adjust screw.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "optics/free_optics.h"
#include "optics/notebook.h"

namespace driver {

Driver::Driver() { program.start(); }

void Driver::key(forms::Key key) {
  (program.titleWindow.visible() ? program.titleWindow : window).key(key);
}

// The focus is tested before each Tab, so after 0 up to focusOrder().size() tabs; a part that
// never gets the focus gives false.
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
    // Valid only after focusOn succeeded: a stop that takes two buttons gets Left or Right, any
    // other stop gets Enter, and a right press there fails.
    const bool twoButtons = bench::focusOrder()[*lab.keyboard.focusedStop()].twoButtons;
    if (twoButtons)
      key(button == forms::kLeftButton ? forms::Key::Left : forms::Key::Right);
    else if (button == forms::kLeftButton)
      key(forms::Key::Enter);
    else
      return false;
    return true;
  }
  return window.pressOn(part, button);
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
    // Each press steps from where the telescope now stands, so the button is chosen afresh: left
    // while below the target, right while above.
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
  // The prism's two faces come first, each levelled and read in the upper window; then the
  // grating, at each step before straight through in the upper window and after it in the lower.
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

namespace driver {

namespace {

// How far from the stage's centre the driver first tries to take hold of the arm, and
// how far in.
constexpr double kFarthest = 4500;
constexpr double kNearest = 1000;

}  // namespace

Point besideArm(const bench::LabBench& lab, double reach, double turn) {
  const forms::Rect s = lab.stageArea();
  // Degrees become radians around the stage area's centre, rounded to whole twips; at 90 degrees
  // and a reach of 4500, the point lies 4500 twips below the centre.
  const double a = (lab.telescopeDegrees() + turn) * std::numbers::pi / 180;
  return {forms::Twips(std::lround(s.left + s.width / 2.0 + reach * std::cos(a))),
          forms::Twips(std::lround(s.top + s.height / 2.0 + reach * std::sin(a)))};
}

std::optional<double> armReach(const bench::LabBench& lab) {
  // Tried from 4500 inward in 75-twip steps, so at most 47 reaches (the last is 1050); the first
  // where the arm is the control hit wins.
  for (double reach = kFarthest; reach >= kNearest; reach -= 75) {
    const Point p = besideArm(lab, reach);
    if (lab.window.controlAt(p.x, p.y) == &lab.telescopeArm) return reach;
  }
  return std::nullopt;
}

std::optional<Point> Driver::pointOnArm() const {
  const auto reach = armReach(lab);
  if (!reach) return std::nullopt;
  return besideArm(lab, *reach);
}

bool Driver::dragTelescope(double degrees, int steps) {
  const auto reach = armReach(lab);
  if (!reach) return false;
  const Point from = besideArm(lab, *reach);
  window.mouseDown(from.x, from.y, forms::kLeftButton);
  Point to = from;
  const double start = lab.telescopeDegrees();
  for (int i = 1; i <= steps; ++i) {
    // Round the stage from where the arm was taken hold of, however far it has turned.
    to = besideArm(lab, *reach, start + degrees * i / steps - lab.telescopeDegrees());
    window.mouseMove(to.x, to.y, forms::kLeftButton);
  }
  window.mouseUp(to.x, to.y, forms::kLeftButton);
  return true;
}

bool Driver::turnTelescopeTo(int minutes) {
  // Minutes become degrees; the drag gets near, and the fine screw makes up the rest, at most
  // 2·kDragStep clicks.
  if (!dragTelescope((minutes - lab.telescopeAngle) / 60.0)) return false;
  for (int clicks = 0; lab.telescopeAngle != minutes; ++clicks) {
    if (clicks > 2 * optics::free::kDragStep) return false;
    if (!press(lab.fineScrew, lab.telescopeAngle < minutes ? forms::kLeftButton : forms::kRightButton))
      return false;
  }
  return true;
}

}  // namespace driver
