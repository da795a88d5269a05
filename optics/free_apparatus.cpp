#include "optics/free_apparatus.h"

namespace optics::free {

namespace {

// SplitMix64: a small generator whose every step is plain integer arithmetic, so a bench
// number draws the same apparatus on every compiler and in the page.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), from the top 53 bits.
  double unit() { return double(next() >> 11) * 0x1.0p-53; }
  double between(double low, double high) { return low + (high - low) * unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace

Apparatus apparatusOf(int bench) {
  const int number = ((bench % 10000) + 10000) % 10000;
  Draw draw(0x5EC7'0000'0000ull + std::uint64_t(number));
  Apparatus a;
  a.bench = number;
  a.apex = draw.between(59.5, 60.5);
  a.linesPerMm = draw.unit() < 0.5 ? 600 : 300;
  a.spacing = 1e6 / a.linesPerMm * draw.between(0.995, 1.005);
  a.circleZero = draw.between(0, 360);
  a.eccentricity = draw.between(0, 3) / 60;
  return a;
}

int benchFromSeed(std::uint64_t seed) {
  Draw draw(seed);
  return int(draw.next() % 10000);
}

std::string benchText(int bench) {
  std::string s(4, '0');
  int n = ((bench % 10000) + 10000) % 10000;
  for (int i = 3; i >= 0; --i, n /= 10) s[std::size_t(i)] = char('0' + n % 10);
  return s;
}

}  // namespace optics::free
