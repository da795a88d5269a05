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
namespace text = scene::text;

enum class Element { None, Prism, Grating };
using enum Element;

// Puts an element on the stage the way the student does.
void put(Bench& b, Element e) {
  if (e == Element::Prism) b.click("Label6");
  if (e == Element::Grating) b.click("Label8");
}

TEST(Stage, EachClickFromEachStageState) {
  struct Row {
    const char* situation;
    std::vector<const char*> history;  // clicks that lead to the state before
    const char* clicked;
    Element after;
    bool screwsAB;  // the four hotspots of screws a and b
    std::optional<Message> message;
  };
  const Message prismOn{std::string(text::kPrismAlreadyOn), std::string(text::kWarning)};
  const Message gratingOn{std::string(text::kGratingAlreadyOn), std::string(text::kWarning)};
  const Message putOne{std::string(text::kPutAnElementOn), std::string(text::kHint)};
  const Row rows[] = {
      {"empty, prism clicked", {}, "Label6", Element::Prism, true, {}},
      {"empty, grating clicked", {}, "Label8", Element::Grating, false, {}},
      {"empty, stage clicked", {}, "xianshi", Element::None, true, putOne},
      {"emptied of the prism, stage clicked",
       {"Label6", "xianshi"},
       "xianshi",
       Element::None,
       false,
       putOne},
      {"prism, prism clicked", {"Label6"}, "Label6", Element::Prism, true, prismOn},
      {"prism, grating clicked", {"Label6"}, "Label8", Element::Grating, false, {}},
      {"prism, stage clicked", {"Label6"}, "xianshi", Element::None, false, {}},
      {"grating, prism clicked", {"Label8"}, "Label6", Element::Prism, true, {}},
      {"grating, grating clicked", {"Label8"}, "Label8", Element::Grating, false, gratingOn},
      // The stage is empty, yet the screws come free: taking the grating off enables them.
      {"grating, stage clicked", {"Label8"}, "xianshi", Element::None, true, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Bench b;
    for (const char* name : r.history) b.click(name);
    b.runtime.messages.clear();
    for (forms::Label* letter : {&b.lab.letterA, &b.lab.letterB, &b.lab.letterC}) letter->Visible = true;

    b.click(r.clicked);

    const bool prism = r.after == Element::Prism;
    const bool grating = r.after == Element::Grating;
    EXPECT_EQ(b.visible("san"), prism);
    EXPECT_EQ(b.visible("Image5"), prism);  // the prism's place in the tray is covered
    EXPECT_EQ(b.visible("guang"), grating);
    EXPECT_EQ(b.visible("Image4"), grating);
    for (const char* screw : {"Label13", "Label14"})
      for (int i : {0, 1}) EXPECT_EQ(b.visible(screw, i), r.screwsAB) << screw << i;
    EXPECT_EQ(b.runtime.messages, r.message ? std::vector{*r.message} : std::vector<Message>{});
    // Only the stage takes the letters away.
    const bool lettersKept = std::string_view(r.clicked) != "xianshi";
    for (const char* letter : {"Label3", "Label4", "Label5"})
      EXPECT_EQ(b.visible(letter), lettersKept) << letter;
  }
}

TEST(Stage, TheFieldOfViewAfterEachClick) {
  struct Row {
    const char* clicked;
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
      // clicked   before  pos lamp   level  cross  windows lines
      {"Label6",  None,     1, false, false, true,  false, {}},
      {"Label6",  None,     2, false, false, true,  false, {}},
      {"Label6",  None,     2, true,  true,  true,  true,  {}},
      {"Label6",  None,     4, false, true,  false, false, {}},
      {"Label6",  None,    16, false, true,  false, false, {}},
      {"Label6",  None,    19, false, true,  true,  false, {}},
      {"Label6",  Prism,   18, false, true,  true,  true,  {}},  // after the warning
      {"Label6",  Grating, 10, true,  false, false, false, {}},
      {"Label6",  Grating, 13, true,  false, false, false, {}},
      {"Label8",  None,    12, true,  false, false, true,  {0, 1, 2, 3}},
      {"Label8",  None,    15, true,  false, false, false, {0, 1, 2, 3}},
      {"Label8",  None,    10, true,  false, false, false, {8}},
      {"Label8",  None,     7, true,  false, false, true,  {4, 5, 6, 7}},
      {"Label8",  None,     5, true,  false, false, false, {4, 5, 6, 7}},
      {"Label8",  None,     3, true,  false, false, false, {}},
      {"Label8",  None,    16, true,  false, false, false, {}},
      {"Label8",  None,    12, false, false, false, false, {}},
      {"Label8",  Grating, 13, true,  false, false, true,  {0, 1, 2, 3}},  // after the warning
      // The windows opened for the prism close: there is no grating reading at 18.
      {"Label8",  Prism,   18, true,  true,  false, false, {}},
      {"Label8",  Prism,    2, false, true,  false, false, {}},
      {"xianshi", Prism,   18, false, true,  false, false, {}},
      {"xianshi", Grating, 12, true,  false, false, false, {}},
      {"xianshi", Grating, 10, true,  false, false, false, {}},
      {"xianshi", None,    10, true,  false, false, false, {}},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << r.clicked << " clicked, before: " << int(r.before) << ", position "
                 << r.position << (r.lamp ? ", lamp lit" : "") << (r.level ? ", level" : ""));
    Bench b;
    b.placeTelescope(r.position);
    if (r.level) b.lab.imageHeights.second = static_cast<std::int16_t>(b.lab.imageHeights.first);
    if (r.lamp) b.click("Label12");
    put(b, r.before);

    b.click(r.clicked);

    EXPECT_EQ(b.visible("Line10"), r.cross);
    EXPECT_EQ(b.visible("Line11"), r.cross);
    EXPECT_EQ(b.visible("label20"), r.windows);
    EXPECT_EQ(b.visible("label21"), r.windows);
    EXPECT_EQ(b.visibleIndices("color"), r.lines);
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
    b.click("Label6");
    EXPECT_EQ(b.lab.firstFaceX, r.firstFaceX);
    EXPECT_EQ(b.lab.secondFaceX, r.secondFaceX);
    EXPECT_EQ(b.lab.crossVertical.X1, r.crossX);
    EXPECT_EQ(b.lab.crossHorizontal.Y1, r.crossY);
  }
}

