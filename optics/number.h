// Conversions between the kinds of number the bench keeps. A value that does not fit its
// type is an overflow error instead of a wrapped value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace optics {

class Overflow : public std::runtime_error {
 public:
  Overflow() : std::runtime_error("Overflow") {}
};

// To a 16-bit integer, rounding half to even.
inline std::int16_t toInteger(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: ties to even
  if (!(r >= std::numeric_limits<std::int16_t>::min() &&
        r <= std::numeric_limits<std::int16_t>::max()))
    throw Overflow();
  return static_cast<std::int16_t>(r);
}

// To single precision: a result that is not a finite single overflows.
inline float toSingle(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw Overflow();
  return static_cast<float>(v);
}

}  // namespace optics
