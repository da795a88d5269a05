// The view through the telescope: placing the cross image and the spectrum lines, and
// the rules that decide which of them, and which vernier windows, are seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench_fixture.h"
#include "optics/cross_image.h"
#include "optics/field_of_view.h"
#include "optics/setup.h"

namespace {

using testing_support::Bench;

// A line's two end points as floats, compared exactly, so a placed stroke is checked in one
// comparison and printed readably when it fails.
struct Ends {
  float x1, y1, x2, y2;
  bool operator==(const Ends&) const = default;
};
Ends ends(const forms::Line& l) { return {l.X1, l.Y1, l.X2, l.Y2}; }

std::ostream& operator<<(std::ostream& os, const Ends& e) {
  return os << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}

// The optics measures the field of view the scene draws: its hair, the band where lines
// are seen, and where the lines and the cross images stand, all inside the disc.
TEST(FieldOfView, TheOpticsAndTheSceneDescribeTheSameField) {
  Bench b;
  EXPECT_EQ(b.lab.verticalHair.X1, optics::kHair);
  EXPECT_EQ(b.lab.verticalHair.X2, optics::kHair);
  EXPECT_EQ(b.lab.slitImage.X1, optics::kHair) << "straight through, the slit stands on the hair";
  EXPECT_EQ(b.lab.crossVertical.X1, optics::kHair) << "the scene draws the cross image on the hair";
  EXPECT_EQ(*optics::crossImageX(optics::kFirstFacePosition), optics::kHair);
  EXPECT_EQ(*optics::crossImageX(optics::kSecondFacePosition), optics::kHair);

  // The disc's centre and radius come from its bounding rectangle, with the smaller side giving
  // the radius; a point counts as inside only if it lies strictly within. Every corner of the band
  // where lines are seen must fall inside, as must the cross image at the outermost face positions
  // 1, 3, 17 and 19.
  const forms::Rect disc = b.lab.field.bounds();
  const double cx = disc.left + disc.width / 2.0, cy = disc.top + disc.height / 2.0;
  const double radius = std::min(disc.width, disc.height) / 2.0;
  const auto inside = [&](double x, double y) { return std::hypot(x - cx, y - cy) < radius; };
  for (const double x : {double(optics::kBandLeft), double(optics::kBandRight)})
    for (const double y : {optics::kLineTop, optics::kLineTop + optics::kLineLength})
      EXPECT_TRUE(inside(x, y)) << "a line seen at " << x << ", " << y << " lies outside the disc";
  for (int position : {1, 3, 17, 19})
    EXPECT_TRUE(inside(*optics::crossImageX(position), cy)) << "the cross image at " << position;
}

TEST(CrossStrokes, DrawsTwoEqualStrokesCrossingAtTheCentreAndLeavesThemHidden) {
  Bench b;
  // Each stroke reaches 250 twips either side of the centre: from (12555, 5400) the vertical runs
  // from 5150 to 5650 and the horizontal from 12305 to 12805. Drawing only places the strokes;
  // they stay hidden.
  b.lab.drawCrossAt(12555, 5400);  // the upper intersection of the hairs
  EXPECT_EQ(ends(b.lab.crossVertical), (Ends{12555, 5150, 12555, 5650}));
  EXPECT_EQ(ends(b.lab.crossHorizontal), (Ends{12305, 5400, 12805, 5400}));
  EXPECT_FALSE(b.lab.crossVertical.Visible);
  EXPECT_FALSE(b.lab.crossHorizontal.Visible);

  // The second face's height is a 16-bit integer, the first's a single: same cross.
  const std::int16_t second = 5995;
  // An int16 height and the same height as a float must give identical ends; here the horizontal
  // stroke runs from 12805 to 13305 at y 5995.
  b.lab.drawCrossAt(13055, second);
  const Ends fromInteger[] = {ends(b.lab.crossVertical), ends(b.lab.crossHorizontal)};
  b.lab.drawCrossAt(13055, 5995.0f);
  EXPECT_EQ(ends(b.lab.crossVertical), fromInteger[0]);
  EXPECT_EQ(ends(b.lab.crossHorizontal), fromInteger[1]);
  EXPECT_EQ(fromInteger[1], (Ends{12805, 5995, 13305, 5995}));
}

TEST(SpectrumLayout, LaysTheColouredLinesOutFromTheAnchorAndLeavesTheRestAlone) {
  struct Case {
    double gx;
    std::vector<float> x;
  };
  const Case cases[] = {
      {11790, {11790, 11840, 12080, 12320, 12800, 13040, 13280, 13330}},
      {0, {0, 50, 290, 530, 1010, 1250, 1490, 1540}},
  };
  for (const Case& c : cases) {
    Bench b;
    b.lab.spectrumLine(3).Visible = true;
    b.lab.spectrumLine(5).BorderWidth = 3;
    // A second call with the same anchor must leave the positions unchanged, not shift them
    // further.
    for (int call = 0; call < 2; ++call) b.lab.layOutSpectrum(c.gx);  // twice: no drift
    for (int i = 0; i <= 7; ++i) {
      SCOPED_TRACE(testing::Message() << "gx " << c.gx << ", color(" << i << ")");
      // Across the field only: the lines keep the height they start with.
      EXPECT_EQ(ends(b.lab.spectrumLine(i)), (Ends{c.x[i], 5520, c.x[i], 6520}));
      EXPECT_EQ(b.lab.spectrumLine(i).Visible, i == 3);
      EXPECT_EQ(b.lab.spectrumLine(i).BorderWidth, i == 5 ? 3 : 1);
    }
    EXPECT_EQ(ends(b.lab.spectrumLine(8)), (Ends{12555, 5520, 12555, 6520}));
  }
}

// The rules are applied here directly, with the state set by hand, so each is tested
// apart from the handlers that apply it.
struct Stage {
  bool lamp = false, prism = false, grating = false;
};
// Puts the telescope position, lamp glow, prism and grating straight into the lab state, without
// going through any handler.
void setUp(Bench& b, int position, Stage s) {
  b.lab.telescopePosition = position;
  b.lab.glow.Visible = s.lamp;
  b.lab.prismOnStage.Visible = s.prism;
  b.lab.gratingOnStage.Visible = s.grating;
}

TEST(ShowSpectrum, EachHalfAtItsPositionsOnlyWithTheLampLitAndTheGratingOn) {
  const Stage stages[] = {
      {true, false, true}, {false, false, true}, {true, false, false}, {true, true, false}};
  for (const Stage& s : stages) {
    for (int position = 1; position <= 19; ++position) {
      Bench b;
      b.lab.layOutSpectrum(11700);  // all eight inside the visible band
      for (int i = 0; i <= 8; ++i) b.lab.spectrumLine(i).Visible = true;
      setUp(b, position, s);
      b.lab.showSpectrum();
      std::vector<int> expected;
      if (s.lamp && s.grating) {
        if (position >= 11 && position <= 15) expected = {0, 1, 2, 3};
        if (position >= 5 && position <= 9) expected = {4, 5, 6, 7};
        if (position == 10) expected = {8};
      }
      EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), expected)
          << "position " << position << ", lamp " << s.lamp << ", grating " << s.grating;
    }
  }
}

