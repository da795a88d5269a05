/*
 * Keeps free measurement's readings, one for each face or each line and order, and works every
 * result out again from them on each call. record drops the sight's offset and replaces any
 * earlier reading of the same sight, so the latest one counts. apex, diffraction, spacing and
 * wavelengths each pair records found through find. wavelengths needs spacing, and spacing needs
 * the green line read on both sides of some order.
 */
#include "optics/free_notebook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/notebook.h"

namespace optics::free {

namespace {

// The same face or the same line in the same order.
bool sameSight(const OnHair& a, const OnHair& b) {
  if (a.sight != b.sight) return false;
  switch (a.sight) {
    case Sight::Face: return a.face == b.face;
    case Sight::Line: return a.line == b.line && a.order == b.order;
    // White and Nothing carry no face or line, so any two of the same kind match, and a later one
    // replaces the earlier.
    case Sight::White:
    case Sight::Nothing: return true;
  }
  return false;
}

double meanTurn(const Readings& from, const Readings& to) {
  return (turnedThrough(from.upper, to.upper) + turnedThrough(from.lower, to.lower)) / 2.0;
}

double sineOfMinutes(double minutes) { return std::sin(minutes / 60 * std::numbers::pi / 180); }

}  // namespace

void Notebook::record(Record r) {
  // Zeroing the offset makes records compare equal by their face or line and their readings alone.
  r.sight.offset = 0;
  const auto old = std::find_if(records_.begin(), records_.end(),
                                [&](const Record& o) { return sameSight(o.sight, r.sight); });
  if (old != records_.end())
    *old = r;
  else
    records_.push_back(r);
}

const Record* Notebook::find(const OnHair& sight) const {
  for (const Record& r : records_)
    if (sameSight(r.sight, sight)) return &r;
  return nullptr;
}

std::optional<Apex> Notebook::apex() const {
  const Record* first = find({Sight::Face, 0});
  const Record* second = find({Sight::Face, 1});
  if (!first || !second) return std::nullopt;
  const double phi = meanTurn(first->readings, second->readings);
  // phi comes from the short-way turn, so it lies from 0 to 10800 minutes. For example, phi 7200
  // gives an apex of 3600 (60°).
  return Apex{phi, 180 * 60 - phi};
}

std::optional<LineAngle> Notebook::diffraction(int line, int order) const {
  const Record* minus = find({Sight::Line, 0, line, -order});
  const Record* plus = find({Sight::Line, 0, line, order});
  if (!minus || !plus) return std::nullopt;
  // Between order -m and order +m the telescope turns through 2θ, so a mean turn of 2200 minutes
  // gives theta 1100.
  return LineAngle{line, order, meanTurn(minus->readings, plus->readings) / 2};
}

std::vector<LineAngle> Notebook::diffractions() const {
  std::vector<LineAngle> all;
  for (int line = 0; line < int(kMercury.size()); ++line)
    for (int order = 1; order <= kHighestOrder; ++order)
      if (const auto d = diffraction(line, order)) all.push_back(*d);
  return all;
}

std::optional<double> Notebook::spacing() const {
  // The lowest order read wins. For example, green at 546.07 nm in order 1 with sin θ of 0.3276
  // gives d ≈ 1666.8 nm.
  for (int order = 1; order <= kHighestOrder; ++order)
    if (const auto d = diffraction(kGreenLine, order))
      return order * kMercury[kGreenLine].wavelength / sineOfMinutes(d->theta);
  return std::nullopt;
}

std::vector<LineWavelength> Notebook::wavelengths() const {
  std::vector<LineWavelength> all;
  const auto d = spacing();
  if (!d) return all;
  // The green line is skipped because the spacing was taken from it.
  for (const LineAngle& a : diffractions())
    if (a.line != kGreenLine)
      all.push_back({a.line, a.order, *d * sineOfMinutes(a.theta) / a.order,
                     kMercury[std::size_t(a.line)].wavelength});
  return all;
}

}  // namespace optics::free
