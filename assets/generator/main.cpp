// spectrolab-artgen OUTDIR [FONT]
//
// Draws every picture and cursor the program shows into OUTDIR, at the sizes and in the
// formats the picture list gives, and writes OUTDIR/pictures.qrc naming them all. FONT is
// a font file with the title's characters; by default the Song face shipped beside the
// generator, else the system's Noto Serif CJK.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "art.h"
#include "scene/pictures.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using artgen::Fonts;

using Drawing = void (*)(QImage&, const Fonts&);

struct Entry {
  std::string_view key;
  Drawing draw;
};

constexpr Entry kDrawings[] = {
    {"bench", artgen::drawBench},         {"tray", artgen::drawTray},
    {"cloth", artgen::drawCloth},         {"lamp_table", artgen::drawLampTable},
    {"stage", artgen::drawStage},         {"prism", artgen::drawPrism},
    {"grating", artgen::drawGrating},     {"glow", artgen::drawGlow},
    {"telescope_arm", artgen::drawTelescopeArm}, {"fine_screw", artgen::drawFineScrew},
};

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Draws one picture of the list, or returns false for a key nobody draws.
bool draw(const scene::Picture& picture, QImage& image, const Fonts& fonts) {
  for (const artgen::TitleLettering& lettering : artgen::kTitleLettering) {
    if (lettering.banner == picture.key) {
      artgen::drawBanner(image, fonts, scene::text::texts(lettering.language).experimentName);
      return true;
    }
    if (lettering.invitation == picture.key) {
      artgen::drawInvitation(image, fonts, lettering);
      return true;
    }
  }
  for (const Entry& e : kDrawings)
    if (e.key == picture.key) {
      e.draw(image, fonts);
      return true;
    }
  for (const scene::TelescopeView& view : scene::telescopeViews())
    if (scene::telescopeKey(view.position) == picture.key) {
      artgen::drawTelescope(image, view);
      return true;
    }
  return false;
}

void drawCursor(forms::Cursor cursor, QImage& image) {
  switch (cursor) {
    case forms::Cursor::PointingHand:
      artgen::drawPointingHand(image);
      break;
    case forms::Cursor::PinchingHand:
      artgen::drawPinchingHand(image);
      break;
    case forms::Cursor::Eye:
      artgen::drawEye(image);
      break;
    case forms::Cursor::Arrow:
      break;
  }
}

// The bench control that shows a picture, if any.
const forms::ControlRow* benchImageShowing(std::string_view key) {
  for (const forms::ControlRow& c : scene::benchWindow().controls)
    if (c.kind == forms::Kind::Image && c.picture == key) return &c;
  return nullptr;
}

// What the bench shows behind a picture where it lies: the bench texture and, in stacking
// order, the apparatus that never leaves the bench (the tray, the table, the stage): the
// images behind it that are visible from the start, other telescope views excepted since
// only one is ever shown. `shown` holds every picture already drawn as the bench shows it.
QImage backdropOf(const forms::ControlRow& control, const QHash<QString, QImage>& shown) {
  constexpr int k = forms::kTwipsPerPixel;
  const QPoint at(control.rect.left / k, control.rect.top / k);
  const QImage& bench = shown[qstr(scene::benchWindow().background)];
  const double scale = bench.devicePixelRatio();
  QImage backdrop = bench.copy(
      QRect(at * scale, QSize(control.rect.width / k, control.rect.height / k) * scale));
  backdrop.setDevicePixelRatio(scale);
  QPainter p(&backdrop);
  const auto controls = scene::benchWindow().controls;
  const auto self = std::find_if(controls.begin(), controls.end(),
                                 [&](const forms::ControlRow& c) { return &c == &control; });
  for (auto behind = controls.rbegin(); behind.base() != self + 1; ++behind) {
    const forms::ControlRow& c = *behind;
    if (c.kind != forms::Kind::Image || !c.visible || c.stretch || c.name == control.name)
      continue;
    const auto it = shown.constFind(qstr(c.picture));
    if (it != shown.constEnd()) p.drawImage(QPoint(c.rect.left / k, c.rect.top / k) - at, *it);
  }
  return backdrop;
}

