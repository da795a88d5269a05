// The forms runtime on a small window of its own: hit-testing by stacking order, the
// routing of presses and clicks, control arrays, and errors inside handlers.
#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "optics/number.h"
#include "forms/window.h"

namespace {

using forms::ControlRow;
using forms::Event;
using forms::Kind;
using testing_support::HeadlessRuntime;

constexpr ControlRow kRows[] = {
    {.kind = Kind::Label, .name = "front", .rect = {0, 0, 100, 100}},
    {.kind = Kind::Line, .name = "stroke", .x1 = 0, .y1 = 50, .x2 = 300, .y2 = 50},
    {.kind = Kind::Shape, .name = "disc", .rect = {0, 0, 300, 300},
     .shape = forms::ShapeKind::Circle},
    {.kind = Kind::Label, .name = "spot", .index = 2, .rect = {150, 0, 50, 50}},
    {.kind = Kind::Label, .name = "spot", .index = 1, .rect = {200, 0, 50, 50}},
    {.kind = Kind::Image, .name = "back", .rect = {0, 0, 250, 250}, .picture = "stage"},
};
constexpr forms::WindowLayout kLayout{.caption = "Test", .clientWidth = 400, .clientHeight = 400,
                                  .font = {"Song", 9}, .controls = kRows};

struct Recorded {
  std::string name;
  Event event;
  int index;
  int button;
  bool operator==(const Recorded&) const = default;
};

class FormsTest : public ::testing::Test {
 protected:
  FormsTest() {
    for (const char* name : {"front", "spot", "back", "Form"})
      for (Event e : {Event::MouseDown, Event::Click, Event::MouseMove})
        window.on(name, e, [this, name, e](const forms::MouseArgs& a) {
          events.push_back({name, e, a.index, a.button});
        });
  }
  HeadlessRuntime runtime;
  forms::Window window{kLayout, runtime};
  std::vector<Recorded> events;
};

TEST_F(FormsTest, HitTestingFollowsStackingOrderAndSkipsDrawingsAndHiddenControls) {
  struct Case {
    forms::Twips x, y;
    const char* expected;  // nullptr: the bare surface
  };
  const Case cases[] = {
      {10, 10, "front"},   // front-most wins over the image behind it
      {120, 50, "back"},   // the line and the circle above take no mouse
      {160, 10, "spot"},   // element 2
      {260, 10, nullptr},  // nothing there
  };
  for (const Case& c : cases) {
    const forms::Control* hit = window.controlAt(c.x, c.y);
    if (!c.expected) {
      EXPECT_EQ(hit, nullptr) << c.x << "," << c.y;
      continue;
    }
    ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(hit->name(), c.expected);
  }
  window.find("front")->Visible = false;
  EXPECT_EQ(window.controlAt(10, 10)->name(), "back");
}

TEST_F(FormsTest, LeftPressAndReleaseOnOneControlClicksOtherButtonsOnlyPress) {
  window.mouseDown(210, 10, forms::kLeftButton);
  window.mouseUp(210, 10, forms::kLeftButton);
  window.mouseDown(210, 10, forms::kRightButton);
  window.mouseUp(210, 10, forms::kRightButton);
  window.mouseDown(210, 10, forms::kMiddleButton);
  window.mouseUp(210, 10, forms::kMiddleButton);
  window.mouseDown(10, 10, forms::kLeftButton);  // pressed on one control...
  window.mouseUp(120, 120, forms::kLeftButton);  // ...released on another: no click
  window.mouseMove(300, 300, forms::kRightButton);
  const std::vector<Recorded> expected = {
      {"spot", Event::MouseDown, 1, 1},  {"spot", Event::Click, 1, 1},
      {"spot", Event::MouseDown, 1, 2},  {"spot", Event::MouseDown, 1, 4},
      {"front", Event::MouseDown, -1, 1}, {"Form", Event::MouseMove, -1, 2},
  };
  EXPECT_EQ(events, expected);
}

TEST_F(FormsTest, ControlArraysHaveExactlyTheirIndices) {
  const auto spot = window.array<forms::Label>("spot");
  EXPECT_EQ(&spot(1), window.find("spot", 1));
  EXPECT_EQ(&spot(2), window.find("spot", 2));
  EXPECT_THROW(spot(0), forms::RuntimeError);
  EXPECT_THROW(spot(3), forms::RuntimeError);
  EXPECT_THROW(window.control<forms::Line>("front"), forms::RuntimeError);  // wrong kind
  EXPECT_THROW(window.control<forms::Label>("missing"), forms::RuntimeError);
}

TEST_F(FormsTest, AnErrorInAHandlerIsReportedOnceAndStopsAllEvents) {
  window.on("front", Event::MouseDown,
            [](const forms::MouseArgs&) { throw forms::RuntimeError("Overflow"); });
  window.mouseDown(10, 10, forms::kLeftButton);
  window.mouseDown(10, 10, forms::kLeftButton);
  window.mouseMove(300, 300);
  EXPECT_EQ(runtime.failures, std::vector<std::string>{"Overflow"});
  EXPECT_TRUE(events.empty());
}

TEST_F(FormsTest, BindingANameNoControlHasIsAnErrorThatNamesIt) {
  try {
    window.on("fornt", Event::Click, [](const forms::MouseArgs&) {});
    ADD_FAILURE() << "a mistyped name was bound";
  } catch (const forms::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("'fornt'"), std::string::npos) << e.what();
  }
  // An array binds by its name, the window by kSurface.
  EXPECT_NO_THROW(window.on("spot", Event::Click, [](const forms::MouseArgs&) {}));
  EXPECT_NO_THROW(window.on(forms::Window::kSurface, Event::Click, [](const forms::MouseArgs&) {}));
}

