/*
 * Keeps each measured configuration's two vernier readings in a table keyed by position and stage
 * element, and checks at compile time that its rows stand exactly where the experiment measures.
 * verniersOpen only opens the windows where readings finds a row, so the table also decides where
 * measuring is possible. scaleAt turns a reading into minutes and lays out the main and vernier
 * lines around it.
 */
#include "optics/verniers.h"

#include <iterator>

namespace optics {

namespace {

struct Row {
  int position;
  Element element;
  Readings readings;
};
constexpr Row kReadings[] = {
    {6, Element::Grating, {{55, 8}, {235, 8}}},    {7, Element::Grating, {{55, 2}, {234, 50}}},
    {8, Element::Grating, {{54, 21}, {234, 15}}},  {12, Element::Grating, {{28, 44}, {208, 46}}},
    {13, Element::Grating, {{27, 58}, {208, 2}}},  {14, Element::Grating, {{28, 5}, {207, 55}}},
    {2, Element::Prism, {{324, 13}, {144, 21}}},   {18, Element::Prism, {{84, 8}, {264, 22}}},
};

// The table reads exactly where the experiment measures, and nowhere else.
constexpr bool measures(int position, Element element) {
  if (element == Element::Prism)
    return position == kFirstFacePosition || position == kSecondFacePosition;
  for (const int step : kGratingSteps)
    if (position == kStraightThrough - step || position == kStraightThrough + step) return true;
  return false;
}
constexpr bool tableReadsWhereTheExperimentMeasures() {
  int rows = 0;
  for (const Row& row : kReadings) {
    if (!measures(row.position, row.element)) return false;
    ++rows;
  }
  // Two prism rows plus two grating rows per step: 2 + 2 × 3 = 8.
  return rows == 2 + 2 * static_cast<int>(std::size(kGratingSteps));
}
static_assert(tableReadsWhereTheExperimentMeasures());

}  // namespace

bool verniersOpen(const Setup& s) {
  const bool prism = s.prismOn && s.imagesLevel && readings(s.position, Element::Prism);
  const bool grating = s.lampLit && s.gratingOn && readings(s.position, Element::Grating);
  return prism || grating;
}

std::optional<Readings> readings(int position, Element element) {
  for (const Row& row : kReadings)
    if (row.position == position && row.element == element) return row.readings;
  return std::nullopt;
}

int minutesOf(Angle a) { return a.degrees * 60 + a.minutes; }

Angle angleOf(int minutes) {
  constexpr int kTurn = 360 * 60;
  // Adding a turn before the second modulo keeps negative minutes in range: -30 becomes 21570,
  // read as 359°30'.
  const int m = (minutes % kTurn + kTurn) % kTurn;
  return {m / 60, m % 60};
}

Scale scaleAt(Angle reading, int before, int after) {
  const int zero = minutesOf(reading);
  // Reading 55°8' is 3308 minutes; rounding down to a half degree gives 3300, and before = 2
  // starts the scale at 3240.
  const int first = zero - zero % kMainDivision - before * kMainDivision;
  Scale scale;
  for (int i = 0; i <= before + after; ++i) {
    const int at = first + i * kMainDivision;
    const bool wholeDegree = at % 60 == 0;
    scale.main.push_back({at, wholeDegree, angleOf(at).degrees});
  }
  // Each vernier division is 29 minutes, so line k lies at zero + 29k.
  for (int k = 0; k <= kVernierDivisions; ++k)
    scale.vernier.push_back({zero + k * kVernierDivision, k % 5 == 0, k});
  return scale;
}

}  // namespace optics
