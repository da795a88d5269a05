// Turning the telescope through its nineteen positions, and the field of view and the
// elevation-screw hotspots that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bench_fixture.h"

namespace {

using forms::kLeftButton;
using forms::kMiddleButton;
using forms::kRightButton;
using testing_support::Bench;

// Each of the nineteen positions is pressed with each button, once with the grating on the stage
// and once with the prism. Left raises the position, right lowers it, and middle keeps it.
TEST(Telescope, EachButtonTurnsItOneWayAndJumpsBetween5_10And15WithoutTheGrating) {
  // The table below is indexed by the starting position, with entry 0 empty so that the index
  // equals the position. For example, from 5 left goes to 10, from 10 left goes to 15 and right
  // goes to 5, and from 15 right goes back to 10.
  struct Move {
    int left, right;
  };
  // By the position pressed at, without the grating.
  const Move without[] = {{},       {2, 1},   {3, 1},   {4, 2},   {5, 3},   {10, 4},  {7, 5},
                          {8, 6},   {9, 7},   {10, 8},  {15, 5},  {12, 10}, {13, 11}, {14, 12},
                          {15, 13}, {16, 10}, {17, 15}, {18, 16}, {19, 17}, {19, 18}};
  // With the grating on, every press moves one step, held between 1 and 19 by min and max. So 19
  // left stays at 19 and 1 right stays at 1.
  for (const bool grating : {false, true}) {
    for (int from = 1; from <= 19; ++from) {
      struct Press {
        int button, to;
      };
      const Press presses[] = {
          {kLeftButton, grating ? std::min(from + 1, 19) : without[from].left},
          {kRightButton, grating ? std::max(from - 1, 1) : without[from].right},
          {kMiddleButton, from},
      };
      for (const Press& p : presses) {
        // A fresh bench for every press keeps one press's result from leaking into the next case.
        Bench b;
        b.lab.gratingOnStage.Visible = grating;
        b.lab.prismOnStage.Visible = !grating;  // the prism plays no part in the step
        b.placeTelescope(from);
        b.press(b.lab.telescopeHandle(from), p.button);
        SCOPED_TRACE(testing::Message()
                     << "from " << from << ", button " << p.button << ", grating " << grating);
        EXPECT_EQ(b.lab.telescopePosition, p.to);
        // Exactly one view and one handle stay visible, both at the new position.
        EXPECT_EQ(b.visibleIndices(b.lab.telescopeView), std::vector<int>{p.to});
        EXPECT_EQ(b.visibleIndices(b.lab.telescopeHandle), std::vector<int>{p.to});
      }
    }
  }
}

// At the ends, and with the middle button, the position does not change, yet the hints are still
// hidden and the cross and screw are still redrawn.
TEST(Telescope, EveryPressClearsTheHintsAndBringsTheViewUpToDateEvenWithoutATurn) {
  struct Case {
    const char* situation;
    int position, button;
  };
  const Case cases[] = {{"right at 1", 1, kRightButton},
                        {"left at 19", 19, kLeftButton},
                        {"middle at 2", 2, kMiddleButton}};
  for (const Case& c : cases) {
    Bench b;
    SCOPED_TRACE(c.situation);
    b.lab.prismOnStage.Visible = true;
    // Equal heights make the images level, as in the vernier tests.
    b.lab.imageHeights.first = b.lab.imageHeights.second = 5995;
    b.placeTelescope(c.position);
    for (forms::Label* hint :
         {&b.lab.elevationCaption(0), &b.lab.elevationCaption(1), &b.lab.letterA, &b.lab.letterB, &b.lab.letterC})
      hint->Visible = true;
    b.press(b.lab.telescopeHandle(c.position), c.button);
    EXPECT_EQ(b.lab.telescopePosition, c.position);
    for (const forms::Label* letter : {&b.lab.letterA, &b.lab.letterB, &b.lab.letterC})
      EXPECT_FALSE(letter->Visible) << letter->displayName();
    EXPECT_EQ(b.visibleIndices(b.lab.elevationCaption), std::vector<int>{});
    // The cross image for the face at this position, the windows at 2, the screw by it.
    const float x[] = {0, 12055, 12555, 13055};
    // Positions 1 to 3 map to themselves and 17 to 19 map to 1 to 3. So 19 gives seat 3, and x[3]
    // is 13055.
    const int seat = c.position <= 3 ? c.position : c.position - 16;
    EXPECT_TRUE(b.lab.crossVertical.Visible);
    EXPECT_EQ(b.lab.crossVertical.X1, x[seat]);
    // Positions up to 3 take the first image height, the others take the second.
    EXPECT_EQ(b.lab.crossHorizontal.Y1, c.position <= 3 ? b.lab.imageHeights.first : b.lab.imageHeights.second);
    EXPECT_EQ(b.lab.upperVernier.Visible, c.position == 2);
    // Screw 2 sits beside positions 1 to 3, and screw 1 beside the other face, here 19.
    EXPECT_EQ(b.visibleIndices(b.lab.elevationScrew), std::vector<int>{c.position <= 3 ? 2 : 1});
    EXPECT_EQ(b.lab.spectrumLine(0).X1, 0.0f);
  }
}

// The lines visible at each position of 5 to 15, with their X1, for the lit lamp and the grating.
TEST(Telescope, WithTheLampLitAndTheGratingOnEachPositionShowsItsLines) {
  struct Line {
    int index;
    float x;
    bool operator==(const Line&) const = default;
  };
  struct Case {
    int position;
    std::vector<Line> visible;
  };
  const Case cases[] = {
      {5, {{4, 11730}, {5, 11970}, {6, 12210}, {7, 12260}}},
      {6, {{4, 12030}, {5, 12270}, {6, 12510}, {7, 12560}}},
      {7, {{4, 12080}, {5, 12320}, {6, 12560}, {7, 12610}}},
      {8, {{4, 12320}, {5, 12560}, {6, 12800}, {7, 12850}}},
      {9, {{4, 13050}, {5, 13290}}},  // 6 and 7 beyond the right edge
      {10, {{8, 12555}}},
      {11, {{2, 11830}, {3, 12070}}},  // 0 and 1 beyond the left edge
      {12, {{0, 12270}, {1, 12320}, {2, 12560}, {3, 12800}}},
      {13, {{0, 12510}, {1, 12560}, {2, 12800}, {3, 13040}}},
      {14, {{0, 12560}, {1, 12610}, {2, 12850}, {3, 13090}}},
      {15, {{0, 12860}, {1, 12910}, {2, 13150}, {3, 13390}}},
  };
  Bench b;
  b.lab.glow.Visible = true;
  b.lab.gratingOnStage.Visible = true;
  // One bench is used for both walks, 5 to 15 and back, so each position's lines must not depend
  // on the direction of arrival.
  for (const int start : {5, 15}) {  // the table is walked in both directions
    b.turnTo(start);
    for (int step = 0; step < 11; ++step) {
      // Starting at 5 reads the cases in order, and starting at 15 reads them in reverse: step 0
      // gives cases[10], position 15.
      const Case& c = cases[start == 5 ? step : 10 - step];
      b.turnTo(c.position);
      std::vector<Line> visible;
      for (int i : b.visibleIndices(b.lab.spectrumLine)) visible.push_back({i, b.lab.spectrumLine(i).X1});
      // The size is checked first so that a count mismatch is reported plainly before the element
      // comparison.
      EXPECT_EQ(visible.size(), c.visible.size()) << "position " << c.position;
      EXPECT_TRUE(visible == c.visible) << "position " << c.position;
    }
  }
  // Beyond 5 and 15 no line is seen.
  for (const int position : {4, 3, 2, 1, 16, 17, 18, 19}) {
    b.turnTo(position);
    EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), std::vector<int>{}) << "position " << position;
  }
}

