// The bench in words: the field of view described from the optics' facts, and each part's
// state as a screen reader says it, following the bench as the student works it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bench/describe.h"
#include "bench/focus.h"
#include "bench_fixture.h"
#include "optics/setup.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;
namespace text = scene::text;

// Finds the part by name in the focus order and returns what its value function says about the
// current bench. A stop without a value function gives an empty string; a name not in the order
// fails the test and also gives an empty string.
std::string valueOf(const Bench& b, std::string_view name) {
  for (const bench::FocusStop& stop : bench::focusOrder())
    if (stop.name() == name) return stop.value ? stop.value(b.lab) : "";
  ADD_FAILURE() << "no part " << name;
  return "";
}

// Lamp on, prism into the tray, telescope to the first face, then the images levelled. A failed
// assertion returns only from this helper, so the calling test goes on.
void prismLevelAtTheFirstFace(Bench& b) {
  b.click(b.lab.lampSwitch);
  b.click(b.lab.prismInTray);
  b.turnTo(optics::kFirstFacePosition);
  ASSERT_TRUE(b.levelImages());
}

void gratingAt(Bench& b, int position) {
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  b.turnTo(position);
}

TEST(Describe, TheFieldOfViewSaysWhatTheOpticsShows) {
  struct Case {
    const char* situation;
    std::function<void(Bench&)> setUp;
    std::string said;
  };
  const Case cases[] = {
      {"at the start", [](Bench&) {}, std::string(text::current().noLinesInField)},
      {"prism, level, first face", prismLevelAtTheFirstFace,
       std::string(text::current().crossOffUpperCrossing) + "；" + std::string(text::current().noLinesInField)},
      {"prism, raised to the upper crossing",
       [](Bench& b) {
         prismLevelAtTheFirstFace(b);
         // Six right-button presses on the second elevation screw raise the levelled prism to the
         // upper crossing; the state test below reads six steps from it after levelling.
         for (int i = 0; i < 6; ++i) b.press(b.lab.elevationScrew(2), forms::kRightButton);
       },
       std::string(text::current().crossOnUpperCrossing) + "；" + std::string(text::current().noLinesInField)},
      {"grating, straight through", [](Bench& b) { gratingAt(b, optics::kStraightThrough); },
       std::string(text::current().slitImageInField)},
      {"grating, 11", [](Bench& b) { gratingAt(b, 11); }, text::linesInFieldText("绿、紫")},
      {"grating, 12", [](Bench& b) { gratingAt(b, 12); },
       // Yellow, green and violet from the left, as the render test finds them.
       text::lineOnHairText(text::current().green) + "；" + text::linesInFieldText("黄、绿、紫")},
  };
  for (const Case& c : cases) {
    Bench b;
    b.openBench();
    c.setUp(b);
    EXPECT_EQ(bench::describeFieldOfView(b.lab), c.said) << c.situation;
  }
}

TEST(Describe, EachPartsStateFollowsTheBench) {
  Bench b;
  b.openBench();
  EXPECT_EQ(valueOf(b, text::current().lampSwitchName), text::current().lampIsOff);
  EXPECT_EQ(valueOf(b, text::current().stageName), text::current().nothingOnStage);
  // The second face's image starts 1000 twips, ten clicks, above the first's.
  EXPECT_EQ(valueOf(b, text::current().screwAName), text::imagesApartText(10));
  EXPECT_EQ(valueOf(b, text::current().telescopeName), text::positionText(optics::kStartPosition));

  prismLevelAtTheFirstFace(b);
  EXPECT_EQ(valueOf(b, text::current().lampSwitchName), text::current().lampIsOn);
  EXPECT_EQ(valueOf(b, text::current().stageName), text::current().prism);
  EXPECT_EQ(valueOf(b, text::current().screwBName), text::current().imagesLevel);
  EXPECT_EQ(valueOf(b, text::current().elevationScrew), text::fromUpperCrossingText(6));
  b.press(b.lab.slitKnob, forms::kLeftButton);
  EXPECT_EQ(valueOf(b, text::current().slitKnobName), text::slitWidthText(b.lab.slitImage.BorderWidth));

  Bench g;
  g.openBench();
  gratingAt(g, 12);
  // At position 12 with the grating, the telescope's value appends both vernier readings to its
  // position, while the upper vernier window gives its own reading alone.
  EXPECT_EQ(valueOf(g, text::current().telescopeName),
            text::positionText(12) + "，上游标 28°44′，下游标 208°46′");
  EXPECT_EQ(valueOf(g, text::current().upperVernierName), "28°44′");
}

}  // namespace

namespace {

// What a reader lists, and its default action: Enter on the part, never on another.
TEST(Describe, AReaderListsThePartsAndPressesThemAsEnterWould) {
  Bench b;
  auto title = bench::readParts(b.program, b.program.titleWindow);
  ASSERT_EQ(title.size(), 1u);
  bench::pressPart(b.program, b.program.titleWindow, 0);
  EXPECT_TRUE(b.program.benchWindow.visible());

  auto parts = bench::readParts(b.program, b.window);
  // The reader lists every focus stop, plus the field of view as a last part that cannot be
  // pressed.
  ASSERT_EQ(parts.size(), bench::focusOrder().size() + 1);
  EXPECT_EQ(parts.back().name, text::current().fieldName);
  EXPECT_FALSE(parts.back().pressable);
  EXPECT_EQ(parts[0].name, text::current().lampSwitchName);
  EXPECT_EQ(parts[1].shown, nullptr) << "the slit knob, while the lamp is off";

  // Index 1 is the slit knob, hidden while the lamp is off, so pressing it neither lights the lamp
  // nor focuses anything. Pressing index 0 lights the lamp, moves focus to the switch, and shows
  // the knob on the next read.
  bench::pressPart(b.program, b.window, 1);  // hidden: nothing is pressed
  EXPECT_FALSE(b.lab.lampLit());
  EXPECT_FALSE(b.lab.keyboard.focusedStop());
  bench::pressPart(b.program, b.window, 0);
  EXPECT_TRUE(b.lab.lampLit());
  parts = bench::readParts(b.program, b.window);
  EXPECT_TRUE(parts[0].focused);
  EXPECT_EQ(parts[0].value, text::current().lampIsOn);
  EXPECT_NE(parts[1].shown, nullptr);
}

}  // namespace
