// Text as the core lays it out and the desktop draws it: the core breaks every text where
// the toolkit's own layout would at actual size, and the ink of every text either window
// can show stays inside the box its measure gives, at actual size and zoomed.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "app/painter.h"
#include "app/qt_text.h"
#include "render_support.h"
#include "texts_shown.h"

namespace {

using namespace render_support;

// The lines the toolkit's layout gives a text at actual size in its rectangle's width,
// trailing spaces left out.
std::vector<std::string> toolkitLines(const forms::TextItem& text) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  std::vector<std::string> lines;
  for (const QString& paragraph : app::qstr(text.text).split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, app::toQFont(text.font));
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count) {
      line.setLineWidth(text.rect.width / forms::kTwipsPerPixel);
      QString s = paragraph.mid(line.textStart(), line.textLength());
      while (s.endsWith(QLatin1Char(' '))) s.chop(1);
      lines.push_back(s.toStdString());
    }
    layout.endLayout();
    if (count == 0) lines.emplace_back();
  }
  return lines;
}

TEST(Text, TheCoreBreaksEveryTextWhereTheToolkitDoesAtActualSize) {
  for (const ShownText& shown : everyTextShown()) {
    std::vector<std::string> core;
    for (const forms::TextLine& line : shown.text.lines) core.push_back(line.text);
    EXPECT_EQ(core, toolkitLines(shown.text)) << shown.where;
  }
}

// The device pixels a text inks, painted alone on white at a zoom, that fall outside a box.
int inkOutside(const forms::TextItem& text, double zoom, const forms::DeviceRect& box) {
  // An image around the box, wide enough to catch ink that strays.
  constexpr int kMargin = 24;
  const forms::Viewport view{zoom, double(kMargin - box.x), double(kMargin - box.y)};
  const QSize size(box.width + 2 * kMargin, box.height + 2 * kMargin);
  forms::DisplayList list;
  list.backColour = 0xFFFFFF;
  list.items.push_back({0, text});
  QImage image(size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    app::paintList(painter, list, pictures(), app::Surface{view, size, 1});
  }
  int outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (rgbAt(image, x, y) != 0xFFFFFF &&
          !QRect(kMargin, kMargin, box.width, box.height).contains(x, y))
        ++outside;
  return outside;
}

TEST(Text, EveryTextsInkLiesInsideItsMeasuredBoxAtActualSizeAndZoomed) {
  const std::vector<ShownText> texts = everyTextShown();
  for (const double zoom : {1.0, 1.875}) {
    SCOPED_TRACE(zoom);
    const forms::Device device(forms::fixedZoom(zoom));
    for (const ShownText& shown : texts)
      EXPECT_EQ(inkOutside(shown.text, zoom, device.ink(shown.text)), 0)
          << shown.where << " \"" << shown.text.text << "\"";
  }
}

TEST(Text, AtActualSizeEveryCaptionStaysInsideItsLabel) {
  const forms::Device device(forms::fixedZoom(1));
  for (const ShownText& shown : everyTextShown()) {
    if (!shown.control) continue;
    EXPECT_EQ(inkOutside(shown.text, 1, device.box(*shown.control)), 0)
        << shown.where << " \"" << shown.text.text << "\"";
  }
}

}  // namespace
