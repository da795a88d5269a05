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

struct Click {
  const char* screw;
  int button;
  int times = 1;
};

// Both hotspots of a screw act alike; the last visible one is in reach at every position
// these tests turn the telescope to.
void turn(Bench& b, const Click& c) {
  for (int i = 0; i < c.times; ++i) {
    const std::vector<int> shown = b.visibleIndices(c.screw);
    ASSERT_FALSE(shown.empty()) << c.screw << " cannot be reached";
    b.press(c.screw, shown.back(), c.button);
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
      {"a left", 6595, 5395, {{"Label13", kLeftButton}}},
      {"a right", 6395, 5595, {{"Label13", kRightButton}}},
      {"b left", 6395, 5595, {{"Label14", kLeftButton}}},
      {"b right", 6595, 5395, {{"Label14", kRightButton}}},
      {"a middle, b middle", 6495, 5495, {{"Label13", kMiddleButton}, {"Label14", kMiddleButton}}},
      {"five right on a", 5995, 5995, {{"Label13", kRightButton, 5}}},
      {"five left on b", 5995, 5995, {{"Label14", kLeftButton, 5}}},
      {"three right on a, two left on b",
       5995,
       5995,
       {{"Label13", kRightButton, 3}, {"Label14", kLeftButton, 2}}},
      {"one opening left on a, six right on a",
       5995,
       5995,
       {{"Label13", kLeftButton}, {"Label13", kRightButton, 6}}},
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
    const char* screw;
    int button;
    const char* letterShown;
    bool elevationCaptionsStay;
  };
  const Case cases[] = {{"Label13", kLeftButton, "Label3", true},
                        {"Label13", kMiddleButton, "Label3", true},
                        {"Label14", kRightButton, "Label4", false},
                        {"Label14", kMiddleButton, "Label4", false}};
  for (const Case& c : cases) {
    Bench b;
    for (forms::Label* hint :
         {&b.lab.elevationCaption(0), &b.lab.elevationCaption(1), &b.lab.letterA, &b.lab.letterB, &b.lab.letterC})
      hint->Visible = true;
    b.press(c.screw, 0, c.button);
    SCOPED_TRACE(testing::Message() << c.screw << ", button " << c.button);
    for (const char* letter : {"Label3", "Label4", "Label5"})
      EXPECT_EQ(b.visible(letter), std::string(letter) == c.letterShown) << letter;
    EXPECT_EQ(b.lab.elevationCaption(0).Visible, c.elevationCaptionsStay);
    EXPECT_EQ(b.lab.elevationCaption(1).Visible, c.elevationCaptionsStay);
  }
}

TEST(LevellingScrews, TheWindowsOpenWithTheLevellingClickAndCloseWithTheNext) {
  Bench b;
  b.lab.prismOnStage.Visible = true;
  b.turnTo(2);
  turn(b, {"Label13", kRightButton, 4});
  EXPECT_FALSE(b.lab.upperVernier.Visible);
  turn(b, {"Label13", kRightButton});
  EXPECT_TRUE(b.lab.upperVernier.Visible);
  EXPECT_TRUE(b.lab.lowerVernier.Visible);
  turn(b, {"Label14", kRightButton});
  EXPECT_FALSE(b.lab.upperVernier.Visible);
  EXPECT_FALSE(b.lab.lowerVernier.Visible);
}

