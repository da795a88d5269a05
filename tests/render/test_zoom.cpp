// The bench fitted to screens of other sizes and densities: the field of view where the
// zoom puts it, every hotspot under its own zoomed place, and the paper, not a flat
// colour, in the margins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/form_widget.h"
#include "app/painter.h"
#include "bench_fixture.h"
#include "optics/verniers.h"
#include "render_support.h"
#include "scene/texts.h"

namespace {

using namespace render_support;
using testing_support::Bench;

struct Screen {
  const char* name;
  QSize size;  // logical pixels
  double zoom;  // what fitting the 1024 x 768 design area gives
};
const Screen kScreens[] = {
    {"1024 x 768", {1024, 768}, 1},
    {"800 x 600", {800, 600}, 0.78125},
    {"1920 x 1080", {1920, 1080}, 1.40625},
    {"2560 x 1440", {2560, 1440}, 1.875},
};

forms::Viewport fittedTo(const Screen& s) {
  return forms::fitted(s.size.width(), s.size.height(), 1024, 768);
}

// The device pixel where a point of the design lands.
QPoint at(const forms::Viewport& v, double x, double y) {
  return {int(std::floor(v.pixelX(x))), int(std::floor(v.pixelY(y)))};
}

// Whether a colour is within a pixel of a point, across a line's width.
bool near(const QImage& image, QPoint p, unsigned rgb, bool horizontally) {
  for (int d = -1; d <= 1; ++d) {
    const QPoint q = horizontally ? p + QPoint(d, 0) : p + QPoint(0, d);
    if (rgbAt(image, q.x(), q.y()) == rgb) return true;
  }
  return false;
}

TEST(Zoom, FittingGivesTheZoomAndCentresTheDesignArea) {
  for (const Screen& s : kScreens) {
    const forms::Viewport v = fittedTo(s);
    EXPECT_DOUBLE_EQ(v.zoom, s.zoom) << s.name;
    EXPECT_DOUBLE_EQ(v.left * 2 + 1024 * v.zoom, s.size.width()) << s.name;
    EXPECT_DOUBLE_EQ(v.top * 2 + 768 * v.zoom, s.size.height()) << s.name;
  }
}

TEST(Zoom, TheFieldOfViewTheHairsAndTheLinesStandAtTheirZoomedPlaces) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    Bench b;
    b.click(b.lab.lampSwitch);  // lamp on
    b.click(b.lab.gratingInTray);   // grating on
    b.turnTo(12);
    const forms::Viewport v = fittedTo(s);
    const QImage image = paintThrough(b.window, v, s.size);
    const double between = 5700;  // a row between the upper and the lower hair
    EXPECT_EQ(rgbAt(image, at(v, 11600, 6247).x(), at(v, 11600, 6247).y()), kFieldGrey);
    EXPECT_NE(rgbAt(image, at(v, 10850, 5100).x(), at(v, 10850, 5100).y()), kFieldGrey);
    EXPECT_TRUE(near(image, at(v, 12555 + 8, 5200), kBlack, true)) << "vertical hair";
    EXPECT_TRUE(near(image, at(v, 11800, 5400 + 8), kBlack, false)) << "upper hair";
    EXPECT_TRUE(near(image, at(v, 12560 + 8, between), kGreen, true)) << "green line";
    EXPECT_TRUE(near(image, at(v, 12270 + 8, between), kYellow, true)) << "yellow line";
    EXPECT_TRUE(near(image, at(v, 12800 + 8, between), kPurple, true)) << "purple line";
  }
}

TEST(Zoom, ALineOfOnePixelStaysOneSharpLineOfWholeDevicePixels) {
  for (const double density : {1.0, 2.0}) {
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(testing::Message() << s.name << " at density " << density);
      Bench b;
      b.click(b.lab.lampSwitch);
      b.click(b.lab.gratingInTray);
      b.turnTo(12);
      const forms::Viewport v = fittedTo(s);
      const QImage image = paintThrough(b.window, v, s.size, density);
      // Across the purple line, one row: only grey and purple, and as many purple device
      // pixels as the zoomed width rounds to.
      const int y = int(v.pixelY(5700) * density);
      const int x0 = int(v.pixelX(12800 - 100) * density), x1 = int(v.pixelX(12800 + 100) * density);
      int purple = 0;
      for (int x = x0; x <= x1; ++x) {
        const unsigned rgb = rgbAt(image, x, y);
        EXPECT_TRUE(rgb == kPurple || rgb == kFieldGrey) << std::hex << rgb << " at " << x;
        purple += rgb == kPurple;
      }
      EXPECT_EQ(purple, std::max(1L, std::lround(v.zoom * density)));
    }
  }
}

// Every hotspot, shown in turn, takes a press at its zoomed place through the widget.
TEST(Zoom, APressAtTheZoomedCentreOfEveryHotspotReachesIt) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    Bench b;
    std::string pressed;
    for (const auto& c : b.window.controls())
      b.window.on(c->name(), forms::Event::MouseDown,
                  [&pressed, &b](const forms::MouseArgs& a) {
                    pressed = b.window.find(b.window.controlAt(a.x, a.y)->name(), a.index)->displayName();
                  });
    const app::ZoomSetting fit;
    app::FormWidget widget(b.window, pictures(), fit);
    widget.resize(s.size);
    ASSERT_DOUBLE_EQ(widget.viewport().zoom, s.zoom);
    int hotspots = 0;
    for (const auto& c : b.window.controls()) {
      const auto* label = dynamic_cast<const forms::Label*>(c.get());
      if (!label || !label->Caption.empty()) continue;
      const bool wasVisible = c->Visible;
      c->Visible = true;
      if (const auto point = b.Driver::pointOn(*c)) {
        const QPoint pixel = at(widget.viewport(), point->x + 7, point->y + 7);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pixel), QPointF(pixel),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        pressed.clear();
        QCoreApplication::sendEvent(&widget, &press);
        EXPECT_EQ(pressed, c->displayName());
        ++hotspots;
      }
      c->Visible = wasVisible;
    }
    EXPECT_GE(hotspots, 30);
  }
}

TEST(Zoom, TheMarginsShowThePaperNotAFlatColour) {
  Bench b;
  for (const Screen& s : {kScreens[2], kScreens[3]}) {
    SCOPED_TRACE(s.name);
    const forms::Viewport v = fittedTo(s);
    const QImage image = paintThrough(b.window, v, s.size);
    std::set<unsigned> colours;
    const int margin = int(v.left);
    for (int y = 0; y < s.size.height(); y += 7)
      for (const int x : {2, margin / 2, margin - 2, s.size.width() - margin / 2}) {
        const unsigned rgb = rgbAt(image, x, y);
        EXPECT_NE(rgb, 0xF0F0F0u) << x << "," << y;
        colours.insert(rgb);
      }
    EXPECT_GT(colours.size(), 8u) << "the margins look flat";
    // No seam where the paper meets its mirror image: neighbours across the design area's
    // edge differ no more than neighbours elsewhere do.
    for (int y = 100; y < 700; y += 50) {
      const QRgb inside = image.pixel(margin, y), outside = image.pixel(margin - 1, y);
      EXPECT_LT(std::abs(qGray(inside) - qGray(outside)), 12) << "seam at row " << y;
    }
  }
}

}  // namespace
