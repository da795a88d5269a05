// The lamp switch and the slit.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "bench_fixture.h"
#include "forms/types.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;
namespace text = scene::text;

TEST(Lamp, EachClickSwitchesGlowCaptionAndSlitTogether) {
  Bench b;
  struct State {
    bool glow;
    std::string_view caption;
    bool slit;
  };
  // The first click lights the lamp: the glow and slit knob show and the caption offers lampOff.
  // The second click reverses all three.
  const State after[] = {{true, text::current().lampOff, true}, {false, text::current().lampOn, false}};
  // The same bench is kept across both steps so the clicks alternate the states.
  for (const State& s : after) {
    b.click(b.lab.lampSwitch);
    EXPECT_EQ(b.lab.glow.Visible, s.glow);
    EXPECT_EQ(b.lab.lampCaption.Caption, s.caption);
    EXPECT_EQ(b.lab.slitKnob.Visible, s.slit);
  }
}

TEST(Lamp, TheSpectrumComesAndGoesWithTheLamp) {
  struct Row {
    const char* situation;
    int position;
    bool grating;
    std::vector<int> linesLit;
  };
  // With the grating on, position 10 lights only index 8, position 12 lights 0 to 3, position 7
  // lights 4 to 7, and position 2 lights none. Without the grating, nothing is lit.
  const Row rows[] = {
      {"grating, position 10", 10, true, {8}},
      {"grating, position 12", 12, true, {0, 1, 2, 3}},
      {"grating, position 7", 7, true, {4, 5, 6, 7}},
      {"grating, position 2", 2, true, {}},
      {"no grating, position 12", 12, false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Bench b;
    b.placeTelescope(r.position);
    if (r.grating) b.click(b.lab.gratingInTray);
    b.click(b.lab.lampSwitch);
    EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), r.linesLit);
    // Off hides all nine, the white line too when the slit had shown it.
    b.click(b.lab.slitKnob);
    // Switching off must clear every line, including the one the slit press just showed.
    b.click(b.lab.lampSwitch);
    EXPECT_TRUE(b.visibleIndices(b.lab.spectrumLine).empty());
  }
}

TEST(Lamp, TheVernierWindowsKeepTheirStateAcrossTheSwitch) {
  Bench b;
  b.placeTelescope(13);
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  ASSERT_TRUE(b.lab.upperVernier.Visible);
  b.click(b.lab.lampSwitch);  // off: a grating reading with no light, until a rule runs again
  EXPECT_TRUE(b.lab.upperVernier.Visible);
  EXPECT_TRUE(b.lab.lowerVernier.Visible);

  // The state below is reached with the lamp off, so the windows can be seen to close without
  // light.
  b.click(b.lab.stage);
  b.click(b.lab.gratingInTray);  // lamp off: the windows close
  ASSERT_FALSE(b.lab.upperVernier.Visible);
  // Lighting the lamp does not reopen closed windows.
  b.click(b.lab.lampSwitch);
  EXPECT_FALSE(b.lab.upperVernier.Visible);
  EXPECT_FALSE(b.lab.lowerVernier.Visible);
}

// The width of the white line, which every coloured line copies at each press.
std::vector<int> widths(const Bench& b) {
  // Reads indices 0 to 8, where 8 is the white line.
  std::vector<int> all;
  for (int i = 0; i <= 8; ++i) all.push_back(b.lab.spectrumLine(i).BorderWidth);
  return all;
}

TEST(Slit, EachPressSetsTheWidthOfEveryLine) {
  Bench b;
  b.click(b.lab.lampSwitch);
  struct Step {
    const char* press;
    int button;
    int width;
    bool whiteLine;
  };
  // The steps run in order on one bench from width 2. Middle keeps 2, right gives 1, right at 1
  // stays 1 but hides the white line, left returns to 2 and shows it again, and a further left
  // gives 3.
  const Step steps[] = {
      {"middle: copies without changing", forms::kMiddleButton, 2, true},
      {"right at 2", forms::kRightButton, 1, true},
      {"right at 1: the slit closes", forms::kRightButton, 1, false},
      {"left: opens again", forms::kLeftButton, 2, true},
      {"left", forms::kLeftButton, 3, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.press);
    b.press(b.lab.slitKnob, s.button);
    // All nine lines must share the new width after every press.
    EXPECT_EQ(widths(b), std::vector<int>(9, s.width));
    EXPECT_EQ(b.lab.spectrumLine(8).Visible, s.whiteLine);
  }
}

TEST(Slit, StopsWideningAtEightPixels) {
  Bench b;
  b.click(b.lab.lampSwitch);
  // Ten presses would pass any smaller cap, so the width must stop at 8.
  for (int i = 0; i < 10; ++i) b.press(b.lab.slitKnob, forms::kLeftButton);
  EXPECT_EQ(widths(b), std::vector<int>(9, 8));
  b.press(b.lab.slitKnob, forms::kRightButton);
  EXPECT_EQ(widths(b), std::vector<int>(9, 7));
}

TEST(Slit, APressShowsTheWhiteLineAnywhereUntilARuleHidesIt) {
  Bench b;
  b.placeTelescope(3);
  b.click(b.lab.lampSwitch);
  b.click(b.lab.slitKnob);
  // At position 3, only the white line shows after the press.
  EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), std::vector<int>{8});
  EXPECT_EQ(b.lab.spectrumLine(8).X1, 12555.0f);
  b.click(b.lab.prismInTray);  // placing an element applies the spectrum rule
  // The rule hides the white line again, and no coloured line is lit at this position.
  EXPECT_TRUE(b.visibleIndices(b.lab.spectrumLine).empty());
}

}  // namespace
