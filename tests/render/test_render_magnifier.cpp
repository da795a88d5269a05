// The magnified vernier as painted: at grating position 12 the upper window's caption
// reads 28°44′ as it always did, and so does the scale under the lens, to the pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "bench_fixture.h"
#include "render_support.h"

namespace {

using forms::kTwipsPerPixel;
using testing_support::Bench;

// The engraved lines the display list draws: plain fills a pixel wide.
struct Lines {
  std::vector<forms::Rect> main, vernier;  // left to right
};
Lines engravedLines(const std::vector<forms::Item>& items) {
  std::vector<forms::Rect> all;
  for (const forms::Item& item : items)
    if (const auto* g = std::get_if<forms::GradientItem>(&item))
      if (g->from == g->to && g->rect.width == kTwipsPerPixel &&
          g->rect.height >= 6 * kTwipsPerPixel)
        all.push_back(g->rect);
  Lines lines;
  const auto lowest =
      std::max_element(all.begin(), all.end(), [](auto a, auto b) { return a.top < b.top; });
  for (const forms::Rect& r : all) (r.top == lowest->top ? lines.vernier : lines.main).push_back(r);
  const auto byX = [](forms::Rect a, forms::Rect b) { return a.left < b.left; };
  std::sort(lines.main.begin(), lines.main.end(), byX);
  std::sort(lines.vernier.begin(), lines.vernier.end(), byX);
  return lines;
}

int grey(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

// The painted lines along one row of pixels, each as the centre of its ink, to a fraction
// of a pixel: the row's metal is its median, and a line is a run of pixels well darker.
std::vector<double> inkCentres(const QImage& image, int y, int from, int to) {
  std::vector<int> row;
  for (int x = from; x < to; ++x) row.push_back(grey(image.pixel(x, y)));
  std::vector<int> sorted = row;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const int metal = sorted[sorted.size() / 2];
  std::vector<double> centres;
  double weight = 0, moment = 0;
  for (std::size_t i = 0; i <= row.size(); ++i) {
    const int dark = i < row.size() ? metal - row[i] : 0;
    if (dark > 40) {
      weight += dark;
      moment += dark * (from + double(i) + 0.5);
    } else if (weight > 0) {
      centres.push_back(moment / weight);
      weight = moment = 0;
    }
  }
  return centres;
}

TEST(RenderMagnifier, AtGratingPosition12TheUpperScaleReads28Degrees44Minutes) {
  Bench b;
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  b.turnTo(12);
  b.hover(b.lab.upperVernier);
  const QImage image = render_support::paint(b.window);

  // The caption, as it always did.
  EXPECT_EQ(b.lab.upperReading.Caption, "28°44′");
  const QRect caption = app::onSurface(b.lab.upperReading.rect, {}).toRect();
  int ink = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    for (int x = caption.left(); x <= caption.right(); ++x) ink += grey(image.pixel(x, y)) < 80;
  EXPECT_GT(ink, 20) << "no caption painted";

  // Rows through the short lines of either scale, where the display list puts them.
  std::vector<forms::Item> items;
  b.lab.magnifier.draw(items);
  const Lines lines = engravedLines(items);
  ASSERT_EQ(lines.vernier.size(), 31u);
  const auto shortest = [](const std::vector<forms::Rect>& rs) {
    return *std::min_element(rs.begin(), rs.end(),
                             [](auto a, auto b) { return a.height < b.height; });
  };
  const forms::Rect mainShort = shortest(lines.main), vernierShort = shortest(lines.vernier);
  const int mainRow = (mainShort.top + mainShort.height / 2) / kTwipsPerPixel;
  const int vernierRow = (vernierShort.top + vernierShort.height / 2) / kTwipsPerPixel;
  const int from = lines.main.front().left / kTwipsPerPixel;
  const int to = lines.main.back().left / kTwipsPerPixel + 4;
  const std::vector<double> main = inkCentres(image, mainRow, from, to);
  const std::vector<double> vernier = inkCentres(image, vernierRow, from, to);
  ASSERT_EQ(main.size(), lines.main.size());
  ASSERT_EQ(vernier.size(), 31u);

  // The main lines stand 10 pixels apart; the vernier's 30 divisions span 29 of them.
  EXPECT_NEAR(main[1] - main[0], 10, 0.05);
  EXPECT_NEAR(vernier[30] - vernier[0], 290, 0.1);

  // The zero stands 14/30 of a division past the line before it: that line is 28°30′,
  // short, and the next one, 29°, long. A row above the short lines crosses only the long.
  const auto before = std::upper_bound(main.begin(), main.end(), vernier[0]) - 1;
  ASSERT_GE(before - main.begin(), 0);
  const std::size_t i = std::size_t(before - main.begin());
  EXPECT_NEAR((vernier[0] - main[i]) / 10, 14.0 / 30, 0.02);
  const std::vector<double> longOnly =
      inkCentres(image, mainShort.top / kTwipsPerPixel - 2, from, to);
  const auto isLong = [&](double x) {
    return std::any_of(longOnly.begin(), longOnly.end(),
                       [&](double l) { return std::abs(l - x) < 0.2; });
  };
  EXPECT_FALSE(isLong(main[i])) << "28°30′ is a half degree";
  EXPECT_TRUE(isLong(main[i + 1])) << "29° is a whole degree";

  // The 14th vernier line is in line with a main line to a tenth of a pixel; its
  // neighbours a third of a pixel off, a minute, either way.
  std::vector<int> inLine;
  for (int k = 0; k < 30; ++k)
    for (const double m : main)
      if (std::abs(vernier[std::size_t(k)] - m) < 0.1) inLine.push_back(k);
  EXPECT_EQ(inLine, std::vector<int>{14});
  // 28°44′ + 14 × 29′ = 35°30′, 14 divisions past 28°30′; line 13 stands at 35°1′ and
  // line 15 at 35°59′.
  EXPECT_NEAR(vernier[14], main[i + 14], 0.1);
  EXPECT_NEAR(vernier[13] - main[i + 13], 1.0 / 3, 0.15);
  EXPECT_NEAR(vernier[15] - main[i + 15], -1.0 / 3, 0.15);
}

}  // namespace
