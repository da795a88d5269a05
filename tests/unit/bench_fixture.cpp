#include "bench_fixture.h"

namespace testing_support {

namespace {

// The language is the program's, not a test's: whatever one test switched to, the next
// starts in the program's own.
class OwnLanguageFirst final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    scene::text::setLanguage(scene::text::Language::Chinese);
  }
};
const bool kListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OwnLanguageFirst);
  return true;
}();

}  // namespace

std::string languageCode(const ::testing::TestParamInfo<scene::text::Language>& info) {
  return std::string(scene::text::texts(info.param).code);
}

Point Bench::pointOn(const forms::Control& part) const {
  const auto p = Driver::pointOn(part);
  if (!p) ADD_FAILURE() << part.displayName() << " takes the mouse nowhere";
  return p.value_or(Point{-1, -1});
}

void Bench::press(const forms::Control& part, int button) {
  const Point p = pointOn(part);
  window.mouseDown(p.x, p.y, button);
  window.mouseUp(p.x, p.y, button);
}

void Bench::hover(const forms::Control& part) {
  const Point p = pointOn(part);
  window.mouseMove(p.x, p.y);
}

void Bench::hoverBackground() {
  // Right of the instruction text and below the field of view nothing lies.
  ASSERT_EQ(window.controlAt(16000, 11000), nullptr);
  window.mouseMove(16000, 11000);
}

void Bench::turnTo(int position) {
  ASSERT_TRUE(Driver::turnTo(position)) << "the telescope cannot be turned to " << position;
}

void Bench::placeTelescope(int position) {
  lab.telescopeView(lab.telescopePosition).Visible = false;
  lab.telescopeHandle(lab.telescopePosition).Visible = false;
  lab.telescopePosition = position;
  lab.telescopeView(position).Visible = true;
  lab.telescopeHandle(position).Visible = true;
}

}  // namespace testing_support
