// The pictures as the program embeds them: each decodes in its format at its size, the
// transparent ones are cut out and the opaque ones are not, every hotspot lies on the
// part of a picture it stands for, the title's lettering in each language lies where it
// belongs, and the cursors point where their hot spots are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/jpeg_reader.h"
#include "app/picture_book.h"
#include "bench_fixture.h"
#include "render_support.h"
#include "scene/pictures.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;
using testing_support::Part;

QString qpath(const std::string& path) { return QString::fromStdString(path); }

QRect pixels(const forms::Rect& r) {
  constexpr int k = forms::kTwipsPerPixel;
  return {r.left / k, r.top / k, r.width / k, r.height / k};
}

struct Format {
  scene::Format format;
  QByteArray magic;
  QByteArray readerName;
};

const Format kFormats[] = {
    {scene::Format::Jpeg, QByteArray("\xFF\xD8\xFF", 3), "jpeg"},
    {scene::Format::Gif, "GIF89a", "gif"},
    {scene::Format::Png, QByteArray("\x89PNG\r\n\x1A\n", 8), "png"},
};

const Format& formatOf(scene::Format f) {
  for (const Format& entry : kFormats)
    if (entry.format == f) return entry;
  throw std::logic_error("unknown format");
}

TEST(Pictures, EachDecodesInItsFormatAtItsSize) {
  for (const scene::Picture& p : scene::pictures()) {
    SCOPED_TRACE(std::string(p.key));
    const QString path = qpath(scene::resourcePath(p));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not embedded";
    const Format& format = formatOf(p.format);
    EXPECT_TRUE(file.read(format.magic.size()) == format.magic) << "wrong signature";
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), format.readerName);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(p.width, p.height));
  }
}

TEST(Pictures, TransparentOnesAreCutOutAtTheCornersAndOpaqueOnesNowhere) {
  for (const scene::Picture& p : scene::pictures()) {
    SCOPED_TRACE(std::string(p.key));
    const QImage image = render_support::pictures().picture(p.key).toImage();
    ASSERT_FALSE(image.isNull());
    const int r = image.width() - 1, b = image.height() - 1;
    if (p.transparent) {
      for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
      continue;
    }
    int seeThrough = 0;
    for (int y = 0; y <= b; ++y)
      for (int x = 0; x <= r; ++x) seeThrough += qAlpha(image.pixel(x, y)) < 255;
    EXPECT_EQ(seeThrough, 0);
  }
}

// The title's pictures decoded on their own thread before its first paint are what the
// paint would have decoded itself: the same pixels, as much of them, marked with the scale
// they are drawn at (a picture drawn pixel for pixel relies on it).
TEST(Pictures, TheTitlesPicturesDecodedAheadAreThoseAPaintDecodes) {
  const forms::WindowLayout& title = scene::titleWindow();
  const QSize design(title.designWidth / forms::kTwipsPerPixel,
                     title.designHeight / forms::kTwipsPerPixel);
  struct Shown {
    std::string_view key;
    QSize part;
  };
  std::vector<Shown> shown{{title.background, design}};
  for (const forms::ControlRow& row : title.controls)
    if (!row.picture.empty()) shown.push_back({row.picture, {}});
  for (const int scale : scene::kScales) {
    app::PicturesAhead decoded(title, scale);
    app::PictureBook ahead(&decoded), painted;
    QString error;
    ASSERT_TRUE(ahead.load(&error) && painted.load(&error)) << error.toStdString();
    for (const Shown& s : shown) {
      SCOPED_TRACE(std::string(s.key) + " at scale " + std::to_string(scale));
      const QPixmap& first = ahead.picture(s.key, scale, s.part);
      const QPixmap& second = painted.picture(s.key, scale, s.part);
      ASSERT_FALSE(first.isNull());
      EXPECT_EQ(first.size(), second.size());
      EXPECT_EQ(first.devicePixelRatio(), scale);
      EXPECT_EQ(second.devicePixelRatio(), scale);
      EXPECT_TRUE(first.toImage() == second.toImage());
    }
  }
}

