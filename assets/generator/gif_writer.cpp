// GIF output: a median-cut quantiser and giflib. Qt reads GIF but cannot write it.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "art.h"

namespace artgen {

namespace {

// The palette holds at most this many colours, so indices 0 to 254 are all medianCut can produce
// and index 255 is left over for kTransparentIndex.
constexpr int kMaxColours = 255;  // one entry stays free for the transparent colour
// The last of the 256 colour-map entries; writeGif writes it into the graphic control extension
// and fills its colour slot with the paper colour.
constexpr int kTransparentIndex = 255;
// Below this alpha a pixel is left out. Low, so that soft shadows and the faint rim of an
// edge stay in the picture, already mixed with what they will be seen against.
constexpr int kOpaqueFrom = 24;

// One distinct colour of the picture and how many pixels have it.
struct Bin {
  // The colour comes from writeGif with alpha forced to 0xFF, so bins differ only in red, green
  // and blue, and sorting by QRgb orders them for the binary search there.
  QRgb colour = 0;
  std::uint32_t count = 0;
  // Channel 0 is red, 1 green and 2 blue, matching widestChannel and the palette's array order.
  int channel(int c) const {
    return c == 0 ? qRed(colour) : c == 1 ? qGreen(colour) : qBlue(colour);
  }
};

// A set of colours that becomes one palette entry; its bins point into the histogram, which must
// stay in place while any box lives.
struct Box {
  std::vector<const Bin*> bins;
  // The pixel total of all its bins, so a colour's weight counts, not just its presence.
  std::uint64_t pixels = 0;
  int widestChannel = 0;
  int width = 0;

  // Recomputes pixels and the widest channel after bins change; the first channel reaching the
  // largest range wins, so ties favour red, then green.
  void measure() {
    pixels = 0;
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (const Bin* b : bins) {
      pixels += b->count;
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], b->channel(c));
        hi[c] = std::max(hi[c], b->channel(c));
      }
    }
    // Starting below zero lets even a zero-range channel be chosen, so widestChannel is always
    // set.
    width = -1;
    for (int c = 0; c < 3; ++c)
      if (hi[c] - lo[c] > width) width = hi[c] - lo[c], widestChannel = c;
  }
  // Large populous boxes are split first.
  double priority() const { return bins.size() < 2 ? -1.0 : double(width) * double(pixels); }
};

// Splits the colour space until there are kMaxColours boxes or no box has two colours, then
// returns each box's count-weighted mean colour.
std::vector<std::array<int, 3>> medianCut(const std::vector<Bin>& histogram) {
  Box all;
  for (const Bin& b : histogram) all.bins.push_back(&b);
  all.measure();
  std::vector<Box> boxes{all};
  while (static_cast<int>(boxes.size()) < kMaxColours) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return a.priority() < b.priority();
    });
    // Only single-colour boxes remain (priority -1), so further splits would change nothing.
    if (widest->priority() < 0) break;
    Box& box = *widest;
    const int c = box.widestChannel;
    std::sort(box.bins.begin(), box.bins.end(),
              [c](const Bin* a, const Bin* b) { return a->channel(c) < b->channel(c); });
    std::uint64_t seen = 0;
    // The cut is the first index where the lower part holds at least half the pixels, kept between
    // 1 and size-1 so both halves are non-empty. With counts 5,1,1,1 (8 pixels): at cut 1, seen is
    // 5, 10 >= 8, so {5} splits from the other three.
    size_t cut = 1;
    for (; cut < box.bins.size() - 1; ++cut) {
      seen += box.bins[cut - 1]->count;
      if (seen * 2 >= box.pixels) break;
    }
    Box upper;
    upper.bins.assign(box.bins.begin() + static_cast<std::ptrdiff_t>(cut), box.bins.end());
    box.bins.resize(cut);
    // Both boxes are measured before push_back, which may reallocate the vector and leave `box`
    // dangling.
    box.measure();
    upper.measure();
    boxes.push_back(std::move(upper));
  }
  std::vector<std::array<int, 3>> palette;
  for (const Box& box : boxes) {
    std::uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (const Bin* b : box.bins) {
      for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(b->channel(c)) * b->count;
      n += b->count;
    }
    // Adding n/2 before dividing rounds to nearest: a sum of 3 over 2 pixels gives 2.
    palette.push_back({static_cast<int>((sum[0] + n / 2) / n),
                       static_cast<int>((sum[1] + n / 2) / n),
                       static_cast<int>((sum[2] + n / 2) / n)});
  }
  return palette;
}

