// Putting the prism or the grating on the stage and taking it off: the tray, the screws,
// the messages, and what the field of view shows afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bench_fixture.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;
using testing_support::Message;
using testing_support::Part;
namespace text = scene::text;

enum class Element { None, Prism, Grating };
using enum Element;

// Puts an element on the stage the way the student does.
void put(Bench& b, Element e) {
  if (e == Element::Prism) b.click(b.lab.prismInTray);
  if (e == Element::Grating) b.click(b.lab.gratingInTray);
}

TEST(Stage, EachClickFromEachStageState) {
  struct Row {
    const char* situation;
    std::vector<Part> history;  // clicks that lead to the state before
    Part clicked;
    Element after;
    bool screwsAB;  // the four hotspots of screws a and b
    std::optional<Message> message;
  };
  const Message prismOn{std::string(text::current().prismAlreadyOn), std::string(text::current().warning)};
  const Message gratingOn{std::string(text::current().gratingAlreadyOn), std::string(text::current().warning)};
  const Message putOne{std::string(text::current().putAnElementOn), std::string(text::current().hint)};
  const Part prism = PART(prismInTray), grating = PART(gratingInTray), stage = PART(stage);
  const Row rows[] = {
      {"empty, prism clicked", {}, prism, Element::Prism, true, {}},
      {"empty, grating clicked", {}, grating, Element::Grating, false, {}},
      {"empty, stage clicked", {}, stage, Element::None, true, putOne},
      {"emptied of the prism, stage clicked",
       {prism, stage},
       stage,
       Element::None,
       false,
       putOne},
      {"prism, prism clicked", {prism}, prism, Element::Prism, true, prismOn},
      {"prism, grating clicked", {prism}, grating, Element::Grating, false, {}},
      {"prism, stage clicked", {prism}, stage, Element::None, false, {}},
      {"grating, prism clicked", {grating}, prism, Element::Prism, true, {}},
      {"grating, grating clicked", {grating}, grating, Element::Grating, false, gratingOn},
      // The stage is empty, yet the screws come free: taking the grating off enables them.
      {"grating, stage clicked", {grating}, stage, Element::None, true, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Bench b;
    for (Part part : r.history) b.click(b[part]);
    b.runtime.messages.clear();
    for (forms::Label* letter : {&b.lab.letterA, &b.lab.letterB, &b.lab.letterC}) letter->Visible = true;

    b.click(b[r.clicked]);

    const bool prism = r.after == Element::Prism;
    const bool grating = r.after == Element::Grating;
    EXPECT_EQ(b.lab.prismOnStage.Visible, prism);
    EXPECT_EQ(b.lab.prismCover.Visible, prism);  // the prism's place in the tray is covered
    EXPECT_EQ(b.lab.gratingOnStage.Visible, grating);
    EXPECT_EQ(b.lab.gratingCover.Visible, grating);
    for (const auto& screw : {b.lab.screwA, b.lab.screwB})
      for (int i : {0, 1}) EXPECT_EQ(screw(i).Visible, r.screwsAB) << screw(i).displayName();
    EXPECT_EQ(b.runtime.messages, r.message ? std::vector{*r.message} : std::vector<Message>{});
    // Only the stage takes the letters away.
    const bool lettersKept = &b[r.clicked] != &b.lab.stage;
    for (const forms::Label* letter : {&b.lab.letterA, &b.lab.letterB, &b.lab.letterC})
      EXPECT_EQ(letter->Visible, lettersKept) << letter->displayName();
  }
}

TEST(Stage, TheFieldOfViewAfterEachClick) {
  enum Clicked { PrismInTray, GratingInTray, TheStage };
  struct Row {
    Clicked clicked;
    Element before;
    int position;
    bool lamp;
    bool level;  // the two faces' cross images at the same height
    bool cross;
    bool windows;
    std::vector<int> lines;
  };
  // clang-format off
  const Row rows[] = {
      // clicked       before  pos lamp   level  cross  windows lines
      {PrismInTray, None,     1, false, false, true,  false, {}},
      {PrismInTray, None,     2, false, false, true,  false, {}},
      {PrismInTray, None,     2, true,  true,  true,  true,  {}},
      {PrismInTray, None,     4, false, true,  false, false, {}},
      {PrismInTray, None,    16, false, true,  false, false, {}},
      {PrismInTray, None,    19, false, true,  true,  false, {}},
      {PrismInTray, Prism,   18, false, true,  true,  true,  {}},  // after the warning
      {PrismInTray, Grating, 10, true,  false, false, false, {}},
      {PrismInTray, Grating, 13, true,  false, false, false, {}},
      {GratingInTray, None,    12, true,  false, false, true,  {0, 1, 2, 3}},
      {GratingInTray, None,    15, true,  false, false, false, {0, 1, 2, 3}},
      {GratingInTray, None,    10, true,  false, false, false, {8}},
      {GratingInTray, None,     7, true,  false, false, true,  {4, 5, 6, 7}},
      {GratingInTray, None,     5, true,  false, false, false, {4, 5, 6, 7}},
      {GratingInTray, None,     3, true,  false, false, false, {}},
      {GratingInTray, None,    16, true,  false, false, false, {}},
      {GratingInTray, None,    12, false, false, false, false, {}},
      {GratingInTray, Grating, 13, true,  false, false, true,  {0, 1, 2, 3}},  // after the warning
      // The windows opened for the prism close: there is no grating reading at 18.
      {GratingInTray, Prism,   18, true,  true,  false, false, {}},
      {GratingInTray, Prism,    2, false, true,  false, false, {}},
      {TheStage,     Prism,   18, false, true,  false, false, {}},
      {TheStage,     Grating, 12, true,  false, false, false, {}},
      {TheStage,     Grating, 10, true,  false, false, false, {}},
      {TheStage,     None,    10, true,  false, false, false, {}},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << "part " << int(r.clicked) << " clicked, before: " << int(r.before) << ", position "
                 << r.position << (r.lamp ? ", lamp lit" : "") << (r.level ? ", level" : ""));
    Bench b;
    b.placeTelescope(r.position);
    if (r.level) b.lab.imageHeights.second = static_cast<std::int16_t>(b.lab.imageHeights.first);
    if (r.lamp) b.click(b.lab.lampSwitch);
    put(b, r.before);

    const Part clickedPart[] = {PART(prismInTray), PART(gratingInTray), PART(stage)};
    b.click(b[clickedPart[r.clicked]]);

    EXPECT_EQ(b.lab.crossVertical.Visible, r.cross);
    EXPECT_EQ(b.lab.crossHorizontal.Visible, r.cross);
    EXPECT_EQ(b.lab.upperVernier.Visible, r.windows);
    EXPECT_EQ(b.lab.lowerVernier.Visible, r.windows);
    EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), r.lines);
  }
}

