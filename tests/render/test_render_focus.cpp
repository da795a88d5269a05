// The focus ring as painted: round the focused part at actual size and at 1.875, a dark
// line between two light ones, every pixel of it one tone or the other (no smoothing to
// blur it), on the apparatus and on the notebook's paper; and none until a key is used.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "bench_fixture.h"
#include "render_support.h"

namespace {

using namespace render_support;
using testing_support::Bench;

constexpr unsigned kRingDark = 0x103CB4;
constexpr unsigned kRingLight = 0xFFFFFF;

// The colours met going out from the middle of one side of a rectangle, a pixel at a time,
// from just inside it to 8 pixels of the design beyond. `dx`, `dy`: the way out.
std::vector<unsigned> outwards(const QImage& image, const forms::Viewport& v, forms::Rect r, int dx,
                               int dy) {
  const double cx = v.pixelX(r.left + r.width / 2.0), cy = v.pixelY(r.top + r.height / 2.0);
  const double sx = dx < 0 ? v.pixelX(r.left) : v.pixelX(r.left + r.width);
  const double sy = dy < 0 ? v.pixelY(r.top) : v.pixelY(r.top + r.height);
  int x = int(std::floor(dx ? sx : cx)), y = int(std::floor(dy ? sy : cy));
  std::vector<unsigned> colours;
  for (int step = -1; step < int(std::ceil(8 * v.zoom)); ++step)
    colours.push_back(rgbAt(image, x + dx * step, y + dy * step));
  return colours;
}

TEST(FocusRing, ARingOfTwoTonesRoundTheFocusedPartCrispAtEveryZoom) {
  struct Screen {
    const char* name;
    QSize size;
  };
  const Screen screens[] = {{"actual size", {1024, 768}}, {"zoom 1.875", {1920, 1440}}};
  struct Case {
    const char* part;
    testing_support::Part which;
  };
  const Case cases[] = {{"the lamp switch, on the apparatus", PART(lampSwitch)},
                        {"the clear button, on the paper", PART(clearButton)}};
  for (const Screen& s : screens) {
    const forms::Viewport v = forms::fitted(s.size.width(), s.size.height(), 1024, 768);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(s.name) + ", " + c.part);
      Bench b;
      b.openBench();
      ASSERT_TRUE(b.focusOn(b[c.which]));
      const QImage image = paintThrough(b.window, v, s.size);
      const forms::Rect r = b[c.which].bounds();
      for (const auto& [dx, dy] :
           {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}}) {
        SCOPED_TRACE("side " + std::to_string(dx) + "," + std::to_string(dy));
        const auto colours = outwards(image, v, r, dx, dy);
        // Light, then dark about two pixels of the design wide, then light again.
        std::size_t first = 0;
        while (first < colours.size() && colours[first] != kRingDark) ++first;
        ASSERT_LT(first, colours.size()) << "no ring";
        std::size_t end = first;
        while (end < colours.size() && colours[end] == kRingDark) ++end;
        const double width = double(end - first);
        EXPECT_NEAR(width, 2 * v.zoom, 1.0);
        ASSERT_GT(first, 0u);
        ASSERT_LT(end, colours.size());
        EXPECT_EQ(colours[first - 1], kRingLight);
        EXPECT_EQ(colours[end], kRingLight);
      }
    }
  }
}

TEST(FocusRing, NoneWithoutAKeyNorAfterAClick) {
  const forms::Viewport v = forms::fitted(1024, 768, 1024, 768);
  Bench b;
  b.openBench();
  b.hover(b.lab.lampSwitch);
  const auto dark = [&] {
    const QImage image = paintThrough(b.window, v, {1024, 768});
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += rgbAt(image, x, y) == kRingDark;
    return n;
  };
  EXPECT_EQ(dark(), 0);
  b.key(forms::Key::Tab);
  EXPECT_GT(dark(), 0);
  b.click(b.lab.lampSwitch);
  EXPECT_EQ(dark(), 0);
}

}  // namespace