TEST(Stage, OnlyThePrismClickMovesTheCrossSideways) {
  Bench b;
  b.placeTelescope(1);
  b.click("Label6");  // the first face's image at x 12055
  b.placeTelescope(3);
  b.click("xianshi");  // places the cross at the kept x, not at 13055
  EXPECT_EQ(b.lab.firstFaceX, 12055.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12055.0f);
  EXPECT_EQ(b.lab.crossHorizontal.Y1, b.lab.imageHeights.first);
  b.click("Label8");
  EXPECT_EQ(b.lab.firstFaceX, 12055.0f);
  EXPECT_EQ(b.lab.crossVertical.X1, 12055.0f);
}

TEST(Stage, TheGratingShowsOnlyLinesInsideTheBandEdgesIncluded) {
  Bench b;
  b.placeTelescope(12);
  b.click("Label12");
  const float xs[] = {11639, 11640, 13440, 13441};
  for (int i = 0; i <= 3; ++i) b.lab.spectrumLine(i).X1 = b.lab.spectrumLine(i).X2 = xs[i];
  b.click("Label8");
  EXPECT_EQ(b.visibleIndices("color"), (std::vector<int>{1, 2}));
}

TEST(Stage, TheGratingClickedAgainRecomputesFromThePresentPositionAndLamp) {
  Bench b;
  b.click("Label12");
  b.click("Label8");  // at 10: the white line only
  ASSERT_EQ(b.visibleIndices("color"), std::vector<int>{8});
  b.placeTelescope(12);
  b.click("Label8");
  EXPECT_EQ(b.runtime.messages.size(), 1u);
  EXPECT_FALSE(b.visible("san"));
  EXPECT_EQ(b.visibleIndices("color"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(b.visible("label20"));
}

}  // namespace
