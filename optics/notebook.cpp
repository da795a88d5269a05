/*
 * Keeps the guided bench's readings, one for each telescope position and element on the stage, and
 * works out of them the apex angle, the diffraction angles, the spacing and the wavelengths. Every
 * result pairs two records found through find and takes both windows' mean turn from
 * turnedThrough. wavelength depends on spacing, which needs a green diffraction at one of the
 * kGratingSteps.
 */
#include "optics/notebook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace optics {

namespace {

constexpr int kTurn = 360 * 60;
constexpr int kHalfTurn = 180 * 60;

double sineOfMinutes(double minutes) { return std::sin(minutes / 60 * std::numbers::pi / 180); }

// The mean of the two windows' turns from one record to the other.
double meanTurn(const Record& from, const Record& to) {
  return (turnedThrough(from.readings.upper, to.readings.upper) +
          turnedThrough(from.readings.lower, to.readings.lower)) /
         2.0;
}

}  // namespace

int turnedThrough(Angle from, Angle to) {
  // The % operator keeps a negative sign, so a turn is added before the second %. From 21500 to
  // 100 this gives 200 forward, and min(200, 21400) gives 200.
  const int forward = ((minutesOf(to) - minutesOf(from)) % kTurn + kTurn) % kTurn;
  return std::min(forward, kTurn - forward);
}

void Notebook::record(const Record& r) {
  const auto same = [&](const Record& old) {
    // The line is not part of the key, so a second reading at the same position with a different
    // line replaces the first.
    return old.position == r.position && old.element == r.element;
  };
  const auto old = std::find_if(records_.begin(), records_.end(), same);
  if (old != records_.end())
    *old = r;
  else
    records_.push_back(r);
}

const Record* Notebook::find(int position, Element element) const {
  for (const Record& r : records_)
    if (r.position == position && r.element == element) return &r;
  return nullptr;
}

std::optional<ApexAngle> Notebook::apexAngle() const {
  const Record* first = find(kFirstFacePosition, Element::Prism);
  const Record* second = find(kSecondFacePosition, Element::Prism);
  if (!first || !second) return std::nullopt;
  const double phi = meanTurn(*first, *second);
  // Both are in minutes: the apex is 10800 less phi.
  return ApexAngle{phi, kHalfTurn - phi};
}

std::optional<Diffraction> Notebook::diffraction(int step) const {
  const Record* one = find(kStraightThrough - step, Element::Grating);
  const Record* other = find(kStraightThrough + step, Element::Grating);
  // A side recorded without a line, or two sides recorded with different lines, gives no angle.
  if (!one || !other || !one->line || one->line != other->line) return std::nullopt;
  return Diffraction{*one->line, meanTurn(*one, *other) / 2};
}

std::optional<double> Notebook::spacing() const {
  for (const int step : kGratingSteps)
    if (const auto d = diffraction(step); d && d->line == MercuryLine::Green546)
      return optics::wavelength(d->line) / sineOfMinutes(d->theta);
  return std::nullopt;
}

std::optional<Wavelength> Notebook::wavelength(int step) const {
  const auto d = diffraction(step);
  const auto spacing = this->spacing();
  if (!d || !spacing || d->line == MercuryLine::Green546) return std::nullopt;
  const double measured = *spacing * sineOfMinutes(d->theta);
  const double accepted = optics::wavelength(d->line);
  // A measured 580 nm against an accepted 576.96 nm gives about +0.53 %.
  return Wavelength{d->line, measured, accepted, (measured - accepted) / accepted * 100};
}

}  // namespace optics