// Linear search for the palette entry with the least weighted squared distance; the first of equal
// distances wins.
int nearest(const std::vector<std::array<int, 3>>& palette, int r, int g, int b) {
  int best = 0, bestDistance = 1 << 30;
  for (size_t i = 0; i < palette.size(); ++i) {
    const int dr = palette[i][0] - r, dg = palette[i][1] - g, db = palette[i][2] - b;
    // Green is weighted most and blue least. The largest possible value, 9 times 255 squared,
    // stays far below the 1 << 30 start.
    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

// `backdrop` must be at least as large as `picture`, since it is read at the same coordinates.
QImage flattenOnto(const QImage& picture, const QImage& backdrop) {
  QImage flat = picture.convertToFormat(QImage::Format_ARGB32);
  // The picture stays non-premultiplied so each channel is a straight colour to mix, and the
  // backdrop's alpha is ignored.
  const QImage under = backdrop.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < flat.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(flat.scanLine(y));
    const QRgb* behind = reinterpret_cast<const QRgb*>(under.constScanLine(y));
    for (int x = 0; x < flat.width(); ++x) {
      const QRgb c = line[x];
      const int a = qAlpha(c);
      // Such pixels become fully transparent black, which writeGif later sends to the transparent
      // index.
      if (a < kOpaqueFrom) {
        line[x] = 0;
        continue;
      }
      // Alpha-weighted mix rounded to nearest: fg 255 over bg 0 at alpha 128 gives (32640 + 127) /
      // 255 = 128. qRgb sets alpha to 255, so every kept pixel passes writeGif's half-alpha test.
      auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
      const QRgb b = behind[x];
      line[x] = qRgb(mix(qRed(c), qRed(b)), mix(qGreen(c), qGreen(b)), mix(qBlue(c), qBlue(b)));
    }
  }
  return flat;
}

QString writeGif(const QImage& source, bool transparent, const QString& path) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();

  std::vector<QRgb> flat(static_cast<size_t>(w) * h);
  std::vector<bool> clear(flat.size(), false);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      clear[i] = transparent && qAlpha(line[x]) < 128;
      // Forcing alpha opaque merges colours that differ only in alpha into one histogram bin.
      flat[i] = line[x] | 0xFF000000u;
    }
  }

  // The distinct colours with their counts, sorted so a colour's bin is found by search.
  std::vector<QRgb> opaque;
  for (size_t i = 0; i < flat.size(); ++i)
    if (!clear[i]) opaque.push_back(flat[i]);
  // Sorted runs of equal colours become one bin each, counted by the loop below.
  std::sort(opaque.begin(), opaque.end());
  std::vector<Bin> histogram;
  for (const QRgb c : opaque) {
    if (histogram.empty() || histogram.back().colour != c) histogram.push_back({c, 0});
    ++histogram.back().count;
  }
  std::vector<std::array<int, 3>> palette = medianCut(histogram);
  if (palette.empty())
    palette.push_back({qRed(kBenchPaper), qGreen(kBenchPaper), qBlue(kBenchPaper)});

  // Matching each distinct colour once costs one palette search per bin instead of per pixel.
  std::vector<int> indexOfBin(histogram.size());
  for (size_t i = 0; i < histogram.size(); ++i)
    indexOfBin[i] =
        nearest(palette, histogram[i].channel(0), histogram[i].channel(1), histogram[i].channel(2));
  std::vector<GifPixelType> pixels(flat.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    if (clear[i]) {
      pixels[i] = kTransparentIndex;
      continue;
    }
    // Every kept pixel's colour went into the histogram, so the search always lands on its own
    // bin.
    const auto bin = std::lower_bound(histogram.begin(), histogram.end(), flat[i],
                                      [](const Bin& b, QRgb c) { return b.colour < c; });
    pixels[i] = static_cast<GifPixelType>(indexOfBin[static_cast<size_t>(bin - histogram.begin())]);
  }

  // Zero-initialised, so entries past the palette stay black.
  GifColorType colours[256] = {};
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = {static_cast<GifByteType>(palette[i][0]), static_cast<GifByteType>(palette[i][1]),
                  static_cast<GifByteType>(palette[i][2])};
  // The transparent entry carries the paper colour, for readers that ignore transparency.
  colours[kTransparentIndex] = {static_cast<GifByteType>(qRed(kBenchPaper)),
                                static_cast<GifByteType>(qGreen(kBenchPaper)),
                                static_cast<GifByteType>(qBlue(kBenchPaper))};

  int error = 0;
  // The false argument asks giflib not to test whether the file already exists.
  GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
  if (!gif) return QString("cannot create %1: %2").arg(path, GifErrorString(error));
  ColorMapObject* map = GifMakeMapObject(256, colours);
  // GIF89 is needed for the graphic control extension that carries transparency.
  EGifSetGifVersion(gif, true);
  // Logical screen of the image's size, colour resolution 8 bits, background index 0, global
  // colour map.
  bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
  if (ok && transparent) {
    // Graphic control extension: no disposal, no delay, transparent index given.
    const GifByteType control[4] = {0x01, 0, 0, kTransparentIndex};
    // The packed byte 0x01 sets only the transparent-colour flag, the next two bytes are a zero
    // delay, and the last names the index.
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
  }
  // One image covering the whole screen, not interlaced, using the global map.
  ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < h; ++y)
    ok = EGifPutLine(gif, pixels.data() + static_cast<size_t>(y) * w, w) == GIF_OK;
  // The error is read before closing, since EGifCloseFile releases `gif`.
  const int failure = gif->Error;
  GifFreeMapObject(map);
  // Closing always runs, even after a failed write, so the file handle is released; its own error
  // takes precedence when it reports one.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false, error = error ? error : failure;
  if (!ok) return QString("cannot write %1: %2").arg(path, GifErrorString(error ? error : failure));
  return {};
}

}  // namespace artgen