TEST(ShowSpectrum, TheBandIsInclusiveAndTheWhiteLineHasNoBand) {
  struct Case {
    int position, line;
    float x;
    bool visible;
  };
  // The band runs from 11640 to 13440 inclusive: a line at 11639 or 13441 is hidden, and a line on
  // either edge is shown. At position 10 the white line shows at x 0 and at x 20000 alike.
  const Case cases[] = {
      {12, 0, 11639, false}, {12, 0, 11640, true}, {12, 3, 13440, true},
      {12, 3, 13441, false}, {6, 4, 11639, false}, {6, 7, 13441, false},
      {6, 7, 13440, true},   {10, 8, 0, true},     {10, 8, 20000, true},
  };
  for (const Case& c : cases) {
    Bench b;
    setUp(b, c.position, {.lamp = true, .grating = true});
    b.lab.spectrumLine(c.line).X1 = c.x;
    b.lab.showSpectrum();
    EXPECT_EQ(b.lab.spectrumLine(c.line).Visible, c.visible) << "color(" << c.line << ") at " << c.x;
  }
}

TEST(CrossImage, SeenOnlyWithThePrismFacingTheTelescopeAndPlacedForThatFace) {
  for (int position = 1; position <= 19; ++position) {
    for (const Stage s : {Stage{.prism = true}, Stage{.lamp = true, .grating = true}}) {
      Bench b;
      setUp(b, position, s);
      // The two faces get different heights, 6000 and 5000, so the cross's y tells which face it
      // was placed for. Aim, show and place are then called in that order. The cross is seen only
      // with the prism on, at positions 1 to 3 or 17 to 19.
      b.lab.imageHeights.first = 6000;
      b.lab.imageHeights.second = 5000;
      b.lab.aimCrossImage();
      b.lab.showCrossImage();
      b.lab.placeCrossImage();
      SCOPED_TRACE(testing::Message() << "position " << position << ", prism " << s.prism);
      const bool firstFace = position >= 1 && position <= 3;
      const bool secondFace = position >= 17 && position <= 19;
      EXPECT_EQ(b.lab.crossVertical.Visible, s.prism && (firstFace || secondFace));
      EXPECT_EQ(b.lab.crossHorizontal.Visible, b.lab.crossVertical.Visible);
      // The cross is placed for the face whatever lies on the stage; elsewhere it stays.
      const float faceX[] = {12055, 12555, 13055};
      // At a face the x steps by 500 twips per position, through 12055, 12555 and 13055; elsewhere
      // the cross keeps its starting place at (12555, 6495).
      const float x = firstFace ? faceX[position - 1] : secondFace ? faceX[position - 17] : 12555;
      const float y = firstFace ? 6000 : secondFace ? 5000 : 6495;
      EXPECT_EQ(b.lab.crossVertical.X1, x);
      EXPECT_EQ(b.lab.crossHorizontal.Y1, y);
    }
  }
}

