// The optics alone, over plain values: no window, no control.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "optics/cross_image.h"
#include "optics/notebook.h"
#include "optics/screws.h"
#include "optics/spectrum.h"
#include "optics/telescope.h"
#include "optics/verniers.h"

namespace {

using optics::Button;
using optics::Element;

// Each case starts the telescope at a position and presses a button. With the grating a left or
// right press moves one step. Without it, 5 left, 10 either way and 15 right move five, while 15
// left and 1 left move one. The ends 1 and 19 hold, and a press of any other button leaves the
// position unchanged.
TEST(Optics, TheTelescopeTurnsOneStepJumpsWithoutTheGratingAndStopsAtItsBounds) {
  struct Case {
    int from;
    Button button;
    bool grating;
    int to;
  };
  const Case cases[] = {
      {10, Button::Left, true, 11},  {10, Button::Left, false, 15}, {5, Button::Left, false, 10},
      {10, Button::Right, false, 5}, {15, Button::Right, false, 10}, {15, Button::Left, false, 16},
      {19, Button::Left, false, 19}, {1, Button::Right, true, 1},    {1, Button::Left, false, 2},
      {7, Button::Other, true, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(optics::turn(c.from, c.button, c.grating), c.to)
        << "from " << c.from << ", grating " << c.grating;
}

TEST(Optics, TheSpectrumIsLaidOutFromAnAnchorThatFollowsThePosition) {
  // From the straight-through anchor 11790: one order's green line (offset 290) lands
  // within a pixel of the hair (x 12555) at position 12, the other order's (1250) at 8.
  EXPECT_EQ(optics::spectrumAnchor(12) + 290, 12560);
  // Worked back, anchor(12) is 12270 and anchor(8) is 11310, and both sums land on 12560, five
  // twips off the hair's 12555.
  EXPECT_EQ(optics::spectrumAnchor(8) + 1250, 12560);
  // Positions near either end of the range give an anchor of 0, unlike 8 and 12 above.
  for (const int position : {1, 4, 16, 19}) EXPECT_EQ(optics::spectrumAnchor(position), 0);
  // The line positions run from the anchor to anchor + 1540. The index 7 − i shows there are eight
  // of them, so each mirrored pair sums to 2 × 12560 = 25120.
  const auto xs = optics::lineXs(11790);
  EXPECT_EQ(xs.front(), 11790.0f);
  EXPECT_EQ(xs.back(), 13330.0f);
  // Mirror-symmetric about anchor + 770.
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i] + xs[7 - i], 2 * (11790.0f + 770));
}

TEST(Optics, ALineIsSeenOnlyInItsOrdersPositionsWithLampAndGratingAndInsideTheBand) {
  struct Case {
    int line;
    float x;
    optics::Setup setup;
    bool seen;
  };
  const optics::Setup lit12{.position = 12, .lampLit = true, .gratingOn = true};
  const Case cases[] = {
      {0, 11640, lit12, true},
      {0, 11639, lit12, false},
      {3, 13440, lit12, true},
      {3, 13441, lit12, false},
      {4, 12000, lit12, false},  // the other order
      {4, 12000, {.position = 7, .lampLit = true, .gratingOn = true}, true},
      {0, 12000, {.position = 12, .lampLit = false, .gratingOn = true}, false},
      {0, 12000, {.position = 12, .lampLit = true, .prismOn = true}, false},
      {0, 12000, {.position = 10, .lampLit = true, .gratingOn = true}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(optics::lineSeen(c.line, c.x, c.setup), c.seen)
        << "line " << c.line << " at " << c.x << ", position " << c.setup.position;
  // With the same lamp and grating, the slit image shows at position 10 and not at 11.
  EXPECT_TRUE(optics::slitImageSeen({.position = 10, .lampLit = true, .gratingOn = true}));
  EXPECT_FALSE(optics::slitImageSeen({.position = 11, .lampLit = true, .gratingOn = true}));
}

TEST(Optics, TheCrossImageStandsByTheFaceThePositionLooksAt) {
  // The cross is two 500-twip strokes centred on the given point, reaching 250 twips either side
  // of it.
  const optics::Cross cross = optics::crossAt(12555, 5400);
  EXPECT_EQ(cross.vertical, (optics::Stroke{12555, 5150, 12555, 5650}));
  EXPECT_EQ(cross.horizontal, (optics::Stroke{12305, 5400, 12805, 5400}));
  const std::optional<float> x[] = {std::nullopt, 12055, 12555, 13055};
  for (int position = 1; position <= 19; ++position) {
    // Positions 1–3 and 17–19 share seats 1–3. So 1 and 17 put the cross image at 12055, 2 and 18
    // at 12555, and 3 and 19 at 13055. Positions 4 to 16 have seat 0, no x and no image with the
    // prism.
    const int seat = position <= 3 ? position : position >= 17 ? position - 16 : 0;
    EXPECT_EQ(optics::crossImageX(position), x[seat]) << position;
    EXPECT_EQ(optics::crossImageSeen({.position = position, .prismOn = true}), seat != 0);
    EXPECT_FALSE(optics::crossImageSeen({.position = position, .gratingOn = true}));
  }
}

TEST(Optics, ScrewsMoveTheImagesAndStopWhereTheSecondHeightWouldLeaveItsRange) {
  struct Case {
    const char* situation;
    optics::ImageHeights before;
    int screw;  // 0: a, 1: b, 2: the elevation screw
    Button button;
    float first;
    std::int16_t second;
  };
  // A left turn of screw a raises the first height by 100 and lowers the second by 100, and screw
  // b does the reverse. The elevation screw moves both heights together. Another button changes
  // nothing. From −32700 a further −100 would pass the int16 minimum −32768, and from 32700 a
  // further +100 the maximum 32767, so neither height moves.
  const Case cases[] = {
      {"a, left", {6495, 5495}, 0, Button::Left, 6595, 5395},
      {"b, left", {6495, 5495}, 1, Button::Left, 6395, 5595},
      {"elevation, right", {5995, 5995}, 2, Button::Right, 5895, 5895},
      {"a, middle", {6495, 5495}, 0, Button::Other, 6495, 5495},
      {"a, left at the stop", {100, -32700}, 0, Button::Left, 100, -32700},
      {"elevation, left at the stop", {32700, 32700}, 2, Button::Left, 32700, 32700},
  };
  for (const Case& c : cases) {
    optics::ImageHeights h = c.before;
    // Only tiltTelescope returns how far it moved; for the levelling screws this stays 0 and is
    // not checked.
    int moved = 0;
    if (c.screw == 2)
      moved = optics::tiltTelescope(h, c.button);
    else
      optics::turnLevellingScrew(h, c.screw == 0 ? optics::LevellingScrew::A
                                                 : optics::LevellingScrew::B, c.button);
    EXPECT_EQ(h.first, c.first) << c.situation;
    EXPECT_EQ(h.second, c.second) << c.situation;
    if (c.screw == 2) {
      // The return is the signed change of the second height: −100 for the right turn and 0 at the
      // stop.
      EXPECT_EQ(moved, int(c.second) - c.before.second) << c.situation;
    }
  }
}

// The windows open for the prism at 2 only once its images are level, and for the grating at 13
// only with the lamp lit. Position 10 keeps them shut even with lamp and grating.
TEST(Optics, TheVerniersOpenAndReadAtTheMeasuringConfigurations) {
  EXPECT_TRUE(optics::verniersOpen({.position = 2, .prismOn = true, .imagesLevel = true}));
  EXPECT_FALSE(optics::verniersOpen({.position = 2, .prismOn = true, .imagesLevel = false}));
  EXPECT_TRUE(optics::verniersOpen({.position = 13, .lampLit = true, .gratingOn = true}));
  EXPECT_FALSE(optics::verniersOpen({.position = 13, .gratingOn = true}));
  EXPECT_FALSE(optics::verniersOpen({.position = 10, .lampLit = true, .gratingOn = true}));

  const auto grating12 = optics::readings(12, Element::Grating);
  ASSERT_TRUE(grating12);
  EXPECT_EQ(grating12->upper, (optics::Angle{28, 44}));
  EXPECT_EQ(grating12->lower, (optics::Angle{208, 46}));
  // Readings belong to a configuration: position 12 reads only with the grating, and position 2
  // gives none with the grating.
  EXPECT_FALSE(optics::readings(12, Element::Prism));
  EXPECT_FALSE(optics::readings(2, Element::Grating));
  // The two windows stand half a turn apart, give or take the circle's eccentricity.
  for (int position = 1; position <= 19; ++position)
    for (const Element e : {Element::Prism, Element::Grating})
      if (const auto r = optics::readings(position, e)) {
        const int upper = r->upper.degrees * 60 + r->upper.minutes;
        const int lower = r->lower.degrees * 60 + r->lower.minutes;
        // The double modulo keeps the difference in 0–21599 when % returns a negative value. For
        // example, upper 324°13′ (19453) and lower 144°21′ (8661) give −10792, then 10808, within
        // 20 of 10800.
        const int apart = ((lower - upper) % 21600 + 21600) % 21600;
        EXPECT_NEAR(apart, 10800, 20) << "position " << position;
      }
}

TEST(Optics, TheLineOnTheHairIsTheOneTheFieldShowsThere) {
  // The green line 546.1 nm is diffracted least of the three, the yellow 579.1 nm most:
  // turning out from the straight-through beam the hair meets green at 8 and 12, then one
  // yellow line at 7 and 13 and the other at 6 and 14. Elsewhere no line stands on it.
  using optics::MercuryLine;
  struct Case {
    int position;
    std::optional<MercuryLine> line;
  };
  const Case cases[] = {
      {6, MercuryLine::Yellow579}, {7, MercuryLine::Yellow577}, {8, MercuryLine::Green546},
      {12, MercuryLine::Green546}, {13, MercuryLine::Yellow577}, {14, MercuryLine::Yellow579},
      {5, std::nullopt},           {9, std::nullopt},            {10, std::nullopt},
      {11, std::nullopt},          {15, std::nullopt},           {2, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(optics::lineOnHair(c.position), c.line) << "position " << c.position;
  EXPECT_LT(optics::wavelength(MercuryLine::Green546), optics::wavelength(MercuryLine::Yellow577));
  EXPECT_LT(optics::wavelength(MercuryLine::Yellow577), optics::wavelength(MercuryLine::Yellow579));
}

// A student's reading of a scale: the main line at or before the vernier's zero, and the
// minutes of the vernier line that stands in line with a main line.
std::optional<optics::Angle> readBack(const optics::Scale& scale) {
  const int zero = scale.vernier.front().at;
  std::optional<int> before;
  for (const optics::ScaleLine& m : scale.main)
    if (m.at <= zero) before = m.at;
  if (!before) return std::nullopt;
  for (int k = 0; k < optics::kVernierDivisions; ++k)
    for (const optics::ScaleLine& m : scale.main)
      if (m.at == scale.vernier[std::size_t(k)].at) return optics::angleOf(*before + k);
  return std::nullopt;
}

TEST(Optics, EveryReadingReadsBackFromItsScale) {
  int read = 0;
  for (int position = optics::kFirstPosition; position <= optics::kLastPosition; ++position)
    for (const Element e : {Element::Prism, Element::Grating})
      if (const auto r = optics::readings(position, e))
        for (const optics::Angle& reading : {r->upper, r->lower}) {
          // The second argument is the number of main divisions drawn before the reading's line,
          // as the two-division case further down shows.
          const optics::Scale scale = optics::scaleAt(reading, 1, 32);
          EXPECT_EQ(readBack(scale), reading) << "position " << position;
          ++read;
        }
  EXPECT_EQ(read, 16) << "eight configurations, two windows each";
}

TEST(Optics, TheVernierSpansTwentyNineMainDivisionsInThirtyAndIsFiguredEveryFifth) {
  // 28°44′: the zero stands 14′ past 28°30′, short of 29°; its 14th line meets 35°30′, as
  // 28°44′ + 14 × 29′ = 28°44′ + 6°46′ = 35°30′.
  const optics::Scale scale = optics::scaleAt({28, 44}, 1, 32);
  ASSERT_EQ(scale.vernier.size(), 31u);
  EXPECT_EQ(scale.vernier.front().at, 28 * 60 + 44);
  // Thirty vernier divisions span 870′, which is 29 main half-degree divisions, so each vernier
  // division is 29′ and line k stands at the zero + 29k.
  EXPECT_EQ(scale.vernier.back().at - scale.vernier.front().at, 29 * 30);
  EXPECT_EQ(scale.vernier[14].at, 35 * 60 + 30);
  std::vector<int> vernierFigures, coinciding;
  for (std::size_t k = 0; k < scale.vernier.size(); ++k) {
    if (scale.vernier[k].figured) vernierFigures.push_back(scale.vernier[k].figure);
    for (const optics::ScaleLine& m : scale.main)
      if (m.at == scale.vernier[k].at) coinciding.push_back(int(k));
  }
  EXPECT_EQ(vernierFigures, (std::vector<int>{0, 5, 10, 15, 20, 25, 30}));
  // Line k meets main line i when 44 + 29k = 30i. Within 0–30 only k = 14, i = 15 solves this, so
  // there is a single coincidence.
  EXPECT_EQ(coinciding, std::vector<int>{14});
  // The main scale: from 28°0′ in half degrees, a figure at every whole degree.
  EXPECT_EQ(scale.main.front().at, 28 * 60);
  for (std::size_t i = 0; i < scale.main.size(); ++i) {
    const optics::ScaleLine& m = scale.main[i];
    EXPECT_EQ(m.at, 28 * 60 + 30 * int(i));
    EXPECT_EQ(m.figured, i % 2 == 0);
    if (m.figured) {
      EXPECT_EQ(m.figure, 28 + int(i) / 2);
    }
  }
}

TEST(Optics, TheScaleRunsOnThroughNoughtDegrees) {
  // 359°50′: the figures after 359 start again at 0, and the reading reads back.
  const optics::Scale past = optics::scaleAt({359, 50}, 1, 32);
  std::vector<int> figures;
  for (const optics::ScaleLine& m : past.main)
    if (m.figured && figures.size() < 4) figures.push_back(m.figure);
  EXPECT_EQ(figures, (std::vector<int>{359, 0, 1, 2}));
  EXPECT_EQ(readBack(past), (optics::Angle{359, 50}));
  // 0°10′ with two divisions before: the main scale starts at 359°.
  const optics::Scale before = optics::scaleAt({0, 10}, 2, 32);
  ASSERT_TRUE(before.main.front().figured);
  EXPECT_EQ(before.main.front().figure, 359);
  EXPECT_EQ(readBack(before), (optics::Angle{0, 10}));
}

TEST(Optics, TheTelescopeTurnsTheShortWayRoundTheCircle) {
  struct Case {
    optics::Angle from, to;
    int minutes;
  };
  // Each turn takes the short way round. 324°13′ to 84°8′ is 35°47′ + 84°8′ = 7195′ in either
  // direction. 359°50′ to 0°10′ is 20′, not 21580′. Half a circle gives 10800′.
  const Case cases[] = {
      {{324, 13}, {84, 8}, 119 * 60 + 55},  // through 360°: 35°47′ + 84°8′
      {{84, 8}, {324, 13}, 119 * 60 + 55},  // the other way
      {{144, 21}, {264, 22}, 120 * 60 + 1},
      {{359, 50}, {0, 10}, 20},
      {{0, 0}, {180, 0}, 180 * 60},
      {{10, 0}, {10, 0}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(optics::turnedThrough(c.from, c.to), c.minutes)
        << c.from.degrees << "°" << c.from.minutes << "′ to " << c.to.degrees << "°" << c.to.minutes << "′";
}

}  // namespace