TEST(Pictures, ThePhotographReaderRefusesWhatItCannotRead) {
  QFile file(qpath(scene::resourcePath(scene::picture(scene::titleWindow().background))));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray photograph = file.readAll();
  const QSize whole = QImageReader(file.fileName()).size();
  EXPECT_FALSE(app::readJpeg(photograph, whole).isNull());
  EXPECT_TRUE(app::readJpeg(photograph, whole + QSize(1, 0)).isNull()) << "wider than it";
  EXPECT_TRUE(app::readJpeg(QByteArray("GIF89a not a photograph"), QSize(4, 4)).isNull());
  EXPECT_TRUE(app::readJpeg(QByteArray(), QSize(4, 4)).isNull());
}

// The tray is opaque: there a part is "drawn" where the red cloth does not show.
bool isCloth(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }

struct Lies {
  Part hotspot;
  Part picture;
  // The hotspot reaches past the picture's edge: only the part they share is judged.
  bool partly = false;
};

const Lies kLiesOver[] = {
    {PART(prismInTray), PART(tray)},
    {PART(gratingInTray), PART(tray)},
    {PART(lampSwitch), PART(lampTable)},
    {PART(slitKnob), PART(lampTable)},
    {PART(glow), PART(lampTable)},  // the glow on the lamp's window
    {PART(stage), PART(lampTable)},
    {PART(prismOnStage), PART(lampTable)},
    {PART(gratingOnStage), PART(lampTable)},
    {PART(screwA(0)), PART(lampTable)},  // screws a, b, c on the table
    {PART(screwB(0)), PART(lampTable)},
    {PART(screwC(0)), PART(lampTable)},
    {PART(upperVernier), PART(lampTable)},
    {PART(lowerVernier), PART(lampTable)},
    {PART(screwA(1)), PART(stagePlate)},  // screws a, b, c on the stage top view
    {PART(screwB(1)), PART(stagePlate)},
    {PART(screwC(1)), PART(stagePlate)},
    {PART(elevationScrew(2)), PART(telescopeView(1)), true},  // by the upper positions
    {PART(elevationScrew(2)), PART(telescopeView(2)), true},
    {PART(elevationScrew(2)), PART(telescopeView(3)), true},
    {PART(elevationScrew(1)), PART(telescopeView(17)), true},  // and by the lower ones
    {PART(elevationScrew(1)), PART(telescopeView(18)), true},
    {PART(elevationScrew(1)), PART(telescopeView(19)), true},
};

struct Coverage {
  int drawn = 0;
  int judged = 0;  // pixels of the hotspot the picture lies under
  int area = 0;    // the hotspot's pixels
};

// How much of a rectangle of the bench is covered by drawn pixels of a picture there.
Coverage coverage(const QRect& spot, const forms::Image& under) {
  const scene::Picture& picture = scene::picture(under.picture);
  const QImage image = render_support::pictures().picture(under.picture).toImage();
  const QRect at = pixels(under.bounds());
  Coverage c;
  c.area = spot.width() * spot.height();
  const QRect shared = spot.intersected(at);
  for (int y = shared.top(); y <= shared.bottom(); ++y)
    for (int x = shared.left(); x <= shared.right(); ++x) {
      // A stretched picture is sampled where the painter would take it from.
      const int px = (x - at.left()) * image.width() / at.width();
      const int py = (y - at.top()) * image.height() / at.height();
      const QRgb c2 = image.pixel(px, py);
      ++c.judged;
      c.drawn += picture.transparent ? qAlpha(c2) > 0 : !isCloth(c2);
    }
  return c;
}

TEST(Pictures, EveryHotspotLiesOnThePartItStandsFor) {
  Bench b;
  std::vector<std::pair<const forms::Control*, const forms::Control*>> pairs;
  for (const Lies& row : kLiesOver) pairs.push_back({&b[row.hotspot], &b[row.picture]});
  // The telescope's hotspot lies over the eyepiece of its own view, at every position;
  // at some positions it reaches a little past the picture's edge.
  for (int i = 1; i <= 19; ++i) pairs.push_back({&b.lab.telescopeHandle(i), &b.lab.telescopeView(i)});
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto [hotspot, picture] = pairs[i];
    const bool partly = i >= std::size(kLiesOver) || kLiesOver[i].partly;
    SCOPED_TRACE(hotspot->displayName() + " over " + picture->displayName());
    const QRect spot = pixels(hotspot->bounds());
    const Coverage c = coverage(spot, dynamic_cast<const forms::Image&>(*picture));
    ASSERT_GT(c.judged, 0) << "the picture does not reach the hotspot";
    if (!partly) {
      EXPECT_EQ(c.judged, c.area) << "the hotspot reaches off the picture";
    }
    EXPECT_GE(c.drawn * 10, c.judged * 3) << c.drawn << " of " << c.judged << " pixels drawn";
  }
}

