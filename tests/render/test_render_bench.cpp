// The bench as painted: the field of view's geometry in pixels, pictures at natural
// size or stretched, and every character the student can read present in its font.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

#include "bench_fixture.h"
#include "render_support.h"
#include "texts_shown.h"
#include "optics/verniers.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using namespace render_support;
using testing_support::Bench;

bool isRed(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }

TEST(RenderBench, TheFieldOfViewStandsAtItsPixelPlaces) {
  Bench b;
  const QImage image = paint(b.window);
  struct Probe {
    const char* what;
    int x, y;
    unsigned rgb;
  };
  const Probe probes[] = {
      {"field, left of the hair", 800, 380, kFieldGrey},
      {"field, near its bottom edge", 836, 494, kFieldGrey},
      {"vertical hair", 836, 380, kBlack},
      {"vertical hair, second pixel", 837, 380, kBlack},
      {"beside the vertical hair", 839, 380, kFieldGrey},
      {"upper hair", 800, 360, kBlack},
      {"lower hair", 800, 403, kBlack},
      {"illuminated window", 822, 448, kGreen},
      {"window's outline", 816, 470, kBlack},
      {"small cross, horizontal", 830, 456, kBlack},
      {"small cross, vertical", 837, 450, kBlack},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(rgbAt(image, p.x, p.y), p.rgb) << p.what << " at " << p.x << "," << p.y;
}

TEST(RenderBench, ACircleInAWideRectangleIsRoundAndCentred) {
  Bench b;
  const QImage image = paint(b.window);
  // The rectangle spans x 720..952 and y 336..496; the circle its 161-pixel height.
  EXPECT_NE(rgbAt(image, 745, 416), kFieldGrey);  // in the rectangle, outside the circle
  EXPECT_NE(rgbAt(image, 927, 416), kFieldGrey);
  EXPECT_EQ(rgbAt(image, 760, 416), kFieldGrey);  // just inside the left edge
  EXPECT_EQ(rgbAt(image, 912, 416), kFieldGrey);  // just inside the right edge
  EXPECT_EQ(rgbAt(image, 820, 340), kFieldGrey);  // just inside the top
}

TEST(RenderBench, AStretchedPictureFillsItsRectangleExactly) {
  Bench b;
  b.lab.gratingCover.Visible = true;  // the cloth, 300 x 300 pixels, stretched to 224 x 200
  const QImage image = paint(b.window);
  EXPECT_TRUE(isRed(image.pixel(225, 57)));
  EXPECT_TRUE(isRed(image.pixel(447, 255)));
  EXPECT_FALSE(isRed(image.pixel(449, 150)));  // beyond its right edge
  EXPECT_FALSE(isRed(image.pixel(300, 257)));  // below it
}

TEST(RenderBench, TheBackgroundIsNeverStretchedAndContinuesMirroredIntoTheMargins) {
  Bench b;
  const QImage image = paint(b.window, {1400, 900});
  const QImage bench = render_support::pictures().picture("bench").toImage();
  EXPECT_EQ(rgbAt(image, 1023, 767), bench.pixel(1023, 767) & 0xFFFFFF);
  // Beyond the picture's right and bottom edges, its mirror image: no seam, no flat grey.
  struct Case {
    int x, y, fromX, fromY;
  };
  for (const Case& c : {Case{1100, 850, 2047 - 1100, 1535 - 850}, Case{1300, 20, 2047 - 1300, 20},
                        Case{30, 800, 30, 1535 - 800}, Case{1024, 767, 1023, 767}})
    EXPECT_EQ(rgbAt(image, c.x, c.y), bench.pixel(c.fromX, c.fromY) & 0xFFFFFF)
        << c.x << "," << c.y;
}

TEST(RenderBench, EveryCharacterTheStudentReadsIsInTheFontThatDrawsIt) {
  // Every text the windows draw, in its font, and the message boxes' in the windows'.
  std::vector<std::pair<forms::Font, std::string>> texts;
  for (const render_support::ShownText& shown : render_support::everyTextShown())
    texts.emplace_back(shown.text.font, shown.text.text);
  for (const scene::text::Language language : scene::text::kLanguages) {
    const scene::text::Texts& t = scene::text::texts(language);
    for (std::string_view s : {t.warning, t.hint, t.prismAlreadyOn, t.gratingAlreadyOn,
                               t.putAnElementOn, t.levelFirst, t.checkThePrism, t.ok,
                               t.errorTitle})
      texts.emplace_back(forms::Font{}, s);
  }
  const forms::Font windowFont = scene::benchWindow().font;
  for (const auto& [font, text] : texts) {
    const QFont qfont = app::toQFont(font.family.empty() ? windowFont : font);
    EXPECT_EQ(QFontInfo(qfont).family(), "Spectrolab Song") << "drawn in another face";
    const QRawFont raw = QRawFont::fromFont(qfont);
    for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4()) {
      if (c == U'\r' || c == U'\n') continue;
      EXPECT_TRUE(raw.supportsCharacter(c))
          << "U+" << std::hex << unsigned(c) << " of \"" << text << "\"";
    }
  }
}

}  // namespace
