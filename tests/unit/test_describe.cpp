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

std::string valueOf(const Bench& b, std::string_view name) {
  for (const bench::FocusStop& stop : bench::focusOrder())
    if (stop.name() == name) return stop.value ? stop.value(b.lab) : "";
  ADD_FAILURE() << "no part " << name;
  return "";
}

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

IN_EACH_LANGUAGE(DescribeInWords);

// A list of colours, as the language joins them.
std::string listed(std::initializer_list<std::string_view> colours) {
  std::string list;
  for (const std::string_view c : colours) (list += list.empty() ? "" : text::current().listSeparator) += c;
  return list;
}

TEST_P(DescribeInWords, TheFieldOfViewSaysWhatTheOpticsShows) {
  const text::Texts& t = texts();
  const std::string then(t.clauseSeparator);
  struct Case {
    const char* situation;
    std::function<void(Bench&)> setUp;
    std::string said;
  };
  const Case cases[] = {
      {"at the start", [](Bench&) {}, std::string(t.noLinesInField)},
      {"prism, level, first face", prismLevelAtTheFirstFace,
       std::string(t.crossOffUpperCrossing) + then + std::string(t.noLinesInField)},
      {"prism, raised to the upper crossing",
       [](Bench& b) {
         prismLevelAtTheFirstFace(b);
         for (int i = 0; i < 6; ++i) b.press(b.lab.elevationScrew(2), forms::kRightButton);
       },
       std::string(t.crossOnUpperCrossing) + then + std::string(t.noLinesInField)},
      {"grating, straight through", [](Bench& b) { gratingAt(b, optics::kStraightThrough); },
       std::string(t.slitImageInField)},
      {"grating, 11", [](Bench& b) { gratingAt(b, 11); },
       t.linesInField(listed({t.green, t.violet}))},
      {"grating, 12", [](Bench& b) { gratingAt(b, 12); },
       // Yellow, green and violet from the left, as the render test finds them.
       t.lineOnHair(t.green) + then + t.linesInField(listed({t.yellow, t.green, t.violet}))},
  };
  for (const Case& c : cases) {
    Bench b;
    b.openBench();
    c.setUp(b);
    EXPECT_EQ(bench::describeFieldOfView(b.lab), c.said) << c.situation;
  }
}

TEST_P(DescribeInWords, EachPartsStateFollowsTheBench) {
  const text::Texts& t = texts();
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
  EXPECT_EQ(valueOf(g, t.telescopeName),
            t.position("12") + std::string(t.stateSeparator) + std::string(t.upperVernier) +
                " 28°44′" + std::string(t.stateSeparator) + std::string(t.lowerVernier) + " 208°46′");
  EXPECT_EQ(valueOf(g, text::current().upperVernierName), "28°44′");
}

}  // namespace

namespace {

// What a reader lists, and its default action: Enter on the part, never on another.
TEST(Describe, AReaderListsThePartsAndPressesThemAsEnterWould) {
  Bench b;
  auto title = bench::readParts(b.program, b.program.titleWindow);
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(title[1].name, text::current().languageSwitchName);
  bench::pressPart(b.program, b.program.titleWindow, 0);
  EXPECT_TRUE(b.program.benchWindow.visible());

  auto parts = bench::readParts(b.program, b.window);
  ASSERT_EQ(parts.size(), bench::focusOrder().size() + 1);
  EXPECT_EQ(parts.back().name, text::current().fieldName);
  EXPECT_FALSE(parts.back().pressable);
  EXPECT_EQ(parts[0].name, text::current().lampSwitchName);
  EXPECT_EQ(parts[1].shown, nullptr) << "the slit knob, while the lamp is off";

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
