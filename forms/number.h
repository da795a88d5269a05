// Conversions the handlers make between the numbers they keep. A value that does not
// fit its type raises the runtime's overflow error instead of wrapping.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "forms/error.h"

namespace forms {

// To a 16-bit integer, rounding half to even.
inline std::int16_t toInteger(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: ties to even
  if (!(r >= std::numeric_limits<std::int16_t>::min() &&
        r <= std::numeric_limits<std::int16_t>::max()))
    throw RuntimeError("Overflow");
  return static_cast<std::int16_t>(r);
}

// To single precision: a result that is not a finite single is a floating-point error.
inline float toSingle(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    throw RuntimeError("Overflow");
  return static_cast<float>(v);
}

}  // namespace forms
