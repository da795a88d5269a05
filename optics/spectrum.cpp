#include "optics/spectrum.h"

#include "optics/number.h"

namespace optics {

namespace {

constexpr std::array<int, kSpectralLines> kLineOffsets = {0, 50, 290, 530, 1010, 1250, 1490, 1540};

// Relative to the anchor at 10. 9 and 11 break the pattern on purpose: their sign puts
// the half's outer lines beyond the edge of the field.
constexpr int kFirstLaidOut = 5;
constexpr std::array<int, 11> kAnchorFromStraightThrough = {
    -770 - 300,  // 5
    -770,        // 6
    -720,        // 7
    -480,        // 8
    +250,        // 9
    0,           // 10
    -250,        // 11
    +480,        // 12
    +720,        // 13
    +770,        // 14
    +770 + 300,  // 15
};

}  // namespace

int spectrumAnchor(int position, int anchorStraightThrough) {
  const int i = position - kFirstLaidOut;
  if (i < 0 || i >= static_cast<int>(kAnchorFromStraightThrough.size())) return 0;
  return anchorStraightThrough + kAnchorFromStraightThrough[static_cast<std::size_t>(i)];
}

std::array<float, kSpectralLines> lineXs(double anchor) {
  std::array<float, kSpectralLines> xs{};
  for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = toSingle(anchor + kLineOffsets[i]);
  return xs;
}

bool lineSeen(int line, float x, const Setup& s) {
  const bool orderInView = line < 4 ? between(s.position, 11, 15) : between(s.position, 5, 9);
  return orderInView && s.lampLit && s.gratingOn && x >= kBandLeft && x <= kBandRight;
}

bool slitImageSeen(const Setup& s) {
  return s.position == kStraightThrough && s.lampLit && s.gratingOn;
}

}  // namespace optics
