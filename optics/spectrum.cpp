#include "optics/spectrum.h"

#include <cmath>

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

// Lines 0 to 3 are one order, seen at positions 11 to 15; 4 to 7 the other, at 5 to 9.
bool orderInView(int line, int position) {
  return line < 4 ? between(position, 11, 15) : between(position, 5, 9);
}

}  // namespace

int spectrumAnchor(int position) {
  const int i = position - kFirstLaidOut;
  if (i < 0 || i >= static_cast<int>(kAnchorFromStraightThrough.size())) return 0;
  return kAnchorStraightThrough + kAnchorFromStraightThrough[static_cast<std::size_t>(i)];
}

std::array<float, kSpectralLines> lineXs(double anchor) {
  std::array<float, kSpectralLines> xs{};
  for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = toSingle(anchor + kLineOffsets[i]);
  return xs;
}

bool lineSeen(int line, float x, const Setup& s) {
  return orderInView(line, s.position) && s.lampLit && s.gratingOn && x >= kBandLeft &&
         x <= kBandRight;
}

bool slitImageSeen(const Setup& s) {
  return s.position == kStraightThrough && s.lampLit && s.gratingOn;
}

double wavelength(MercuryLine line) {
  switch (line) {
    case MercuryLine::Violet436: return 435.8;
    case MercuryLine::Green546: return 546.1;
    case MercuryLine::Yellow577: return 577.0;
    case MercuryLine::Yellow579: return 579.1;
  }
  return 0;
}

MercuryLine mercuryLine(int line) {
  // Lines 0 to 3 are laid out from the furthest out inward, 4 to 7 from the innermost out.
  constexpr std::array<MercuryLine, 4> kOutwardIn = {MercuryLine::Yellow579, MercuryLine::Yellow577,
                                                     MercuryLine::Green546, MercuryLine::Violet436};
  return kOutwardIn[static_cast<std::size_t>(line < 4 ? line : kSpectralLines - 1 - line)];
}

std::optional<MercuryLine> lineOnHair(int position) {
  constexpr float kReach = (kLineOffsets[1] - kLineOffsets[0]) / 2.0f;
  const auto xs = lineXs(spectrumAnchor(position));
  for (int i = 0; i < kSpectralLines; ++i)
    if (orderInView(i, position) && std::fabs(xs[static_cast<std::size_t>(i)] - kHair) < kReach)
      return mercuryLine(i);
  return std::nullopt;
}

}  // namespace optics