TEST_F(FormsTest, TheDisplayListDrawsVisibleControlsBackToFrontEachByItsRecipe) {
  window.find("spot", 1)->Visible = false;
  window.control<forms::Label>("front").Caption = "a\r\nb";
  const forms::DisplayList list = window.draw();
  std::vector<std::string> owners;
  for (const forms::DrawItem& d : list.items) owners.push_back(window.controls()[d.owner]->displayName());
  // The hidden spot and the captionless spot(2) draw nothing; the rest back to front.
  EXPECT_EQ(owners, (std::vector<std::string>{"back", "disc", "stroke", "front"}));
  // Without a picture size the image keeps its rectangle; the circle is its largest
  // centred square; the caption's line break becomes '\n' in the window's font, and a line
  // of its own.
  EXPECT_EQ(std::get<forms::ImageItem>(list.items[0].item).rect, (forms::Rect{0, 0, 250, 250}));
  EXPECT_EQ(std::get<forms::ShapeItem>(list.items[1].item).rect, (forms::Rect{0, 0, 300, 300}));
  const auto& text = std::get<forms::TextItem>(list.items[3].item);
  EXPECT_EQ(text.text, "a\nb");
  EXPECT_EQ(text.font, kLayout.font);
  ASSERT_EQ(text.lines.size(), 2u);
  EXPECT_EQ(text.lines[1].text, "b");
  // An item's reach covers its pen: a two-pixel line reaches four pixels past its ends.
  const forms::Rect reach = forms::reach(forms::LineItem{0, 50, 300, 50, 2, 0});
  EXPECT_EQ(reach, (forms::Rect{-60, -10, 420, 120}));
}

TEST(Numbers, IntegerConversionRoundsHalfToEvenAndOverflowsLoudly) {
  EXPECT_EQ(optics::toInteger(5495.0), 5495);
  EXPECT_EQ(optics::toInteger(2.5), 2);
  EXPECT_EQ(optics::toInteger(3.5), 4);
  EXPECT_EQ(optics::toInteger(-2.5), -2);
  EXPECT_EQ(optics::toInteger(32767.0), 32767);
  EXPECT_THROW(optics::toInteger(32767.5), optics::Overflow);  // rounds to 32768
  EXPECT_THROW(optics::toInteger(-32769.0), optics::Overflow);
  EXPECT_THROW(optics::toSingle(1e39), optics::Overflow);
}

}  // namespace

// Something drawn over the whole window, as a magnifier or a notebook would be.
class Cover final : public forms::Overlay {
 public:
  explicit Cover(forms::Colour colour) : colour_(colour) {}
  void draw(std::vector<forms::Item>& out) const override {
    out.push_back(forms::ShapeItem{{0, 0, 400, 400}, forms::ShapeKind::Rectangle, colour_, 0});
  }

 private:
  forms::Colour colour_;
};

TEST_F(FormsTest, OverlaysDrawInFrontOfEveryControlEachUnderItsOwnOwnerAndTakeNoMouse) {
  const Cover first(1), second(2);
  window.addOverlay(first);
  window.addOverlay(second);
  const forms::DisplayList list = window.draw();
  ASSERT_GE(list.items.size(), 2u);
  const forms::DrawItem& last = list.items.back();
  const forms::DrawItem& beforeLast = list.items[list.items.size() - 2];
  EXPECT_EQ(beforeLast.owner, forms::overlayOwner(0));
  EXPECT_EQ(std::get<forms::ShapeItem>(beforeLast.item).fill, 1u);
  EXPECT_EQ(last.owner, forms::overlayOwner(1));
  // Their owners are neither a control's place nor the window's own.
  for (const int owner : {last.owner, beforeLast.owner}) {
    EXPECT_LT(owner, 0);
    EXPECT_NE(owner, forms::kWindowItem);
  }
  // The mouse still reaches the control under them.
  window.mouseDown(10, 10, forms::kLeftButton);
  EXPECT_EQ(events.front(), (Recorded{"front", Event::MouseDown, -1, 1}));
}

TEST_F(FormsTest, WhatThePointerRestsOnFollowsEveryMouseEventAndWhatAHandlerHides) {
  EXPECT_EQ(window.controlUnderPointer(), nullptr) << "before the mouse came";
  window.mouseMove(10, 10);
  EXPECT_EQ(window.controlUnderPointer(), window.find("front"));
  // Hidden under the resting pointer: what lies behind it now.
  window.find("front")->Visible = false;
  EXPECT_EQ(window.controlUnderPointer(), window.find("back"));
  // A press and a release carry the pointer too, without a move.
  window.mouseDown(260, 10, forms::kRightButton);
  EXPECT_EQ(window.controlUnderPointer(), nullptr);
  window.mouseUp(160, 10, forms::kLeftButton);
  EXPECT_EQ(window.controlUnderPointer(), window.find("spot", 2));
}