TEST(Pictures, TheClothPatchesHideTheTrayElementsWhollyAndOnlyThem) {
  // Each patch covers its element's hotspot, and the prism's patch leaves the grating be.
  Bench b;
  const QRect prism = pixels(b.lab.prismInTray.bounds());
  const QRect grating = pixels(b.lab.gratingInTray.bounds());
  const QRect prismPatch = pixels(b.lab.prismCover.bounds());
  const QRect gratingPatch = pixels(b.lab.gratingCover.bounds());
  EXPECT_TRUE(prismPatch.contains(prism));
  EXPECT_TRUE(gratingPatch.contains(grating));
  EXPECT_FALSE(prismPatch.intersects(grating));
  const QImage cloth = render_support::pictures().picture("cloth").toImage();
  int red = 0;
  for (int y = 0; y < cloth.height(); ++y)
    for (int x = 0; x < cloth.width(); ++x) red += isCloth(cloth.pixel(x, y));
  EXPECT_EQ(red, cloth.width() * cloth.height()) << "the patch is red cloth throughout";
}

// ---- The title's lettering -----------------------------------------------------------

using scene::text::Language;
using scene::text::Texts;

// The lettering's gradient colours, not its grey shadow, its dark edge nor what it lies on.
bool isInk(QRgb c) {
  return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 60;
}
// The banner's strip and the invitation's plate.
bool isPale(QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235; }

// The smallest rectangle holding every pixel of `within` that is what `is` asks for.
QRect extent(const QImage& image, const QRect& within, bool (*is)(QRgb)) {
  QRect found;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (is(image.pixel(x, y))) found |= QRect(x, y, 1, 1);
  return found;
}

// Width over height of a text's outline in the banner's bold face.
double aspectOf(scene::text::Text text) {
  QFont font = QApplication::font();
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, QString::fromUtf8(text.data(), qsizetype(text.size())));
  return path.boundingRect().width() / path.boundingRect().height();
}

// Where the invitation's picture lies in the title window, in pixels.
const QPoint kLaboratoryAt(0, 0);
const QPoint kStartPlateAt = pixels(scene::startPlateArea()).topLeft();
// How far past a plate its soft shadow may reach.
constexpr int kShadowReach = 12;

struct Lettered {
  std::string_view picture;
  Language language;
  scene::text::Text Texts::*text;
  QPoint at;  // an invitation: where its picture lies in the title window
};

const Lettered kBanners[] = {
    {"banner", Language::Chinese, &Texts::experimentName, {}},
    {"banner_en", Language::English, &Texts::experimentName, {}},
};
const Lettered kInvitations[] = {
    {"laboratory", Language::Chinese, &Texts::clickToStart, kLaboratoryAt},
    {"start_en", Language::English, &Texts::clickToStart, kStartPlateAt},
};

// The lettering is its language's text, by its shape: the ink's width over its height is
// the text's own, so another language's text or another text would not pass.
void expectLetteredWith(const QRect& ink, const Lettered& row) {
  const double expected = aspectOf(scene::text::texts(row.language).*row.text);
  const double drawn = double(ink.width()) / ink.height();
  EXPECT_NEAR(drawn, expected, expected * 0.1) << "ink " << ink.width() << " x " << ink.height();
}

