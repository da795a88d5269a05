// The bench after loading, the title window, and how the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string_view>
#include <string>

#include "bench_fixture.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;
using testing_support::Part;

TEST(Startup, TheVariablesTakeTheirStartValues) {
  Bench b;
  EXPECT_EQ(b.lab.telescopePosition, 10);
  EXPECT_EQ(b.lab.firstFaceX, 12550.0f);  // the mean of Line11's ends, not the hair's 12555
  EXPECT_EQ(b.lab.secondFaceX, 12550.0f);
  EXPECT_EQ(b.lab.imageHeights.first, 6495.0f);
  EXPECT_EQ(b.lab.imageHeights.second, 5495);
}

TEST(Startup, OnlyTheStartStateIsVisible) {
  Bench b;
  struct Row {
    const char* part;
    Part control;
    bool visible;
  };
#define ROW(member, visible) {#member, PART(member), visible}
  const Row rows[] = {
      ROW(glow, false),          ROW(slitKnob, false),         ROW(prismOnStage, false),
      ROW(gratingOnStage, false), ROW(gratingCover, false),    ROW(prismCover, false),
      ROW(screwA(0), true),      ROW(screwA(1), true),         ROW(screwB(0), true),
      ROW(screwB(1), true),      ROW(screwC(0), true),         ROW(screwC(1), true),
      ROW(elevationScrew(1), false), ROW(elevationScrew(2), false), ROW(upperVernier, false),
      ROW(lowerVernier, false),  ROW(upperReading, false),     ROW(lowerReading, false),
      ROW(lampCaption, false),   ROW(letterA, false),          ROW(letterB, false),
      ROW(letterC, false),       ROW(elevationCaption(0), false), ROW(elevationCaption(1), false),
      ROW(crossVertical, false), ROW(crossHorizontal, false),  ROW(instructions, true),
      ROW(tray, true),           ROW(stagePlate, true),        ROW(lampTable, true),
  };
#undef ROW
  for (const Row& r : rows) EXPECT_EQ(b[r.control].Visible, r.visible) << r.part;
  EXPECT_EQ(b.visibleIndices(b.lab.telescopeView), std::vector<int>{10});
  EXPECT_EQ(b.visibleIndices(b.lab.telescopeHandle), std::vector<int>{10});
  EXPECT_TRUE(b.visibleIndices(b.lab.spectrumLine).empty());
  EXPECT_EQ(b.lab.lampCaption.Caption, scene::text::current().lampOn);
  EXPECT_EQ(b.lab.instructions.Caption, scene::text::current().instructions);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(b.lab.spectrumLine(i).Y1, 5520.0f) << i;
    EXPECT_EQ(b.lab.spectrumLine(i).Y2, 6520.0f) << i;
    EXPECT_EQ(b.lab.spectrumLine(i).BorderWidth, 1) << i;
  }
  EXPECT_EQ(b.lab.spectrumLine(8).BorderWidth, 2);
}

TEST(Startup, ControlArraysHaveExactlyTheirIndexRanges) {
  Bench b;
  // Each array holds exactly its elements: the window has no other control of its name.
  const auto expectRange = [&](const char* part, const auto& array, int lowest, int highest) {
    EXPECT_EQ(array.lowest(), lowest) << part;
    EXPECT_EQ(array.highest(), highest) << part;
    const std::string name = array(lowest).name();
    EXPECT_EQ(std::ranges::count_if(b.window.controls(), [&](const auto& c) { return c->name() == name; }),
              highest - lowest + 1)
        << part;
  };
  expectRange("elevationScrew", b.lab.elevationScrew, 1, 2);
  expectRange("elevationCaption", b.lab.elevationCaption, 0, 1);
  expectRange("screwA", b.lab.screwA, 0, 1);
  expectRange("screwB", b.lab.screwB, 0, 1);
  expectRange("screwC", b.lab.screwC, 0, 1);
  expectRange("spectrumLine", b.lab.spectrumLine, 0, 8);
  expectRange("telescopeHandle", b.lab.telescopeHandle, 1, 19);
  expectRange("telescopeView", b.lab.telescopeView, 1, 19);
  EXPECT_THROW(b.lab.telescopeHandle(0), forms::RuntimeError);
  EXPECT_THROW(b.lab.telescopeView(20), forms::RuntimeError);
  EXPECT_THROW(b.lab.spectrumLine(9), forms::RuntimeError);
  EXPECT_THROW(b.lab.elevationScrew(0), forms::RuntimeError);
}

