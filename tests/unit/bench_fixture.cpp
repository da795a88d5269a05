#include "bench_fixture.h"

#include <algorithm>

namespace testing_support {

Bench::Bench() { program.start(); }

forms::Control& Bench::control(std::string_view name, int index) const {
  forms::Control* c = window.find(name, index);
  if (!c) throw std::out_of_range("no control " + std::string(name));
  return *c;
}

bool Bench::visible(std::string_view name, int index) const {
  return control(name, index).Visible;
}

Point Bench::pointOn(std::string_view name, int index) const {
  const forms::Control& target = control(name, index);
  forms::Rect r{};
  if (auto* label = dynamic_cast<const forms::Label*>(&target)) r = label->rect;
  if (auto* image = dynamic_cast<const forms::Image*>(&target)) r = image->rect;
  // Prefer the centre, then search the rectangle on a grid.
  const Point centre{r.left + r.width / 2, r.top + r.height / 2};
  if (window.controlAt(centre.x, centre.y) == &target) return centre;
  for (forms::Twips y = r.top; y < r.top + r.height; y += 15)
    for (forms::Twips x = r.left; x < r.left + r.width; x += 15)
      if (window.controlAt(x, y) == &target) return {x, y};
  ADD_FAILURE() << target.displayName() << " takes the mouse nowhere";
  return {-1, -1};
}

void Bench::press(std::string_view name, int index, int button) {
  const Point p = pointOn(name, index);
  window.mouseDown(p.x, p.y, button);
  window.mouseUp(p.x, p.y, button);
}

void Bench::hover(std::string_view name, int index) {
  const Point p = pointOn(name, index);
  window.mouseMove(p.x, p.y);
}

void Bench::hoverBackground() {
  // Right of the instruction text and below the field of view nothing lies.
  ASSERT_EQ(window.controlAt(16000, 11000), nullptr);
  window.mouseMove(16000, 11000);
}

void Bench::turnTo(int position) {
  // Nineteen positions: any reachable one is reached in fewer presses than this.
  for (int presses = 0; presses < 40 && f.wangpos != position; ++presses)
    press("tui", f.wangpos, f.wangpos < position ? forms::kLeftButton : forms::kRightButton);
  ASSERT_EQ(f.wangpos, position) << "the telescope cannot be turned there";
}

void Bench::placeTelescope(int position) {
  f.wang(f.wangpos).Visible = false;
  f.tui(f.wangpos).Visible = false;
  f.wangpos = position;
  f.wang(position).Visible = true;
  f.tui(position).Visible = true;
}

std::vector<int> Bench::visibleIndices(std::string_view arrayName) const {
  std::vector<int> indices;
  for (const auto& c : window.controls())
    if (c->name() == arrayName && c->Visible) indices.push_back(c->index());
  std::sort(indices.begin(), indices.end());
  return indices;
}

}  // namespace testing_support