TEST(TitleLettering, EachBannerIsItsLanguagesNameFittedToTheStripReadableAtActualSize) {
  for (const Lettered& row : kBanners) {
    SCOPED_TRACE(std::string(row.picture));
    const QImage image = render_support::pictures().picture(row.picture).toImage();
    const QRect ink = extent(image, image.rect(), isInk);
    ASSERT_FALSE(ink.isEmpty()) << "nothing lettered";
    EXPECT_TRUE(image.rect().adjusted(4, 2, -4, -2).contains(ink)) << "the lettering is cut";
    EXPECT_GE(ink.width(), image.width() * 3 / 4) << "not fitted to the strip";
    EXPECT_GE(ink.height(), 18) << "too small to read";
    expectLetteredWith(ink, row);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
      EXPECT_TRUE(isPale(image.pixel(corner))) << "the strip is white";
  }
}

TEST(TitleLettering, EachInvitationIsLetteredOnItsPlateUnderTheBanner) {
  const QRect area = pixels(scene::startPlateArea());
  for (const Lettered& row : kInvitations) {
    SCOPED_TRACE(std::string(row.picture));
    const QImage image = render_support::pictures().picture(row.picture).toImage();
    const QRect plate = extent(image, area.translated(-row.at), isPale);
    ASSERT_FALSE(plate.isEmpty()) << "no plate";
    const QRect ink = extent(image, plate, isInk);
    ASSERT_FALSE(ink.isEmpty()) << "nothing lettered";
    EXPECT_TRUE(plate.adjusted(4, 4, -4, -4).contains(ink)) << "the lettering leaves the plate";
    EXPECT_GE(ink.height(), 18) << "too small to read";
    expectLetteredWith(ink, row);
    // Centred under the banner.
    const auto controls = scene::titleWindow().controls;
    const auto banner = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
      return c.picture == "banner";
    });
    ASSERT_NE(banner, controls.end());
    EXPECT_NEAR(plate.translated(row.at).center().x(), pixels(banner->rect).center().x(), 1);
  }
}

TEST(TitleLettering, TheEnglishPlateHidesTheChinesePlateAndItsShadowSeamlessly) {
  const QImage laboratory = render_support::pictures().picture("laboratory").toImage();
  const QImage english = render_support::pictures().picture("start_en").toImage();
  const QRect area = pixels(scene::startPlateArea());
  ASSERT_EQ(english.size(), area.size());
  // Both plates, and the shadows they cast, lie inside the English picture's area.
  const QRect within = area.adjusted(kShadowReach, kShadowReach, -kShadowReach, -kShadowReach);
  const QRect chinese = extent(laboratory, area, isPale);
  EXPECT_TRUE(within.contains(chinese)) << "the Chinese plate or its shadow shows beside";
  const QRect plate = extent(english, english.rect(), isPale).translated(area.topLeft());
  EXPECT_TRUE(within.contains(plate)) << "the English plate's shadow is cut";
  EXPECT_TRUE(plate.contains(chinese)) << "the English plate is smaller than the Chinese one";
  // Round its edge the English picture is the photo the laboratory shows there: nothing of
  // either plate reaches it, and it lies exactly where it was cut from.
  long difference = 0;
  int count = 0;
  for (int y = 0; y < english.height(); ++y)
    for (int x = 0; x < english.width(); ++x) {
      if (y > 1 && y < english.height() - 2 && x > 1 && x < english.width() - 2) continue;
      const QRgb a = english.pixel(x, y);
      const QRgb b = laboratory.pixel(area.topLeft() + QPoint(x, y));
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
      count += 3;
    }
  // Two compressions of one photo differ by about one and a half levels on average; the
  // same photo two pixels off, by more than two and a half.
  EXPECT_LT(double(difference) / count, 2.0);
}

TEST(Pictures, CursorsAre32By32WithAlphaAndTouchWithTheirHotSpot) {
  for (const scene::CursorPicture& c : scene::cursors()) {
    SCOPED_TRACE(std::string(c.key));
    const QImage image(qpath(scene::resourcePath(c)));
    ASSERT_EQ(image.size(), QSize(scene::kCursorSize, scene::kCursorSize));
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a cursor is cut out, not a square";
    int touching = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(c.hotX + dx, c.hotY + dy);
        if (image.rect().contains(p)) touching += qAlpha(image.pixel(p)) > 128;
      }
    EXPECT_GT(touching, 0) << "nothing drawn at the hot spot (" << c.hotX << ", " << c.hotY
                           << ")";
  }
}

}  // namespace
