// What the student sees through the telescope, as painted: the spectrum at a grating
// measuring position and the prism's cross image, each at its pixel place and colour.
#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "render_support.h"

namespace {

using namespace render_support;
using testing_support::Bench;

constexpr unsigned kGrey = kFieldGrey;
constexpr unsigned kCross = kCrossImage;

struct Probe {
  const char* what;
  int x, y;
  unsigned rgb;
};

void expectProbes(const QImage& image, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(rgbAt(image, p.x, p.y), p.rgb) << p.what << " at " << p.x << "," << p.y;
}

TEST(RenderFieldOfView, TheGreenLineStandsOnTheHairAtPosition12) {
  Bench b;
  b.click(b.lab.lampSwitch);  // lamp on
  b.click(b.lab.gratingInTray);   // grating on
  b.turnTo(12);
  // Row 380 lies between the upper hair (rows 359-360) and the lower one (402-403).
  expectProbes(paint(b.window),
               {
                   {"yellow line 0", 818, 380, kYellow},
                   {"yellow line 1", 821, 380, kYellow},
                   {"green line 2, over the hair", 837, 380, kGreen},
                   {"hair beside it", 836, 380, kBlack},
                   {"purple line 3", 853, 380, kPurple},
                   {"between the yellow pair", 819, 380, kGrey},
                   {"beside the purple line", 852, 380, kGrey},
                   {"line 0's top", 818, 368, kYellow},
                   {"above it", 818, 367, kGrey},
                   {"line 0's foot", 818, 434, kYellow},
                   {"below it", 818, 435, kGrey},
                   {"line 0 in front of the lower hair", 818, 403, kYellow},
                   {"where line 4 would be, hidden at 12", 885, 380, kGrey},
               });
}

TEST(RenderFieldOfView, TheCrossImageStandsWherePosition2PutsIt) {
  Bench b;
  b.click(b.lab.prismInTray);  // prism on
  b.turnTo(2);
  // Centre (12555, 6495): the vertical stroke on columns 836-837, rows 416-449; the
  // horizontal one on rows 432-433, columns 820-853.
  expectProbes(paint(b.window),
               {
                   {"centre", 837, 433, kCross},
                   {"vertical stroke over the hair", 836, 420, kCross},
                   {"vertical stroke over the illuminated window", 837, 448, kCross},
                   {"left end", 820, 432, kCross},
                   {"right end", 853, 433, kCross},
                   {"left of the vertical stroke", 835, 420, kGrey},
                   {"right of it", 838, 420, kGrey},
                   {"above the horizontal stroke", 828, 431, kGrey},
                   {"below it", 828, 434, kGrey},
                   {"beyond the left end", 819, 432, kGrey},
                   {"beyond the right end", 854, 433, kGrey},
               });
  // Levelled, the image rises 500 twips: its horizontal stroke on rows 399-400.
  for (int i = 0; i < 5; ++i) b.press(b.lab.screwA(0), forms::kRightButton);
  expectProbes(paint(b.window), {{"levelled centre", 837, 400, kCross},
                                 {"old centre", 828, 433, kGrey}});
}

}  // namespace
