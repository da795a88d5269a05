// Free measurement's optics against closed forms: the apparatus a bench number fixes, the
// grating equation, the field's mapping, the slit's images, autocollimation, the two
// windows of an eccentric circle, and the notebook's results from a student's readings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "optics/free_notebook.h"

namespace {

namespace fm = optics::free;
// Degrees-to-radians factor: the optics functions take and return degrees, so each std::sin of an
// angle here multiplies by it first, e.g. 30° becomes about 0.5236.
constexpr double kRadian = std::numbers::pi / 180;

// Checks every 37th bench number from 0 to 9999 for a repeatable draw that stays inside each
// tolerance.
TEST(FreeApparatus, ABenchNumberFixesItsApparatusWithinItsTolerances) {
  std::set<int> rulings;
  std::set<long> apexes;
  for (int bench = 0; bench <= 9999; bench += 37) {
    const fm::Apparatus a = fm::apparatusOf(bench);
    // A second draw from the same number must match field for field, so apparatusOf keeps no state
    // between calls.
    const fm::Apparatus again = fm::apparatusOf(bench);
    EXPECT_EQ(a.apex, again.apex);
    EXPECT_EQ(a.spacing, again.spacing);
    EXPECT_EQ(a.circleZero, again.circleZero);
    EXPECT_EQ(a.eccentricity, again.eccentricity);
    EXPECT_GE(a.apex, 59.5);
    EXPECT_LE(a.apex, 60.5);
    ASSERT_TRUE(a.linesPerMm == 600 || a.linesPerMm == 300);
    // Spacing is in nanometres: 600 lines a millimetre is 1e6/600 ≈ 1666.7 nm, so spacing times
    // lines per millimetre over 1e6 must come within half a percent of 1.
    EXPECT_NEAR(a.spacing * a.linesPerMm / 1e6, 1, 0.005) << "bench " << bench;
    EXPECT_GE(a.circleZero, 0);
    EXPECT_LT(a.circleZero, 360);
    EXPECT_GE(a.eccentricity, 0);
    // Eccentricity is in degrees and may reach three minutes.
    EXPECT_LE(a.eccentricity, 3.0 / 60);
    rulings.insert(a.linesPerMm);
    // Counts apexes in tenths of a minute, so two benches closer than 0.1′ count as one.
    apexes.insert(std::lround(a.apex * 600));
  }
  EXPECT_EQ(rulings.size(), 2u) << "both gratings are handed out";
  EXPECT_GT(apexes.size(), 100u) << "benches differ";
  // Bench numbers 10234 and 234 draw the same apex.
  EXPECT_EQ(fm::apparatusOf(10234).apex, fm::apparatusOf(234).apex);
  // The bench text is padded with zeros to four digits.
  EXPECT_EQ(fm::benchText(42), "0042");
  EXPECT_EQ(fm::benchText(1234), "1234");
}

// A teacher hands out numbers and keeps the answers: the numbers must draw the same
// apparatus in every build, the page's included (its twin test compares the two).
TEST(FreeApparatus, BenchNumbersDrawTheApparatusTheyAlwaysDrew) {
  struct Case {
    int bench;
    double apex;
    int linesPerMm;
    double spacing, circleZero, eccentricity;
  };
  // Pinned draws; EXPECT_DOUBLE_EQ allows only a few units in the last place, so any change to how
  // a number draws its apparatus fails here.
  const Case cases[] = {
      {1234, 60.370788992633486, 600, 1665.8749343949196, 101.56808975423301, 0.0048183896675019324},
      {1, 59.943226817129606, 300, 3320.8739964826141, 250.88825035035731, 0.0073520651905951253},
      {4711, 60.154903124241493, 600, 1665.2867768919084, 259.72407466753646, 0.021651594527321912},
  };
  for (const Case& c : cases) {
    const fm::Apparatus a = fm::apparatusOf(c.bench);
    EXPECT_DOUBLE_EQ(a.apex, c.apex) << c.bench;
    EXPECT_EQ(a.linesPerMm, c.linesPerMm) << c.bench;
    EXPECT_DOUBLE_EQ(a.spacing, c.spacing) << c.bench;
    EXPECT_DOUBLE_EQ(a.circleZero, c.circleZero) << c.bench;
    EXPECT_DOUBLE_EQ(a.eccentricity, c.eccentricity) << c.bench;
  }
}

TEST(FreeGrating, EveryOrderObeysTheGratingEquationAndStopsAtNinetyDegrees) {
  // Both rulings, exact and at the two edges of their half-percent tolerance.
  for (const double d : {1e6 / 600, 1e6 / 300, 1e6 / 600 * 1.005, 1e6 / 300 * 0.995}) {
    const auto images = fm::gratingImages(d);
    int white = 0;
    for (const fm::GratingImage& im : images) {
      // A negative line index marks the undiffracted white image, which must sit at 0° and occur
      // once per grating.
      if (im.line < 0) {
        ++white;
        EXPECT_EQ(im.angle, 0);
        continue;
      }
      const double lambda = fm::kMercury[std::size_t(im.line)].wavelength;
      // The grating equation sin θ = mλ/d, for each diffracted image.
      EXPECT_NEAR(std::sin(im.angle * kRadian), im.order * lambda / d, 1e-12);
    }
    EXPECT_EQ(white, 1);
    // Conversely, each line in each nonzero order up to 3 appears once exactly when |mλ/d| ≤ 1,
    // and never otherwise.
    for (int order = -3; order <= 3; ++order)
      for (int line = 0; line < 7; ++line) {
        if (order == 0) continue;
        const bool exists = std::fabs(order * fm::kMercury[std::size_t(line)].wavelength / d) <= 1;
        int found = 0;
        for (const auto& im : images) found += im.line == line && im.order == order;
        EXPECT_EQ(found, exists ? 1 : 0) << "d " << d << ", line " << line << ", order " << order;
      }
  }
  // At 600 lines a millimetre the third order holds the violet and blue lines, not the
  // green or yellow ones; at 300 it holds all.
  EXPECT_TRUE(fm::diffractionAngle(435.83, 3, 1e6 / 600));
  // 3 × 576.96 / 1666.7 ≈ 1.04, past sin 90°, so this order has no angle.
  EXPECT_FALSE(fm::diffractionAngle(576.96, 3, 1e6 / 600));
  EXPECT_TRUE(fm::diffractionAngle(579.07, 3, 1e6 / 300));
  // asin(546.07 / 1666.67) = asin(0.3276) ≈ 19.126°.
  EXPECT_NEAR(*fm::diffractionAngle(546.07, 1, 1e6 / 600), 19.1257, 1e-4);
  // The orders are symmetric: order −1 gives the same angle, negated.
  EXPECT_NEAR(*fm::diffractionAngle(546.07, -1, 1e6 / 600), -19.1257, 1e-4);
}

TEST(FreeGrating, TheSlitResolvesTheYellowDoubletOnlyWhenNarrowEnough) {
  struct Case {
    int linesPerMm, order, slit;
    bool split;
  };
  // First order at 600 a millimetre the doublet is about 4.6′ apart, at 300 about 2.2′; a
  // slit of width w makes images w minutes wide.
  const Case cases[] = {{600, 1, 1, true},  {600, 1, 4, true},  {600, 1, 5, false},
                        {600, 1, 8, false}, {600, 2, 8, true},  {300, 1, 2, true},
                        {300, 1, 3, false}, {300, 2, 4, true},  {300, 2, 5, false}};
  for (const Case& c : cases) {
    const double d = 1e6 / c.linesPerMm;
    // The doublet's separation in degrees for this ruling and order.
    const double separation = *fm::diffractionAngle(579.07, c.order, d) -
                              *fm::diffractionAngle(576.96, c.order, d);
    // The table agrees with a split whenever the slit in minutes is below the separation: at 300 a
    // millimetre, first order, 2.2′ splits with slit 2 but not with slit 3.
    EXPECT_EQ(fm::resolved(separation, c.slit), c.split)
        << c.linesPerMm << "/mm, order " << c.order << ", slit " << c.slit << ": "
        << separation * 60 << "′ apart";
  }
  EXPECT_NEAR((*fm::diffractionAngle(579.07, 1, 1e6 / 600) -
               *fm::diffractionAngle(576.96, 1, 1e6 / 600)) * 60, 4.6, 0.1);
}

TEST(FreeField, TwoDegreesReachTheRimAndLinesStayInsideTheDisc) {
  // fieldX is linear in the offset: 2° reaches the rim, so −1° lands half a radius left of centre.
  EXPECT_EQ(fm::fieldX(0), fm::kFieldCentreX);
  EXPECT_DOUBLE_EQ(fm::fieldX(2), fm::kFieldCentreX + fm::kFieldRadius);
  EXPECT_DOUBLE_EQ(fm::fieldX(-1), fm::kFieldCentreX - fm::kFieldRadius / 2);
  // The rim itself lies outside the field, at −2° as at 2°.
  EXPECT_TRUE(fm::inField(1.99));
  EXPECT_FALSE(fm::inField(-2));
  // Steps across the open field in hundredths of a degree; both ends of every line must stay
  // within the disc, give or take rounding.
  for (double offset = -1.99; offset < 2; offset += 0.01) {
    const double x = fm::fieldX(offset);
    const auto span = fm::lineSpan(x);
    ASSERT_TRUE(span) << offset;
    for (const double y : {span->top, span->bottom})
      EXPECT_LE(std::hypot(x - fm::kFieldCentreX, y - fm::kFieldCentreY), fm::kFieldRadius + 1e-6);
  }
  // On the axis a line keeps its full length; at the rim, 2°, there is no span at all.
  const auto middle = *fm::lineSpan(fm::kFieldCentreX);
  EXPECT_EQ(middle.top, optics::kLineTop) << "near the axis a line keeps its length";
  EXPECT_EQ(middle.bottom, optics::kLineTop + optics::kLineLength);
  EXPECT_FALSE(fm::lineSpan(fm::fieldX(2.0)));
}

TEST(FreePrism, TheCrossImageMovesTwiceAsFastAsTheTelescopeAndTheNormalsAre180LessAApart) {
  for (const double apex : {59.5, 60.0, 60.37}) {
    // The two face normals differ by 180° minus the apex, e.g. 120° for a 60° prism.
    const double n0 = fm::faceNormal(0, apex), n1 = fm::faceNormal(1, apex);
    EXPECT_NEAR(n1 - n0, 180 - apex, 1e-12);
    // A telescope δ off a normal sees the reflected cross at −2δ, e.g. 0.9° gives −1.8°.
    for (const double misalign : {-1.5, -0.3, 0.0, 0.01, 0.9})
      for (const double n : {n0, n1}) EXPECT_NEAR(fm::crossOffset(n + misalign, n), -2 * misalign, 1e-12);
  }
}

TEST(FreeVerniers, AnEccentricCircleDisagreesBetweenWindowsButTheirMeanIsExact) {
  for (const int bench : {0, 1234, 4711, 9999}) {
    const fm::Apparatus a = fm::apparatusOf(bench);
    for (double t = -100; t <= 100; t += 7.3) {
      const fm::ExactReadings r = fm::exactReadings(t, a);
      // The true reading in minutes, circle zero added and folded into one turn of 21600′; adding
      // two turns keeps fmod's argument positive down to t = −100.
      const double truth = std::fmod((t + a.circleZero) * 60 + 21600 * 2, 21600.0);
      // Either window may have passed 0°: average round the circle.
      const auto around = [](double x) { return std::remainder(x, 21600.0); };
      // The lower window reads half a turn (10800′) on; half its difference from the upper, added
      // to the upper, is the mean, and around() stops a pass over 0° from adding a whole turn.
      const double mean = r.upper + around(r.lower - 180 * 60 - r.upper) / 2;
      EXPECT_NEAR(around(mean - truth), 0, 0.01) << "bench " << bench << " at " << t;
      // The upper window alone is off by the eccentricity times sin t, in minutes.
      EXPECT_NEAR(around(r.upper - truth), a.eccentricity * 60 * std::sin(t * kRadian), 1e-9);
    }
  }
  // Read to the nearest minute, and the lower window half a turn on.
  fm::Apparatus plain;
  // 359.5 + 10.25 = 369.75, which folds to 9.75° = 9°45′; the lower window adds 180°.
  plain.circleZero = 359.5;
  plain.eccentricity = 0;
  const optics::Readings r = fm::vernierReadings(10.25, plain);
  EXPECT_EQ(r.upper, (optics::Angle{9, 45}));
  EXPECT_EQ(r.lower, (optics::Angle{189, 45}));
}

TEST(FreeTelescope, TurnsAddUpWithinItsTravelAndADragStepsInTenthsOfADegree) {
  // turned adds minutes but stops at ±kTurnLimit.
  EXPECT_EQ(fm::turned(0, 7), 7);
  EXPECT_EQ(fm::turned(fm::kTurnLimit - 3, 6), fm::kTurnLimit);
  EXPECT_EQ(fm::turned(-fm::kTurnLimit, -1), -fm::kTurnLimit);
  struct Case {
    double from, to;
    int minutes;
  };
  // A drag counts whole tenths of a degree toward zero, 6′ each, the short way round: 10° to 9.75°
  // is −0.2°, −12′; 350° to 10° is +20°, 1200′.
  const Case cases[] = {{10, 10.05, 0}, {10, 10.1001, 6}, {10, 9.75, -12},
                        {350, 10, 1200}, {10, 350, -1200}, {0, 90, 5400}};
  for (const Case& c : cases) EXPECT_EQ(fm::dragTurn(c.from, c.to), c.minutes) << c.from << " to " << c.to;
}

TEST(FreeTelescope, TheHairFindsTheNearestFaceOrLine) {
  const fm::Apparatus a = fm::apparatusOf(1234);
  const double green = *fm::diffractionAngle(546.07, 1, a.spacing);
  // 0.01° past the green first-order line; the offset is the image's angle less the telescope's,
  // −0.01.
  const auto on = fm::nearestOnHair(green + 0.01, a, fm::OnStage::Grating, true);
  EXPECT_EQ(on.sight, fm::Sight::Line);
  EXPECT_EQ(on.line, fm::kGreenLine);
  EXPECT_EQ(on.order, 1);
  EXPECT_NEAR(on.offset, -0.01, 1e-12);
  EXPECT_EQ(fm::nearestOnHair(green, a, fm::OnStage::Grating, false).sight, fm::Sight::Nothing)
      << "the lamp is off";
  // With the lamp on, the white image at 0° is the nearest thing to 0.5°.
  EXPECT_EQ(fm::nearestOnHair(0.5, a, fm::OnStage::Grating, true).sight, fm::Sight::White);
  // 0.5° off the normal puts the cross 1° off the hair, inside the field; 1.2° puts it 2.4° off,
  // past the 2° rim.
  const auto face = fm::nearestOnHair(fm::faceNormal(1, a.apex) + 0.5, a, fm::OnStage::Prism, false);
  EXPECT_EQ(face.sight, fm::Sight::Face);
  EXPECT_EQ(face.face, 1);
  EXPECT_EQ(fm::nearestOnHair(fm::faceNormal(1, a.apex) + 1.2, a, fm::OnStage::Prism, false).sight,
            fm::Sight::Nothing) << "the image has left the field at twice the misalignment";
}

// A student who sets every image on the hair gets the bench's true values back; one who
// reads a line off the hair gets a result as wrong as the reading.
TEST(FreeNotebook, ResultsComeFromTheStudentsOwnReadings) {
  for (const int bench : {1234, 7, 8080}) {
    const fm::Apparatus a = fm::apparatusOf(bench);
    fm::Notebook book;
    // Plays a student: finds what is on the hair at this angle and records it with the windows'
    // readings there.
    const auto read = [&](double telescope, fm::OnStage stage) {
      const auto sight = fm::nearestOnHair(telescope, a, stage, true);
      book.record({sight, fm::vernierReadings(telescope, a)});
    };
    read(fm::faceNormal(0, a.apex), fm::OnStage::Prism);
    // The apex needs both faces recorded.
    EXPECT_FALSE(book.apex());
    read(fm::faceNormal(1, a.apex), fm::OnStage::Prism);
    ASSERT_TRUE(book.apex());
    EXPECT_NEAR(book.apex()->apex / 60, a.apex, 1.0 / 60) << "bench " << bench;

    // Three lines, each on both sides of the axis.
    for (const int line : {fm::kGreenLine, 2, 5})
      for (const int order : {-1, 1})
        read(*fm::diffractionAngle(fm::kMercury[std::size_t(line)].wavelength, order, a.spacing),
             fm::OnStage::Grating);
    ASSERT_TRUE(book.spacing());
    EXPECT_NEAR(*book.spacing() / a.spacing, 1, 0.001) << "bench " << bench;
    const auto waves = book.wavelengths();
    // Two wavelengths are reported here, each within half a nanometre of its accepted value.
    ASSERT_EQ(waves.size(), 2u);
    for (const auto& w : waves) EXPECT_NEAR(w.measured, w.accepted, 0.5);

    // The green line on the +1 side read half a degree off the hair: d follows the reading.
    const double green = *fm::diffractionAngle(546.07, 1, a.spacing);
    // Replaces the +1 green record with a reading 0.5° high; with −1 still exact, half their
    // difference gives θ = green + 0.25°, and d = 546.07 / sin θ.
    book.record({{fm::Sight::Line, 0, fm::kGreenLine, 1}, fm::vernierReadings(green + 0.5, a)});
    const double theta = (2 * green + 0.5) / 2;
    EXPECT_NEAR(*book.spacing(), 546.07 / std::sin(theta * kRadian), a.spacing * 0.001);
  }
}

TEST(FreeNotebook, ARecordReplacesTheSameSightAndNothingOnTheHairLeadsNowhere) {
  fm::Notebook book;
  // The second record of face 0 replaces the first; the Nothing record is kept as its own entry,
  // hence two records, yet one face alone gives no apex.
  book.record({{fm::Sight::Face, 0}, {{10, 0}, {190, 0}}});
  book.record({{fm::Sight::Face, 0}, {{11, 0}, {191, 0}}});
  book.record({{fm::Sight::Nothing}, {{12, 0}, {192, 0}}});
  ASSERT_EQ(book.records().size(), 2u);
  EXPECT_EQ(book.find({fm::Sight::Face, 0})->readings.upper, (optics::Angle{11, 0}));
  EXPECT_FALSE(book.apex());
  EXPECT_FALSE(book.spacing());
  // clear empties every record.
  book.clear();
  EXPECT_TRUE(book.empty());
}

}  // namespace