TEST(Stage, ThePrismClickSetsTheCrossForTheFaceInView) {
  struct Row {
    int position;
    float firstFaceX, secondFaceX;
    float crossX, crossY;  // the vertical stroke's x, the horizontal stroke's y
  };
  // At the start both faces' images stand at x 12550, the first at height 6495 and the
  // second at 5495; the scene draws the cross
  // with its vertical stroke at 12555 and its horizontal one at 6495.
  const Row rows[] = {
      {1, 12055, 12550, 12055, 6495},  {2, 12555, 12550, 12555, 6495},
      {3, 13055, 12550, 13055, 6495},  {10, 12550, 12550, 12555, 6495},
      {17, 12550, 12055, 12055, 5495}, {19, 12550, 13055, 13055, 5495},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.position);
    Bench b;
    b.placeTelescope(r.position);
    b.click(b.lab.prismInTray);
    EXPECT_EQ(b.lab.firstFaceX, r.firstFaceX);
    EXPECT_EQ(b.lab.secondFaceX, r.secondFaceX);
    EXPECT_EQ(b.lab.crossVertical.X1, r.crossX);
    EXPECT_EQ(b.lab.crossHorizontal.Y1, r.crossY);
  }
}

TEST(Stage, OnlyThePrismClickMovesTheCrossSideways) {
  Bench b;
  b.placeTelescope(1);
  b.click(b.lab.prismInTray);  // the first face's image at x 12055
  b.placeTelescope(3);
  b.click(b.lab.stage);  // places the cross at the kept x, not at 13055
  EXPECT_EQ(b.lab.firstFaceX, 12055.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12055.0f);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, b.lab.imageHeights.first);
  b.click(b.lab.gratingInTray);
  EXPECT_EQ(b.lab.firstFaceX, 12055.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12055.0f);
}

TEST(Stage, TheGratingShowsOnlyLinesInsideTheBandEdgesIncluded) {
  Bench b;
  b.placeTelescope(12);
  b.click(b.lab.lampSwitch);
  const float xs[] = {11639, 11640, 13440, 13441};
  for (int i = 0; i <= 3; ++i) b.lab.spectrumLine(i).X1 = b.lab.spectrumLine(i).X2 = xs[i];
  b.click(b.lab.gratingInTray);
  EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), (std::vector<int>{1, 2}));
}

TEST(Stage, TheGratingClickedAgainRecomputesFromThePresentPositionAndLamp) {
  Bench b;
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);  // at 10: the white line only
  ASSERT_EQ(b.visibleIndices(b.lab.spectrumLine), std::vector<int>{8});
  b.placeTelescope(12);
  b.click(b.lab.gratingInTray);
  EXPECT_EQ(b.runtime.messages.size(), 1u);
  EXPECT_FALSE(b.lab.prismOnStage.Visible);
  EXPECT_EQ(b.visibleIndices(b.lab.spectrumLine), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(b.lab.upperVernier.Visible);
}

}  // namespace
