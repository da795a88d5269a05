// Free measurement as painted: the one arm turned to the telescope's angle about the
// stage's centre, and the dark field with the green line on the hair.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bench_fixture.h"
#include "optics/free_optics.h"
#include "render_support.h"

namespace {

using namespace render_support;
using testing_support::Bench;

// How far a pixel's colour lies from the bench paper's, summed over the channels.
int offPaper(const QImage& image, QPointF at, unsigned paper) {
  const unsigned c = rgbAt(image, int(at.x()), int(at.y()));
  int d = 0;
  for (const int shift : {0, 8, 16}) d += std::abs(int((c >> shift) & 0xFF) - int((paper >> shift) & 0xFF));
  return d;
}

TEST(RenderFree, TheArmIsDrawnTurnedAboutTheStageAndTheGreenLineStandsOnTheHair) {
  Bench b;
  b.openBench();
  b.lab.startFree(1234);
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  const QImage straight = paint(b.window);
  const double green = *optics::free::diffractionAngle(546.07, 1, b.lab.apparatus.spacing);
  ASSERT_TRUE(b.turnTelescopeTo(int(std::lround(green * 60))));
  const QImage turned = paint(b.window);

  // Along the arm's axis, 150 to 280 pixels out from the stage's centre: the tube, where
  // the straight-through picture shows bench paper; and the other way round.
  const forms::Rect s = b.lab.stageArea();
  const QPointF centre((s.left + s.width / 2.0) / 15, (s.top + s.height / 2.0) / 15);
  const double a = b.lab.telescopeDegrees() * std::numbers::pi / 180;
  const unsigned paper = rgbAt(straight, 600, 600);
  for (int reach = 150; reach <= 280; reach += 26) {
    const QPointF onTurned = centre + QPointF(std::cos(a), std::sin(a)) * reach;
    const QPointF onStraight = centre + QPointF(reach, 0);
    EXPECT_GT(offPaper(turned, onTurned, paper), 60) << "the turned arm at " << reach;
    EXPECT_LT(offPaper(straight, onTurned, paper), 30) << "paper there before, at " << reach;
    EXPECT_LT(offPaper(turned, onStraight, paper), 30) << "the arm left straight through, at " << reach;
  }

  // The green line on the hair's column, dark field beside it; the bright line stands well
  // above the field (a projector washes out anything less).
  const unsigned line = rgbAt(turned, 837, 400), field = rgbAt(turned, 800, 460);
  EXPECT_GT(int((line >> 8) & 0xFF), 200) << std::hex << line;
  EXPECT_LT(int((field >> 8) & 0xFF), 30) << std::hex << field;
}

}  // namespace