TEST(AimCrossImage, SetsOnlyTheFaceThePositionLooksAt) {
  struct Case {
    int position;
    float firstFaceX, secondFaceX;
  };
  // Positions 1 to 3 set only the first face's x, and positions 17 to 19 only the second's; every
  // other position leaves both at their start value of 12550.
  const Case cases[] = {{1, 12055, 12550},  {2, 12555, 12550},  {3, 13055, 12550},
                        {4, 12550, 12550},  {10, 12550, 12550}, {16, 12550, 12550},
                        {17, 12550, 12055}, {18, 12550, 12555}, {19, 12550, 13055}};
  for (const Case& c : cases) {
    Bench b;
    b.lab.telescopePosition = c.position;
    b.lab.aimCrossImage();
    EXPECT_EQ(b.lab.firstFaceX, c.firstFaceX) << c.position;
    EXPECT_EQ(b.lab.secondFaceX, c.secondFaceX) << c.position;
  }
}

TEST(ShowVerniers, OpenAtTheMeasuringConfigurationsOnly) {
  struct Case {
    const char* situation;
    int position;
    Stage stage;
    float firstHeight;  // the second stays at 5495
    bool open;
  };
  // With the prism, the windows open only with the images level (both at 5495) at positions 2 or
  // 18. With the grating and the lamp lit, they open only at positions 6 to 8 and 12 to 14.
  const Case cases[] = {
      {"prism, level, position 2", 2, {.prism = true}, 5495, true},
      {"prism, level, position 18", 18, {.prism = true}, 5495, true},
      {"prism, not level, position 2", 2, {.prism = true}, 5595, false},
      {"prism, level, position 3", 3, {.prism = true}, 5495, false},
      {"prism, level, lamp lit, position 12", 12, {true, true, false}, 5495, false},
      {"nothing on the stage, level, position 2", 2, {.lamp = true}, 5495, false},
      {"grating, lamp lit, position 6", 6, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 7", 7, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 8", 8, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 12", 12, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 13", 13, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 14", 14, {.lamp = true, .grating = true}, 6495, true},
      {"grating, lamp lit, position 5", 5, {.lamp = true, .grating = true}, 6495, false},
      {"grating, lamp lit, position 9", 9, {.lamp = true, .grating = true}, 6495, false},
      {"grating, lamp lit, position 10", 10, {.lamp = true, .grating = true}, 6495, false},
      {"grating, lamp lit, position 11", 11, {.lamp = true, .grating = true}, 6495, false},
      {"grating, lamp lit, position 15", 15, {.lamp = true, .grating = true}, 6495, false},
      {"grating, lamp off, position 12", 12, {.grating = true}, 6495, false},
      {"grating, lamp lit, level, position 2", 2, {.lamp = true, .grating = true}, 5495, false},
  };
  for (const Case& c : cases) {
    // Each case starts once with the windows closed and once open, so showVerniers is shown both
    // to open and to close them.
    for (const bool wereOpen : {false, true}) {
      Bench b;
      setUp(b, c.position, c.stage);
      b.lab.imageHeights.first = c.firstHeight;
      b.lab.upperVernier.Visible = wereOpen;
      b.lab.lowerVernier.Visible = wereOpen;
      b.lab.showVerniers();
      EXPECT_EQ(b.lab.upperVernier.Visible, c.open) << c.situation;
      EXPECT_EQ(b.lab.lowerVernier.Visible, c.open) << c.situation;
    }
  }
}

}  // namespace
