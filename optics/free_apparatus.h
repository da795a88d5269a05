// Free measurement: each bench's own apparatus, fixed by its bench number, and the mercury
// lamp's lines. Angles are in degrees, wavelengths and spacings in nanometres.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace optics::free {

// Bench numbers have four digits.
inline constexpr int kLowestBench = 0;
inline constexpr int kHighestBench = 9999;

// What a bench number fixes. The same number gives the same apparatus everywhere: the
// generator is our own integer arithmetic, not a library's distribution.
struct Apparatus {
  int bench = 0;
  double apex = 60;            // the prism's apex angle A, 59°30′ to 60°30′
  int linesPerMm = 600;        // the grating's nominal ruling, 600 or 300 a millimetre
  double spacing = 1e6 / 600;  // its true spacing d, within ±0.5 % of the nominal one
  double circleZero = 0;       // where the divided circle's 0° lies, from the straight-through line
  double eccentricity = 0;     // the circle's eccentricity e, up to 3′ (in degrees)
};

// The apparatus of a bench; numbers outside 0 to 9999 are taken modulo 10000.
Apparatus apparatusOf(int bench);

// A bench number for a new run, drawn from any seed (the clock, say).
int benchFromSeed(std::uint64_t seed);

// The number as the bench shows it: four digits, leading zeros kept.
std::string benchText(int bench);

// A line of the mercury lamp: its accepted wavelength, its intensity relative to the green
// line, and the colour of that wavelength as red, green, blue.
struct MercuryLine {
  double wavelength;
  double intensity;
  std::uint8_t red, green, blue;
};
inline constexpr std::array<MercuryLine, 7> kMercury{{
    {404.66, 0.45, 0x8A, 0x2B, 0xE2},  // violet
    {407.78, 0.15, 0x84, 0x2D, 0xE6},  // violet
    {435.83, 0.80, 0x3C, 0x3C, 0xFF},  // blue
    {491.60, 0.12, 0x00, 0xE0, 0xC0},  // blue-green, faint
    {546.07, 1.00, 0x40, 0xFF, 0x40},  // green
    {576.96, 0.60, 0xFF, 0xE8, 0x00},  // yellow
    {579.07, 0.65, 0xFF, 0xDC, 0x00},  // yellow
}};
inline constexpr int kGreenLine = 4;
inline constexpr int kYellowLines[] = {5, 6};

}  // namespace optics::free
