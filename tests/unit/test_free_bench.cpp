// Free measurement on the bench: the two-way switch and its question, a notebook per way of
// working, the telescope turned by its arm and its fine-adjust screw, the field enlarged,
// and a whole measurement that gives back the bench's own apparatus.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "bench_fixture.h"
#include "bench/free_field.h"
#include "chaos.h"
#include "optics/free_optics.h"
#include "scene/texts.h"

namespace {

namespace fm = optics::free;
using testing_support::Bench;

struct FreeBench : Bench {
  FreeBench() {
    openBench();
    lab.startFree(1234);
  }
  // The telescope's angle of a line in an order, to the nearest minute.
  int lineAt(int line, int order) const {
    const double lambda = fm::kMercury[std::size_t(line)].wavelength;
    return int(std::lround(*fm::diffractionAngle(lambda, order, lab.apparatus.spacing) * 60));
  }
  int faceAt(int face) const { return int(std::lround(fm::faceNormal(face, lab.apparatus.apex) * 60)); }
  void turnTo(int minutes) { ASSERT_TRUE(turnTelescopeTo(minutes)) << "to " << minutes << "'"; }
  void record() {
    hover(lab.upperVernier);
    click(lab.upperVernier);
  }
};

TEST(FreeMeasurement, TheSwitchAsksOnlyWithSomethingToLoseAndEachWayKeepsItsNotebook) {
  Bench b;
  b.openBench();
  b.runtime.answer = false;
  b.click(b.lab.modeSwitch);  // nothing to lose: no question
  EXPECT_TRUE(b.lab.freeMode());
  EXPECT_TRUE(b.runtime.messages.empty());
  EXPECT_TRUE(b.lab.upperVernier.Visible) << "the circle reads at any angle";
  EXPECT_FALSE(b.lab.telescopeHandle(10).Visible) << "one arm, turned, instead of nineteen";

  b.click(b.lab.gratingInTray);
  b.click(b.lab.modeSwitch);  // the grating is on: asked, and the student says no
  ASSERT_EQ(b.runtime.messages.size(), 1u);
  EXPECT_EQ(b.runtime.messages[0].prompt, scene::text::current().switchModeQuestion);
  EXPECT_TRUE(b.lab.freeMode());
  EXPECT_TRUE(b.lab.gratingOn());

  b.click(b.lab.upperVernier);  // written in free measurement's notebook only
  EXPECT_FALSE(b.lab.freeNotebook.empty());
  EXPECT_TRUE(b.lab.notebook.empty());

  b.runtime.answer = true;
  b.click(b.lab.modeSwitch);
  EXPECT_FALSE(b.lab.freeMode());
  EXPECT_FALSE(b.lab.gratingOn()) << "back to the start state";
  EXPECT_FALSE(b.lab.freeNotebook.empty()) << "the other way's notebook is kept";

  // Back on the standard bench, it draws exactly as a bench that never left it.
  Bench fresh;
  fresh.openBench();
  EXPECT_EQ(b.window.draw().items, fresh.window.draw().items);
}

// On the standard bench free measurement adds nothing to the picture but the switch: every
// item it draws lies within the switch's rectangle, and its parts stay hidden.
TEST(FreeMeasurement, TheStandardBenchShowsOnlyTheSwitchOfIt) {
  Bench b;
  b.openBench();
  for (const forms::Control* part : {&b.lab.fineScrew, &b.lab.telescopeArm, &b.lab.fieldOfView,
                                     &b.lab.enlargedField})
    EXPECT_FALSE(part->Visible) << part->displayName();
  const forms::Rect sw = b.lab.modeSwitch.rect;
  int items = 0;
  for (const forms::DrawItem& d : b.window.draw().items) {
    if (d.owner != forms::overlayOwner(2)) continue;  // the third view: free measurement's
    ++items;
    const forms::Rect r = forms::reach(d.item);
    EXPECT_TRUE(r.left >= sw.left - 30 && r.top >= sw.top - 30 &&
                r.left + r.width <= sw.left + sw.width + 30 && r.top + r.height <= sw.top + sw.height + 30)
        << "an item at " << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
  EXPECT_GT(items, 0) << "the switch is drawn";
}

TEST(FreeMeasurement, TheFineScrewAndTheWheelTurnAMinuteAndADragTenthsOfADegree) {
  FreeBench b;
  b.press(b.lab.fineScrew, forms::kLeftButton);
  b.press(b.lab.fineScrew, forms::kLeftButton);
  b.press(b.lab.fineScrew, forms::kRightButton);
  b.press(b.lab.fineScrew, forms::kMiddleButton);
  EXPECT_EQ(b.lab.telescopeAngle, 1);
  ASSERT_TRUE(b.dragTelescope(10.27, 7));
  EXPECT_EQ(b.lab.telescopeAngle, 1 + 612) << "10.27° of pointer turn is 10.2° of telescope";
  ASSERT_TRUE(b.dragTelescope(-0.05));
  EXPECT_EQ(b.lab.telescopeAngle, 613) << "less than a step turns nothing";
  b.turnTo(-3725);
  b.turnTo(4411);
  // The wheel over the arm turns it a minute a notch; beside the arm, nothing.
  const auto onArm = *b.pointOnArm();
  b.window.wheel(onArm.x, onArm.y, 3);
  b.window.wheel(onArm.x, onArm.y, -1);
  EXPECT_EQ(b.lab.telescopeAngle, 4413);
  b.window.wheel(onArm.x + 600, onArm.y + 600, 5);
  EXPECT_EQ(b.lab.telescopeAngle, 4413);
  b.turnTo(4411);
  // A drag that starts off the arm turns nothing, even across it.
  const auto arm = *b.pointOnArm();
  b.window.mouseDown(arm.x, arm.y + 1200, forms::kLeftButton);
  b.window.mouseMove(arm.x, arm.y - 1200, forms::kLeftButton);
  b.window.mouseUp(arm.x, arm.y - 1200, forms::kLeftButton);
  EXPECT_EQ(b.lab.telescopeAngle, 4411);
}

TEST(FreeMeasurement, APressEnlargesTheFieldAndTheNextPutsItBack) {
  FreeBench b;
  const auto before = b.window.draw().items.size();
  b.press(b.lab.fieldOfView, forms::kLeftButton);
  EXPECT_TRUE(b.lab.fieldEnlarged);
  EXPECT_GT(b.window.draw().items.size(), before);
  b.press(b.lab.enlargedField, forms::kLeftButton);
  EXPECT_FALSE(b.lab.fieldEnlarged);
  EXPECT_EQ(b.window.draw().items.size(), before);
}

// A student who sets each image on the hair with the fine screw, reading both windows,
// gets the bench's own apex angle and spacing back; the windows read the true angle.
TEST(FreeMeasurement, AWholeMeasurementGivesBackTheBenchsApparatus) {
  FreeBench b;
  b.click(b.lab.prismInTray);
  for (const int face : {0, 1}) {
    b.turnTo(b.faceAt(face));
    EXPECT_EQ(b.lab.onHair().sight, fm::Sight::Face);
    b.record();
  }
  ASSERT_TRUE(b.lab.freeNotebook.apex());
  EXPECT_NEAR(b.lab.freeNotebook.apex()->apex / 60, b.lab.apparatus.apex, 1.0 / 60);

  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  for (const int order : {-1, 1}) {
    b.turnTo(b.lineAt(fm::kGreenLine, order));
    const fm::OnHair on = b.lab.onHair();
    EXPECT_EQ(on.line, fm::kGreenLine);
    EXPECT_EQ(on.order, order);
    b.record();
  }
  ASSERT_TRUE(b.lab.freeNotebook.spacing());
  EXPECT_NEAR(*b.lab.freeNotebook.spacing() / b.lab.apparatus.spacing, 1, 0.001);

  // The upper window's caption shows what the optics reads at this angle.
  const optics::Readings r = fm::vernierReadings(b.lab.telescopeDegrees(), b.lab.apparatus);
  EXPECT_EQ(b.lab.upperReading.Caption, scene::text::angleText(r.upper.degrees, r.upper.minutes));
}

// The doublet shows as two bands only while the slit is narrow enough.
TEST(FreeMeasurement, TheSlitSplitsOrMergesTheYellowDoublet) {
  FreeBench b;
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  b.turnTo((b.lineAt(5, 1) + b.lineAt(6, 1)) / 2);
  // The two yellow lines stand within 0.1° of the axis; overlapping bands read as one.
  const auto yellowBands = [&] {
    int bands = 0;
    double lastRight = -1e9;
    for (const bench::FieldImage& i : bench::slitImagesInField(b.lab)) {
      if (std::fabs(i.offset) > 0.2) continue;
      bands += i.left > lastRight;
      lastRight = std::max(lastRight, i.right);
    }
    return bands;
  };
  ASSERT_EQ(b.lab.slitWidth(), 2) << "the slit starts 2′ wide";
  EXPECT_EQ(yellowBands(), 2);
  for (int i = 0; i < 5; ++i) b.press(b.lab.slitKnob, forms::kLeftButton);
  EXPECT_EQ(b.lab.slitWidth(), 7) << "7′ wide";
  EXPECT_EQ(yellowBands(), 1);
}

TEST(FreeMeasurement, RandomSequencesKeepTheTurnsAndTheFieldAndReachEveryStage) {
  std::map<std::string, int> seen;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    chaos::Session session(1234 + int(seed));
    chaos::Generator generator(seed, session);
    const bench::LabBench& f = session.lab();
    int angle = f.telescopeAngle;
    for (std::size_t i = 0; i < 4000; ++i) {
      const chaos::Action a = generator.next();
      const auto broken = session.apply(a);
      ASSERT_FALSE(broken) << "seed " << seed << ", event " << i << " (" << chaos::describe(a)
                           << "): " << *broken;
      if (!f.freeMode()) break;
      seen["turned"] += f.telescopeAngle != angle;
      angle = f.telescopeAngle;
      seen["slit image in the field"] += !bench::slitImagesInField(f).empty();
      seen["field enlarged"] += f.fieldEnlarged;
    }
  }
  for (const auto& [sight, count] : seen) EXPECT_GT(count, 0) << "never seen: " << sight;
}

}  // namespace