// Every row of both binding tables binds an event of a control its window has, or of the
// window itself, and no event of a control is bound twice (the second would win silently).
template <class Handlers>
void walkBindings(const forms::Window& window, std::span<const bench::Binding<Handlers>> table) {
  std::set<std::pair<std::string_view, forms::Event>> bound;
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.key << ": " << row.meaning);
    const bool named = row.key == forms::Window::kSurface ||
                       std::ranges::any_of(window.controls(), [&](const auto& c) { return c->name() == row.key; });
    EXPECT_TRUE(named) << "the window has no such control";
    EXPECT_TRUE(bound.insert({row.key, row.event}).second) << "bound twice";
    EXPECT_FALSE(row.meaning.empty());
  }
}

TEST(Startup, EveryBindingReachesAControlOfItsWindow) {
  Bench b;
  walkBindings(b.window, bench::benchBindings());
  walkBindings(b.program.titleWindow, bench::titleBindings());
  EXPECT_TRUE(b.runtime.failures.empty());
}

TEST(Startup, EveryControlButTheReticleIsANamedPart) {
  Bench b;
  std::set<const forms::Control*> named;
  for (const auto& part : b.lab.parts()) EXPECT_TRUE(named.insert(part.control).second) << part.name;
  int unnamed = 0;
  for (const auto& c : b.window.controls())
    if (!named.contains(c.get())) {
      ++unnamed;
      EXPECT_FALSE(c->takesMouse()) << c->displayName() << " takes the mouse but has no part";
    }
  EXPECT_EQ(unnamed, 5) << "the reticle's other hairs and the eyepiece's cross";
}

TEST(Startup, TheStackingOrderDecidesWhatTakesTheMouse) {
  Bench b;
  // The telescope's hotspot lies over its picture.
  const auto& tui10 = b.lab.telescopeHandle(10).rect;
  EXPECT_EQ(b.window.controlAt(tui10.left + 10, tui10.top + 10), &b.lab.telescopeHandle(10));
  // A hidden hotspot takes nothing: the slit spot lies over the lamp picture.
  const auto& slit = b.lab.slitKnob.rect;
  EXPECT_EQ(b.window.controlAt(slit.left + 10, slit.top + 10), &b.lab.lampTable);
  // The field of view's circle takes no mouse: over it the instruction text or the
  // bare surface answers.
  EXPECT_EQ(b.window.controlAt(12555, 5700), &b.lab.instructions);
  EXPECT_EQ(b.window.controlAt(12555, 7000), nullptr);
  // The tray covers lie in front of the tray, the hotspots in front of both.
  b.lab.prismCover.Visible = true;
  EXPECT_EQ(b.window.controlAt(800, 900), &b.lab.prismCover);
  EXPECT_EQ(b.window.controlAt(1500, 1500), &b.lab.prismInTray);
}

TEST(Startup, TheBenchWaitsHiddenBehindTheCentredTitleWindow) {
  Bench b;
  EXPECT_FALSE(b.program.benchWindow.visible());
  EXPECT_TRUE(b.program.titleWindow.visible());
  EXPECT_EQ(b.program.titleWindow.left(), (1280 * 15 - 9075) / 2);
  EXPECT_EQ(b.program.titleWindow.top(), (1024 * 15 - 6645) / 2);
  // The bench covers the whole screen from the top left corner.
  EXPECT_EQ(b.window.left(), 0);
  EXPECT_EQ(b.window.top(), 0);
  EXPECT_EQ(b.window.width(), 1280 * 15);
  EXPECT_EQ(b.window.height(), 1024 * 15);
}

TEST(Startup, AnyButtonOnTheTitleOrItsBannerOpensTheBench) {
  struct Case {
    forms::Twips x, y;  // on the photo, or on the banner
    int button;
  };
  const Case cases[] = {{300, 300, 1}, {300, 300, 2}, {300, 300, 4},
                        {3000, 900, 1}, {3000, 900, 2}, {3000, 900, 4}};
  for (const Case& c : cases) {
    Bench b;
    b.program.titleWindow.mouseDown(c.x, c.y, c.button);
    EXPECT_FALSE(b.program.titleWindow.visible());
    EXPECT_TRUE(b.program.titleWindow.loaded());
    EXPECT_TRUE(b.program.benchWindow.visible());
    EXPECT_EQ(b.lab.telescopePosition, 10);  // the experiment starts from the state the load gave it
  }
}

TEST(Startup, ClosingTheBenchOrTheTitleWindowEndsTheProgram) {
  {
    Bench b;
    b.program.titleWindow.mouseDown(300, 300, 1);
    b.window.Unload();
    EXPECT_FALSE(b.program.running());
  }
  {
    Bench b;  // closed through the title window's close box, the bench never shown
    b.program.titleWindow.Unload();
    EXPECT_FALSE(b.program.running());
  }
}

}  // namespace