// Faces are seen at 1 to 3 and 17 to 19, mirrored. Position 3 and position 19 both put the cross
// at 13055, while 4 and 16 show nothing.
TEST(Telescope, WithThePrismOnEachFaceIsSeenAtItsThreePositions) {
  struct Case {
    int position;
    bool seen;
    float x;
  };
  const Case cases[] = {{4, false, 0},  {3, true, 13055},  {2, true, 12555},  {1, true, 12055},
                        {16, false, 0}, {17, true, 12055}, {18, true, 12555}, {19, true, 13055}};
  // Unlevel keeps the start heights 6495 and 5495, and level sets both to 5995.
  for (const bool level : {false, true}) {
    Bench b;
    b.lab.prismOnStage.Visible = true;
    if (level) b.lab.imageHeights.first = b.lab.imageHeights.second = 5995;
    for (const Case& c : cases) {
      b.turnTo(c.position);
      SCOPED_TRACE(testing::Message() << "position " << c.position << ", level " << level);
      EXPECT_EQ(b.lab.crossVertical.Visible, c.seen);
      EXPECT_EQ(b.lab.crossHorizontal.Visible, c.seen);
      if (c.seen) {
        EXPECT_EQ(b.lab.crossVertical.X1, c.x);
        EXPECT_EQ(b.lab.crossHorizontal.Y1, c.position <= 3 ? b.lab.imageHeights.first : b.lab.imageHeights.second);
      }
      // The verniers open only with level images at position 2 or 18.
      const bool measuring = level && (c.position == 2 || c.position == 18);
      EXPECT_EQ(b.lab.upperVernier.Visible, measuring);
      EXPECT_EQ(b.lab.lowerVernier.Visible, measuring);
    }
  }
}

TEST(Telescope, TheElevationScrewCanBeReachedOnlyBesideTheFaces) {
  Bench b;
  // Down to 1, then round to 19 and back to 10: at most one hotspot at a time.
  for (const int target : {1, 19, 10}) {
    while (b.lab.telescopePosition != target) {
      // Left presses below the target and right presses above it. With nothing on the stage, the
      // jumps apply, for example 1 to 19 runs 1 through 5, then 10, 15, 16 and on to 19.
      b.press(b.lab.telescopeHandle(b.lab.telescopePosition), b.lab.telescopePosition < target ? kLeftButton : kRightButton);
      const int p = b.lab.telescopePosition;
      std::vector<int> expected;
      // Positions 17 and up expose screw 1, 3 and down expose screw 2, and every other position
      // exposes none.
      if (p >= 17) expected = {1};
      if (p <= 3) expected = {2};
      ASSERT_EQ(b.visibleIndices(b.lab.elevationScrew), expected) << "position " << p;
    }
  }
}

}  // namespace