TEST(LevellingScrews, TheImageIsRedrawnOnlyWhereTheTelescopeSeesAFace) {
  Bench b;
  b.lab.prismOnStage.Visible = true;

  // At 10 the heights change but nothing is drawn; at 2 the first face shows the new one.
  turn(b, {"Label13", kLeftButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 6495.0f);
  b.turnTo(2);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 6595.0f);

  // At 18 every click redraws the second face's image, a middle click included.
  b.turnTo(18);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);
  turn(b, {"Label14", kLeftButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5495.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  b.lab.drawCrossAt(0, 0);
  turn(b, {"Label13", kMiddleButton});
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
      {"b left to the top", {"Label14", kLeftButton}, 32667, 32767},
      {"b left past the top", {"Label14", kLeftButton}, 32700, 32700},
      {"a right past the top", {"Label13", kRightButton}, 32700, 32700},
      {"b right to the bottom", {"Label14", kRightButton}, -32668, -32768},
      {"a left past the bottom", {"Label13", kLeftButton}, -32700, -32700},
      {"tiao left past the top", {"tiao", kLeftButton}, 32700, 32700},
      {"tiao right past the bottom", {"tiao", kRightButton}, -32700, -32700},
      {"tiao right to the bottom", {"tiao", kRightButton}, -32668, -32768},
  };
  for (const Case& c : cases) {
    Bench b;
    SCOPED_TRACE(c.situation);
    b.lab.prismOnStage.Visible = true;
    b.turnTo(2);
    // Level at the start height, so that the elevation screw turns too.
    b.lab.imageHeights.first = b.lab.imageHeights.second = static_cast<std::int16_t>(c.secondBefore);
    const std::string screw = c.click.screw;
    const bool elevation = screw == "tiao";  // moves both faces the same way
    const int moved = c.secondAfter - c.secondBefore;
    const float firstAfter = c.secondBefore + (elevation ? moved : -moved);
    b.lab.letterA.Visible = false;
    b.lab.spectrumLine(0).X1 = 12345;

    turn(b, c.click);

    EXPECT_EQ(b.lab.imageHeights.second, c.secondAfter);
    EXPECT_EQ(b.lab.imageHeights.first, firstAfter);
    EXPECT_EQ(b.lab.spectrumTop, 5520);
    EXPECT_TRUE(b.runtime.failures.empty());
    EXPECT_TRUE(b.runtime.messages.empty());
    // The steps after the heights ran: the letter, the drawing, the spectrum layout.
    EXPECT_EQ(b.lab.crossHorizontal.Y1, firstAfter);
    EXPECT_EQ(b.lab.letterA.Visible, screw == "Label13");
    EXPECT_EQ(b.lab.spectrumLine(0).X1, elevation ? 0.0f : 12345.0f);
  }
}

TEST(Screws, ALongRunOfClicksEndsAtTheStopAndTheBenchCarriesOn) {
  Bench b;
  turn(b, {"Label14", kLeftButton, 272});
  EXPECT_EQ(b.lab.imageHeights.second, 32695);
  turn(b, {"Label14", kLeftButton, 10});
  EXPECT_EQ(b.lab.imageHeights.second, 32695);
  EXPECT_EQ(b.lab.imageHeights.first, 11990 - 32695);
  EXPECT_TRUE(b.runtime.failures.empty());
  turn(b, {"Label14", kRightButton});  // and turns back
  EXPECT_EQ(b.lab.imageHeights.second, 32595);
}

TEST(ElevationScrew, RefusesWithAHintUntilTheImagesAreLevelAndThePrismIsOn) {
  const std::string levelFirst(scene::text::kLevelFirst);
  const std::string checkPrism(scene::text::kCheckThePrism);
  const std::string hint(scene::text::kHint);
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
    b.press("tiao", 2, c.button);
    EXPECT_EQ(b.runtime.messages, c.messages);
    if (!c.messages.empty()) {  // a refusal changes nothing
      EXPECT_EQ(b.lab.imageHeights.first, first);
      EXPECT_EQ(b.lab.imageHeights.second, second);
      EXPECT_EQ(b.lab.spectrumTop, 5520);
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

  turn(b, {"tiao", kRightButton, 6});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);  // 5 twips above the upper hair, never on it
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  turn(b, {"tiao", kRightButton});
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5295.0f);
  EXPECT_EQ(b.lab.imageHeights.second, 5295);
  // A slit's image is taller than the field: the coloured lines keep their height, laid
  // out far left where none is seen.
  EXPECT_EQ(b.lab.spectrumTop, 5520);
  EXPECT_EQ(b.lab.spectrumLine(0).Y1, 5520.0f);
  EXPECT_EQ(b.lab.spectrumLine(0).Y2, 6520.0f);
  EXPECT_EQ(b.lab.spectrumLine(7).X1, 1540.0f);
  // Nothing is shown or hidden by the screw itself.
  EXPECT_TRUE(b.lab.crossVertical.Visible);
  EXPECT_EQ(b.lab.upperVernier.Visible, windowsOpen);
  EXPECT_EQ(b.visibleIndices("color"), std::vector<int>{});

  // A middle click moves nothing but lays the lines out again.
  b.lab.spectrumLine(0).X1 = 12345;
  turn(b, {"tiao", kMiddleButton});
  EXPECT_EQ(b.lab.imageHeights.first, 5295.0f);
  EXPECT_EQ(b.lab.spectrumLine(0).X1, 0.0f);

  // The second face moved with the first.
  b.turnTo(18);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5295.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12555.0f);
  turn(b, {"tiao", kLeftButton});  // the lower hotspot, by the telescope at 17 to 19
  EXPECT_EQ(b.lab.crossHorizontal.Y1, 5395.0f);
  EXPECT_EQ(b.lab.imageHeights.first, 5395.0f);
}

}  // namespace
