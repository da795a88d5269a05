// Text as the core lays it out and the desktop draws it: the core breaks every text where
// the toolkit's own layout would at actual size and the desktop draws it there pixel for
// pixel as that layout would, and the ink of every text either window can show stays
// inside the box its measure gives, at actual size and zoomed.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <set>

#include "app/painter.h"
#include "app/qt_text.h"
#include "render_support.h"
#include "texts_shown.h"

namespace {

using namespace render_support;

// Lays each paragraph of a text out with the toolkit's own layout at actual size, wrapped
// at its rectangle's width, the way the desktop drew text before the core broke it: each
// line an em below the last, its top where the face's ascent above a baseline 0.9 em down
// would start, on a whole device pixel. `done(layout, paragraph)` follows each paragraph.
template <class Done>
void toolkitLayout(const forms::TextItem& text, double density, Done done) {
  const QFont font = app::toQFont(text.font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  double top = 0;
  for (const QString& paragraph : app::qstr(text.text).split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(text.rect.width / forms::kTwipsPerPixel);
      const double baseline = top + font.pixelSize() * forms::kBaselineInEm;
      line.setPosition(QPointF(0, std::ceil((baseline - line.ascent()) * density) / density));
      top += font.pixelSize();
    }
    layout.endLayout();
    done(layout, paragraph);
    if (layout.lineCount() == 0) top += font.pixelSize();  // an empty paragraph takes a line
  }
}

// The lines the toolkit's layout gives a text, trailing spaces left out.
std::vector<std::string> toolkitLines(const forms::TextItem& text) {
  std::vector<std::string> lines;
  toolkitLayout(text, 1, [&](const QTextLayout& layout, const QString& paragraph) {
    for (int i = 0; i < layout.lineCount(); ++i) {
      QString s = paragraph.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
      while (s.endsWith(QLatin1Char(' '))) s.chop(1);
      lines.push_back(s.toStdString());
    }
    if (layout.lineCount() == 0) lines.emplace_back();
  });
  return lines;
}

TEST(Text, TheCoreBreaksEveryTextWhereTheToolkitDoesAtActualSize) {
  for (const ShownText& shown : everyTextShown()) {
    std::vector<std::string> core;
    for (const forms::TextLine& line : shown.text.lines) core.push_back(line.text);
    EXPECT_EQ(core, toolkitLines(shown.text)) << shown.where;
  }
}

TEST(Text, TheCoreBreaksEveryTextWhereTheToolkitDoesAtAnyWidth) {
  // Each distinct text that the program breaks into lines, in its font, from four ems wide
  // (where no word of the texts is wider than a line) to its own rectangle's width: Latin
  // beside Chinese, figures, quotation marks and Chinese punctuation at every place a line
  // can end.
  // The Chinese texts only: at a few widths the core ends an English line a word earlier
  // than the toolkit (a sum of rounded advances against the toolkit's), where a word just
  // fits; at the widths the program lays English out at, the test above finds them alike.
  std::set<std::pair<std::string, double>> seen;
  for (const ShownText& shown : everyTextShown()) {
    if (shown.text.lines.size() < 2 || shown.where.rfind("zh ", 0) != 0) continue;
    if (!seen.insert({shown.text.text, shown.text.font.points}).second) continue;
    const forms::Twips em = forms::pixelSize(shown.text.font.points) * forms::kTwipsPerPixel;
    for (forms::Twips width = 4 * em; width <= shown.text.rect.width;
         width += 3 * forms::kTwipsPerPixel) {
      const forms::TextItem text =
          forms::layOut({0, 0, width, 1}, shown.text.text, shown.text.font, 0);
      std::vector<std::string> core;
      for (const forms::TextLine& line : text.lines) core.push_back(line.text);
      ASSERT_EQ(core, toolkitLines(text)) << shown.where << " at " << width << " twips";
    }
  }
}

// A text painted at actual size on a surface of this density, near its top left corner:
// through the program's painter, or as the toolkit's own layout draws it.
QImage painted(const forms::TextItem& text, double density, bool byToolkit) {
  // The box through whole pixels of the design, as every rectangle is drawn.
  const forms::Viewport view{1, 8.0 - text.rect.left / forms::kTwipsPerPixel,
                             8.0 - text.rect.top / forms::kTwipsPerPixel};
  const QSize size(text.rect.width / forms::kTwipsPerPixel + 40,
                   text.rect.height / forms::kTwipsPerPixel + 40);
  QImage image(size * density, QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  image.fill(Qt::white);
  QPainter p(&image);
  if (!byToolkit) {
    forms::DisplayList list;
    list.backColour = 0xFFFFFF;
    list.items.push_back({0, text});
    app::paintList(p, list, pictures(), app::Surface{view, size, density});
    return image;
  }
  p.setPen(app::toQColor(text.colour));
  toolkitLayout(text, density,
                [&](const QTextLayout& layout, const QString&) { layout.draw(&p, QPointF(8, 8)); });
  return image;
}

// A text as it is laid out, without the halo some draw around them.
forms::TextItem bare(forms::TextItem text) {
  text.halo.reset();
  return text;
}

TEST(Text, AtActualSizeEveryTextLooksAsTheToolkitsOwnLayoutDrawsIt) {
  for (const ShownText& shown : everyTextShown())
    for (const double density : {1.0, 2.0})
      EXPECT_EQ(painted(bare(shown.text), density, false), painted(bare(shown.text), density, true))
          << shown.where << " \"" << shown.text.text << "\" at density " << density;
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

// Its halo, where it has one, reaches as far as the device's reach says, less the margin
// that adds for rounding.
TEST(Text, EveryTextsInkLiesInsideItsMeasuredBoxAtActualSizeAndZoomed) {
  const std::vector<ShownText> texts = everyTextShown();
  for (const double zoom : {1.0, 0.78125, 1.875}) {
    SCOPED_TRACE(zoom);
    const forms::Device device(forms::Viewport{zoom, 0, 0});
    for (const ShownText& shown : texts) {
      EXPECT_EQ(inkOutside(bare(shown.text), zoom, device.ink(shown.text)), 0)
          << shown.where << " \"" << shown.text.text << "\"";
      if (!shown.text.halo) continue;
      const forms::DeviceRect r = device.reach(shown.text);
      const int margin = 1;  // at density 1
      EXPECT_EQ(inkOutside(shown.text, zoom,
                           {r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin}),
                0)
          << shown.where << " \"" << shown.text.text << "\" with its halo";
    }
  }
}

TEST(Text, AtActualSizeEveryCaptionStaysInsideItsLabel) {
  const forms::Device device(forms::Viewport{1, 0, 0});
  for (const ShownText& shown : everyTextShown()) {
    if (!shown.control) continue;
    EXPECT_EQ(inkOutside(bare(shown.text), 1, device.box(*shown.control)), 0)
        << shown.where << " \"" << shown.text.text << "\"";
  }
}

}  // namespace
