// Reading the two vernier windows of the divided circle.
#include <gtest/gtest.h>

#include <string>

#include "bench_fixture.h"

namespace {

using testing_support::Bench;

enum class Element { None, Prism, Grating };

// Sets the stage, lights the lamp and turns the telescope there through the real presses,
// so the windows are open exactly where the bench opens them.
void measure(Bench& b, Element element, int position) {
  b.lab.glow.Visible = true;
  b.lab.prismOnStage.Visible = element == Element::Prism;
  b.lab.gratingOnStage.Visible = element == Element::Grating;
  b.lab.imageHeights.first = b.lab.imageHeights.second = 5995;
  b.turnTo(position);
}

TEST(Verniers, EachMeasuringConfigurationHasItsReadings) {
  // Written out here rather than taken from the program's table, to check that copy.
  struct Row {
    int position;
    Element element;
    const char* upper;
    const char* lower;
  };
  const Row rows[] = {
      {6, Element::Grating, "55°8′", "235°8′"},   {7, Element::Grating, "55°2′", "234°50′"},
      {8, Element::Grating, "54°21′", "234°15′"}, {12, Element::Grating, "28°44′", "208°46′"},
      {13, Element::Grating, "27°58′", "208°2′"}, {14, Element::Grating, "28°5′", "207°55′"},
      {2, Element::Prism, "324°13′", "144°21′"},  {18, Element::Prism, "84°8′", "264°22′"},
  };
  for (const Row& r : rows) {
    Bench b;
    measure(b, r.element, r.position);
    SCOPED_TRACE(testing::Message() << "position " << r.position);
    ASSERT_TRUE(b.lab.upperVernier.Visible);
    b.hover(b.lab.upperVernier);
    EXPECT_TRUE(b.lab.upperReading.Visible);
    EXPECT_FALSE(b.lab.lowerReading.Visible);
    EXPECT_EQ(b.lab.upperReading.Caption, r.upper);
    b.hover(b.lab.lowerVernier);
    EXPECT_TRUE(b.lab.lowerReading.Visible);
    EXPECT_EQ(b.lab.lowerReading.Caption, r.lower);
    EXPECT_EQ(b.lab.upperReading.Caption, r.upper);
    // With the lamp off the open windows still read the same.
    b.lab.glow.Visible = false;
    b.lab.upperReading.Caption.clear();
    b.hover(b.lab.upperVernier);
    EXPECT_EQ(b.lab.upperReading.Caption, r.upper);
  }
}

TEST(Verniers, WithoutARowForTheConfigurationTheCaptionKeepsItsText) {
  struct Case {
    const char* situation;
    Element element;
    int position;
  };
  const Case cases[] = {
      {"grating at the prism's position 2", Element::Grating, 2},
      {"grating at 9", Element::Grating, 9},
      {"prism at 3", Element::Prism, 3},
      {"prism at 12", Element::Prism, 12},
      {"nothing on the stage at 12", Element::None, 12},
  };
  for (const Case& c : cases) {
    for (const bool readBefore : {false, true}) {
      Bench b;
      SCOPED_TRACE(testing::Message() << c.situation << (readBefore ? ", read at 12 before" : ""));
      std::string upper = "90度12分", lower = "210度10分";
      if (readBefore) {
        measure(b, Element::Grating, 12);
        b.hover(b.lab.upperVernier);
        b.hover(b.lab.lowerVernier);
        upper = "28°44′";
        lower = "208°46′";
      }
      // With the grating on, every position can be reached; then the stage is changed
      // there, as a student would by taking the grating off.
      b.lab.gratingOnStage.Visible = true;
      b.turnTo(c.position);
      b.lab.prismOnStage.Visible = c.element == Element::Prism;
      b.lab.gratingOnStage.Visible = c.element == Element::Grating;
      // Only the bench's rules open a window; open them here to hover where they do not.
      b.lab.upperVernier.Visible = b.lab.lowerVernier.Visible = true;
      b.lab.upperReading.Visible = b.lab.lowerReading.Visible = false;
      b.hover(b.lab.upperVernier);
      b.hover(b.lab.lowerVernier);
      EXPECT_TRUE(b.lab.upperReading.Visible);
      EXPECT_TRUE(b.lab.lowerReading.Visible);
      EXPECT_EQ(b.lab.upperReading.Caption, upper);
      EXPECT_EQ(b.lab.lowerReading.Caption, lower);
    }
  }
}

}  // namespace
