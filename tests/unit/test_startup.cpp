// The bench after loading, the title window, and how the program ends.
#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;

TEST(Startup, TheVariablesTakeTheirStartValues) {
  Bench b;
  EXPECT_EQ(b.lab.telescopePosition, 10);
  EXPECT_EQ(b.lab.spectrumAnchor, 11790);
  EXPECT_EQ(b.lab.spectrumTop, 5520);
  EXPECT_EQ(b.lab.firstFaceX, 12550.0f);  // the mean of Line11's ends, not the hair's 12555
  EXPECT_EQ(b.lab.secondFaceX, 12550.0f);
  EXPECT_EQ(b.lab.imageHeights.first, 6495.0f);
  EXPECT_EQ(b.lab.imageHeights.second, 5495);
}

TEST(Startup, OnlyTheStartStateIsVisible) {
  Bench b;
  struct Row {
    const char* name;
    int index;
    bool visible;
  };
  const Row rows[] = {
      {"gongd", -1, false},   {"Label22", -1, false}, {"san", -1, false},
      {"guang", -1, false},   {"Image4", -1, false},  {"Image5", -1, false},
      {"Label13", 0, true},   {"Label13", 1, true},   {"Label14", 0, true},
      {"Label14", 1, true},   {"Label15", 0, true},   {"Label15", 1, true},
      {"tiao", 1, false},     {"tiao", 2, false},     {"label20", -1, false},
      {"label21", -1, false}, {"Label16", -1, false}, {"Label17", -1, false},
      {"Label2", -1, false},  {"Label3", -1, false},  {"Label4", -1, false},
      {"Label5", -1, false},  {"Label7", 0, false},   {"Label7", 1, false},
      {"Line10", -1, false},  {"Line11", -1, false},  {"Label1", -1, true},
      {"Image1", -1, true},   {"Image2", -1, true},   {"Image3", -1, true},
  };
  for (const Row& r : rows) EXPECT_EQ(b.visible(r.name, r.index), r.visible) << r.name << r.index;
  EXPECT_EQ(b.visibleIndices("wang"), std::vector<int>{10});
  EXPECT_EQ(b.visibleIndices("tui"), std::vector<int>{10});
  EXPECT_TRUE(b.visibleIndices("color").empty());
  EXPECT_EQ(b.lab.lampCaption.Caption, scene::text::kLampOn);
  EXPECT_EQ(b.lab.instructions.Caption, scene::text::kInstructions);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(b.lab.spectrumLine(i).Y1, 5520.0f) << i;
    EXPECT_EQ(b.lab.spectrumLine(i).Y2, 6520.0f) << i;
    EXPECT_EQ(b.lab.spectrumLine(i).BorderWidth, 1) << i;
  }
  EXPECT_EQ(b.lab.spectrumLine(8).BorderWidth, 2);
}

TEST(Startup, ControlArraysHaveExactlyTheirIndexRanges) {
  Bench b;
  struct Range {
    const char* name;
    int lowest, highest;
  };
  const Range ranges[] = {{"tiao", 1, 2},    {"Label7", 0, 1}, {"Label13", 0, 1},
                          {"Label14", 0, 1}, {"Label15", 0, 1}, {"color", 0, 8},
                          {"tui", 1, 19},    {"wang", 1, 19}};
  for (const Range& r : ranges) {
    const auto indices = [&] {
      std::vector<int> all;
      for (const auto& c : b.window.controls())
        if (c->name() == r.name) all.push_back(c->index());
      std::sort(all.begin(), all.end());
      return all;
    }();
    ASSERT_FALSE(indices.empty()) << r.name;
    EXPECT_EQ(indices.front(), r.lowest) << r.name;
    EXPECT_EQ(indices.back(), r.highest) << r.name;
    EXPECT_EQ(int(indices.size()), r.highest - r.lowest + 1) << r.name;
  }
  EXPECT_THROW(b.lab.telescopeHandle(0), forms::RuntimeError);
  EXPECT_THROW(b.lab.telescopeView(20), forms::RuntimeError);
  EXPECT_THROW(b.lab.spectrumLine(9), forms::RuntimeError);
  EXPECT_THROW(b.lab.elevationScrew(0), forms::RuntimeError);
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