// The first font file that loads and has every character the pictures letter, in every
// language.
std::optional<QString> songFamily(const QStringList& candidates) {
  QString title;
  for (const artgen::TitleLettering& lettering : artgen::kTitleLettering) {
    const scene::text::Texts& texts = scene::text::texts(lettering.language);
    title += qstr(texts.experimentName) + qstr(texts.clickToStart);
  }
  for (const QString& file : candidates) {
    if (file.isEmpty() || !QFile::exists(file)) continue;
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QString family = families.value(0);
    for (const QString& f : families)
      if (f.endsWith(" SC")) family = f;  // the Simplified Chinese face of a collection
    // Ask the file itself: the family may also be installed system-wide.
    const QRawFont raw(file, 20);
    bool complete = !family.isEmpty() && raw.isValid();
    for (const char32_t c : title.toUcs4()) complete = complete && raw.supportsCharacter(c);
    if (complete) return family;
    QFontDatabase::removeApplicationFont(id);  // so that it cannot shadow the next one
    std::fprintf(stderr, "spectrolab-artgen: %s lacks some of the title's characters\n",
                 qPrintable(file));
  }
  return std::nullopt;
}

// Draws every picture and cursor at one scale into the folder, adding the files' names
// to `written`; what cannot be drawn or written is reported through `fail`.
template <class Fail>
void drawAll(int scale, const Fonts& fonts, const QString& outDir, QStringList& written,
             Fail fail) {
  QHash<QString, QImage> shown;  // every picture drawn so far, as the bench shows it
  for (const scene::Picture& picture : scene::pictures()) {
    QImage image(picture.width * scale, picture.height * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(picture.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    if (!draw(picture, image, fonts)) {
      fail("nothing draws the picture " + qstr(picture.key));
      continue;
    }
    // A picture the bench turns keeps its alpha: a PNG is never flattened.
    if (picture.transparent && picture.format != scene::Format::Png) {
      const forms::ControlRow* control = benchImageShowing(picture.key);
      QImage backdrop(image.size(), QImage::Format_RGB32);
      backdrop.setDevicePixelRatio(scale);
      backdrop.fill(artgen::kBenchPaper);
      if (control) backdrop = backdropOf(*control, shown);
      image = artgen::flattenOnto(image, backdrop);
    }
    shown.insert(qstr(picture.key), image);
    const QString name = QString::fromStdString(scene::fileName(picture, scale));
    const QString path = outDir + '/' + name;
    switch (picture.format) {
      case scene::Format::Jpeg:
        if (!image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 90))
          fail("cannot write " + path);
        break;
      case scene::Format::Gif:
        if (const QString error = artgen::writeGif(image, picture.transparent, path);
            !error.isEmpty())
          fail(error);
        break;
      case scene::Format::Png:
        if (!image.save(path, "PNG")) fail("cannot write " + path);
        break;
    }
    written << name;
  }

  for (const scene::CursorPicture& cursor : scene::cursors()) {
    const int side = scene::kCursorSize * scale;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    drawCursor(cursor.cursor, image);
    const QString name = QString::fromStdString(scene::fileName(cursor, scale));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(outDir + '/' + name, "PNG"))
      fail("cannot write " + name);
    written << name;
  }
}

QString shippedFont() {
  const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
  return QString::fromStdString((here.parent_path() / "fonts" / "song.otf").string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: spectrolab-artgen OUTDIR [FONT]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "spectrolab-artgen: cannot create %s\n", argv[1]);
    return 1;
  }
  QStringList fontFiles{argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString(), shippedFont(),
                        "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"};
  for (QString& file : fontFiles)
    if (!file.isEmpty()) file = QFileInfo(file).absoluteFilePath();
  fontFiles.removeDuplicates();
  const std::optional<QString> song = songFamily(fontFiles);
  if (!song) {
    std::fprintf(stderr, "spectrolab-artgen: no font with the title's characters\n");
    return 1;
  }
  const Fonts fonts{*song};

  QStringList written;
  int failures = 0;
  auto fail = [&failures](const QString& message) {
    std::fprintf(stderr, "spectrolab-artgen: %s\n", qPrintable(message));
    ++failures;
  };

  for (const int scale : scene::kScales) drawAll(scale, fonts, outDir, written, fail);

  QFile qrc(outDir + "/pictures.qrc");
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    fail("cannot write " + qrc.fileName());
  } else {
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const QString& name : written) out << "  <file>" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
  }
  return failures == 0 ? 0 : 1;
}
