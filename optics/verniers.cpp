#include "optics/verniers.h"

#include <initializer_list>

namespace optics {

namespace {

bool isOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (value == v) return true;
  return false;
}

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

}  // namespace

bool verniersOpen(const Setup& s) {
  const bool prism = s.prismOn && isOneOf(s.position, {2, 18}) && s.imagesLevel;
  const bool grating = s.lampLit && s.gratingOn && isOneOf(s.position, {6, 7, 8, 12, 13, 14});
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
  const int m = (minutes % kTurn + kTurn) % kTurn;
  return {m / 60, m % 60};
}

Scale scaleAt(Angle reading, int before, int after) {
  const int zero = minutesOf(reading);
  const int first = zero - zero % kMainDivision - before * kMainDivision;
  Scale scale;
  for (int i = 0; i <= before + after; ++i) {
    const int at = first + i * kMainDivision;
    const bool wholeDegree = at % 60 == 0;
    scale.main.push_back({at, wholeDegree, angleOf(at).degrees});
  }
  for (int k = 0; k <= kVernierDivisions; ++k)
    scale.vernier.push_back({zero + k * kVernierDivision, k % 5 == 0, k});
  return scale;
}

}  // namespace optics
