// The levelling screws a and b, and the telescope's elevation screw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "scene/texts.h"

namespace {

using forms::kLeftButton;
using forms::kMiddleButton;
using forms::kRightButton;
using testing_support::Bench;
using testing_support::Message;

enum Screw { A, B, Elevation };

const forms::ControlArray<forms::Label>& hotspots(const Bench& b, Screw screw) {
  return screw == A ? b.lab.screwA : screw == B ? b.lab.screwB : b.lab.elevationScrew;
}

struct Click {
  Screw screw;
  int button;
  int times = 1;
};

// Both hotspots of a screw act alike; the last visible one is in reach at every position
// these tests turn the telescope to.
void turn(Bench& b, const Click& c) {
  const auto& screw = hotspots(b, c.screw);
  for (int i = 0; i < c.times; ++i) {
    const std::vector<int> shown = Bench::visibleIndices(screw);
    ASSERT_FALSE(shown.empty()) << "screw " << int(c.screw) << " cannot be reached";
    b.press(screw(shown.back()), c.button);
  }
}

TEST(LevellingScrews, MoveTheTwoFacesImagesAgainstEachOther) {
  struct Case {
    const char* situation;
    float first;  // the two faces' image heights after the clicks
    int second;
    std::vector<Click> clicks;
  };
  const Case cases[] = {
      {"a left", 6595, 5395, {{A, kLeftButton}}},
      {"a right", 6395, 5595, {{A, kRightButton}}},
      {"b left", 6395, 5595, {{B, kLeftButton}}},
      {"b right", 6595, 5395, {{B, kRightButton}}},
      {"a middle, b middle", 6495, 5495, {{A, kMiddleButton}, {B, kMiddleButton}}},
      {"five right on a", 5995, 5995, {{A, kRightButton, 5}}},
      {"five left on b", 5995, 5995, {{B, kLeftButton, 5}}},
      {"three right on a, two left on b",
       5995,
       5995,
       {{A, kRightButton, 3}, {B, kLeftButton, 2}}},
      {"one opening left on a, six right on a",
       5995,
       5995,
       {{A, kLeftButton}, {A, kRightButton, 6}}},
  };
  for (const Case& c : cases) {
    Bench b;
    for (const Click& click : c.clicks) turn(b, click);
    EXPECT_EQ(b.lab.imageHeights.first, c.first) << c.situation;
    EXPECT_EQ(b.lab.imageHeights.second, c.second) << c.situation;
  }
}

TEST(LevellingScrews, EachNamesItselfAndScrewBAlsoClearsTheElevationCaptions) {
  struct Case {
    Screw screw;  // names itself with its letter
    int button;
    bool elevationCaptionsStay;
  };
  const Case cases[] = {{A, kLeftButton, true},
                        {A, kMiddleButton, true},
                        {B, kRightButton, false},
                        {B, kMiddleButton, false}};
  for (const Case& c : cases) {
    Bench b;
    for (forms::Label* hint :
         {&b.lab.elevationCaption(0), &b.lab.elevationCaption(1), &b.lab.letterA, &b.lab.letterB, &b.lab.letterC})
      hint->Visible = true;
    b.press(hotspots(b, c.screw)(0), c.button);
    SCOPED_TRACE(testing::Message() << "screw " << int(c.screw) << ", button " << c.button);
    EXPECT_EQ(b.lab.letterA.Visible, c.screw == A);
    EXPECT_EQ(b.lab.letterB.Visible, c.screw == B);
    EXPECT_FALSE(b.lab.letterC.Visible);
    EXPECT_EQ(b.lab.elevationCaption(0).Visible, c.elevationCaptionsStay);
    EXPECT_EQ(b.lab.elevationCaption(1).Visible, c.elevationCaptionsStay);
  }
}

TEST(LevellingScrews, TheWindowsOpenWithTheLevellingClickAndCloseWithTheNext) {
  Bench b;
  b.lab.prismOnStage.Visible = true;
  b.turnTo(2);
  turn(b, {A, kRightButton, 4});
  EXPECT_FALSE(b.lab.upperVernier.Visible);
  turn(b, {A, kRightButton});
  EXPECT_TRUE(b.lab.upperVernier.Visible);
  EXPECT_TRUE(b.lab.lowerVernier.Visible);
  turn(b, {B, kRightButton});
  EXPECT_FALSE(b.lab.upperVernier.Visible);
  EXPECT_FALSE(b.lab.lowerVernier.Visible);
}

TEST(LevellingScrews, TheImageIsRedrawnOnlyWhereTheTelescopeSeesAFace) {
  Bench b;
  b.lab.prismOnStage.Visible = true;

  // At 10 the heights change but nothing is drawn; at 2 the first face shows the new one.
  turn(b, {A, kLeftButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 6495.0f);
  b.turnTo(2);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 6595.0f);

  // At 18 every click redraws the second face's image, a middle click included.
  b.turnTo(18);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);
  turn(b, {B, kLeftButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5495.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  b.lab.drawCrossAt(0, 0);
  turn(b, {A, kMiddleButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5495.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  EXPECT_TRUE(b.lab.crossVertical.Visible);  // the screws never change what is seen
}

// The second face's height is a 16-bit integer. A click that would carry it out of range finds the screw at
// its stop: no height moves, nothing fails, and the click's other steps still run.
TEST(Screws, StopWhereTheSecondFacesHeightWouldLeaveItsRange) {
  struct Case {
    const char* situation;
    Click click;
    int secondBefore, secondAfter;
  };
  const Case cases[] = {
      {"b left to the top", {B, kLeftButton}, 32667, 32767},
      {"b left past the top", {B, kLeftButton}, 32700, 32700},
      {"a right past the top", {A, kRightButton}, 32700, 32700},
      {"b right to the bottom", {B, kRightButton}, -32668, -32768},
      {"a left past the bottom", {A, kLeftButton}, -32700, -32700},
      {"elevation left past the top", {Elevation, kLeftButton}, 32700, 32700},
      {"elevation right past the bottom", {Elevation, kRightButton}, -32700, -32700},
      {"elevation right to the bottom", {Elevation, kRightButton}, -32668, -32768},
  };
  for (const Case& c : cases) {
    Bench b;
    SCOPED_TRACE(c.situation);
    b.lab.prismOnStage.Visible = true;
    b.turnTo(2);
    // Level at the start height, so that the elevation screw turns too.
    b.lab.imageHeights.first = b.lab.imageHeights.second = static_cast<std::int16_t>(c.secondBefore);
    const bool elevation = c.click.screw == Elevation;  // moves both faces the same way
    const int moved = c.secondAfter - c.secondBefore;
    const float firstAfter = c.secondBefore + (elevation ? moved : -moved);
    b.lab.letterA.Visible = false;
    b.lab.spectrumLine(0).X1 = 12345;

    turn(b, c.click);

    EXPECT_EQ(b.lab.imageHeights.second, c.secondAfter);
    EXPECT_EQ(b.lab.imageHeights.first, firstAfter);
    EXPECT_EQ(b.lab.spectrumLine(0).Y1, 5520.0f);
    EXPECT_TRUE(b.runtime.failures.empty());
    EXPECT_TRUE(b.runtime.messages.empty());
    // The steps after the heights ran: the letter, the drawing, the spectrum layout.
    EXPECT_EQ(b.lab.crossHorizontal.Y1, firstAfter);
    EXPECT_EQ(b.lab.letterA.Visible, c.click.screw == A);
    EXPECT_EQ(b.lab.spectrumLine(0).X1, elevation ? 0.0f : 12345.0f);
  }
}

TEST(Screws, ALongRunOfClicksEndsAtTheStopAndTheBenchCarriesOn) {
  Bench b;
  turn(b, {B, kLeftButton, 272});
  EXPECT_EQ(b.lab.imageHeights.second, 32695);
  turn(b, {B, kLeftButton, 10});
  EXPECT_EQ(b.lab.imageHeights.second, 32695);
  EXPECT_EQ(b.lab.imageHeights.first, 11990 - 32695);
  EXPECT_TRUE(b.runtime.failures.empty());
  turn(b, {B, kRightButton});  // and turns back
  EXPECT_EQ(b.lab.imageHeights.second, 32595);
}

TEST(ElevationScrew, RefusesWithAHintUntilTheImagesAreLevelAndThePrismIsOn) {
  const std::string levelFirst(scene::text::current().levelFirst);
  const std::string checkPrism(scene::text::current().checkThePrism);
  const std::string hint(scene::text::current().hint);
  struct Case {
    const char* situation;
    bool level, prism;
    int button;
    std::vector<Message> messages;
  };
  const Case cases[] = {
      {"not level, prism on", false, true, kLeftButton, {{levelFirst, hint}}},
      {"not level, no prism", false, false, kRightButton, {{levelFirst, hint}}},
      {"not level, middle button", false, true, kMiddleButton, {{levelFirst, hint}}},
      {"level, no prism", true, false, kLeftButton, {{checkPrism, hint}}},
      {"level, no prism, middle button", true, false, kMiddleButton, {{checkPrism, hint}}},
      {"level, prism on", true, true, kLeftButton, {}},
  };
  for (const Case& c : cases) {
    Bench b;
    SCOPED_TRACE(c.situation);
    b.turnTo(2);
    b.lab.prismOnStage.Visible = c.prism;
    if (c.level) b.lab.imageHeights.first = b.lab.imageHeights.second = 5995;
    const float first = b.lab.imageHeights.first;
    const int second = b.lab.imageHeights.second;
    b.press(b.lab.elevationScrew(2), c.button);
    EXPECT_EQ(b.runtime.messages, c.messages);
    if (!c.messages.empty()) {  // a refusal changes nothing
      EXPECT_EQ(b.lab.imageHeights.first, first);
      EXPECT_EQ(b.lab.imageHeights.second, second);
      EXPECT_EQ(b.lab.spectrumLine(0).Y1, 5520.0f);
    }
  }
}

TEST(ElevationScrew, MovesBothFacesTogetherAndLeavesTheSpectrumInTheField) {
  Bench b;
  b.lab.prismOnStage.Visible = true;
  b.lab.imageHeights.first = b.lab.imageHeights.second = 5995;
  b.turnTo(2);
  const bool windowsOpen = b.lab.upperVernier.Visible;
  ASSERT_TRUE(windowsOpen);

  turn(b, {Elevation, kRightButton, 6});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);  // 5 twips above the upper hair, never on it
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  turn(b, {Elevation, kRightButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5295.0f);
  EXPECT_EQ(b.lab.imageHeights.second, 5295);
  // A slit's image is taller than the field: the coloured lines keep their height, laid
  // out far left where none is seen.
  EXPECT_EQ(b.lab.spectrumLine(0).Y1, 5520.0f);
  EXPECT_EQ(b.lab.spectrumLine(0).Y2, 6520.0f);
  EXPECT_EQ(b.lab.spectrumLine(7).X1, 1540.0f);
  // Nothing is shown or hidden by the screw itself.
  EXPECT_TRUE(b.lab.crossVertical.Visible);
  EXPECT_EQ(b.lab.upperVernier.Visible, windowsOpen);
  EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), std::vector<int>{});

  // A middle click moves nothing but lays the lines out again.
  b.lab.spectrumLine(0).X1 = 12345;
  turn(b, {Elevation, kMiddleButton});
  EXPECT_EQ(b.lab.imageHeights.first, 5295.0f);
  EXPECT_EQ(b.lab.spectrumLine(0).X1, 0.0f);

  // The second face moved with the first.
  b.turnTo(18);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5295.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  turn(b, {Elevation, kLeftButton});  // the lower hotspot, by the telescope at 17 to 19
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);
  EXPECT_EQ(b.lab.imageHeights.first, 5395.0f);
}

}  // namespace
