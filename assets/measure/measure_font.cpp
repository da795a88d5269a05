// spectrolab-measure-font FONT OUT.cpp
//
// Measures the bundled face the way the desktop's toolkit lays it out, at every whole pixel
// size a text can take at actual size: the advance of every character the face holds, in
// 64ths of a pixel, and how far its outline reaches past that advance (the toolkit counts
// it when it fills a line); how far any glyph's ink reaches above and below the baseline
// and beyond its origin and its advance, upright and bold, as drawn. Writes them as a
// table that the core compiles in (forms/text.h), so that the core lays text out without
// a toolkit.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSmallest = 6, kLargest = 32;  // pixel sizes at actual size

int units(double pixels) { return int(std::lround(pixels * 64)); }
int unitsOut(double pixels) { return int(std::ceil(std::max(0.0, pixels) * 64 - 1e-6)); }

QString str(char32_t c) { return QString::fromUcs4(&c, 1); }

// How far ink reaches, in 64ths of a pixel: above and below the baseline, left of a glyph's
// origin and right of its advance.
struct Ink {
  int above = 0, below = 0, left = 0, right = 0;
};

// The pixels a character's glyph inks when drawn as the desktop draws it, from its origin
// on the baseline.
QRect inkOf(const QFont& font, const QString& c) {
  const int em = font.pixelSize();
  QImage image(4 * em, 4 * em, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(em, 2 * em), c);
  }
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x - em, y - 2 * em, 1, 1);
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spectrolab-measure-font FONT OUT.cpp\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString file = QString::fromLocal8Bit(argv[1]);
  const int id = QFontDatabase::addApplicationFont(file);
  const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
  const QRawFont raw(file, 64);
  if (id < 0 || family.isEmpty() || !raw.isValid()) {
    std::fprintf(stderr, "spectrolab-measure-font: cannot load %s\n", argv[1]);
    return 1;
  }
  std::vector<char32_t> characters;
  for (char32_t c = 0x20; c < 0x30000; ++c)
    if ((c < 0xD800 || c > 0xDFFF) && raw.supportsCharacter(c)) characters.push_back(c);

  // The ascent the toolkit places a line's baseline by, as the face's own ascender over its
  // em, which gives it at any size.
  const QRawFont design(file, raw.unitsPerEm());
  const int ascender = int(std::lround(design.ascent())), unitsPerEm = int(raw.unitsPerEm());

  QString out;
  QTextStream s(&out);
  s << "// Generated at build time by spectrolab-measure-font from the bundled face: do not\n"
       "// edit. What each number means: forms/text.h.\n"
       "#include \"forms/text.h\"\n\nnamespace forms {\n\nnamespace {\n\n"
       "constexpr char32_t kCharacters[] = {";
  for (std::size_t i = 0; i < characters.size(); ++i)
    s << (i % 12 ? " " : "\n    ") << "0x" << Qt::hex << unsigned(characters[i]) << Qt::dec << ",";
  s << "\n};\n\n";
  const auto upright = [&](int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return QFontMetricsF(font);
  };
  QStringList sizes;
  for (int pixels = kSmallest; pixels <= kLargest; ++pixels) {
    s << "constexpr int kAdvances" << pixels << "[] = {";
    QString overhangs;
    for (const bool bold : {false, true}) {
      QFont font(family);
      font.setPixelSize(pixels);
      font.setBold(bold);
      const QFontMetricsF metrics(font);
      if (units(metrics.ascent()) !=
          int(std::lround(double(ascender) * pixels * 64 / unitsPerEm))) {
        std::fprintf(stderr, "spectrolab-measure-font: the ascent at %d px is not the face's\n",
                     pixels);
        return 1;
      }
      Ink ink;
      for (std::size_t i = 0; i < characters.size(); ++i) {
        const QString c = str(characters[i]);
        const double advance = metrics.horizontalAdvance(c);
        if (!bold) {
          s << (i % 12 ? " " : "\n    ") << units(advance) << ",";
          overhangs += QStringLiteral("%1%2,").arg(i % 12 ? " " : "\n    ")
                           .arg(c.size() == 1 ? unitsOut(-metrics.rightBearing(c[0])) : 0);
        } else if (units(advance) != units(upright(pixels).horizontalAdvance(c))) {
          // One table of advances serves both weights.
          std::fprintf(stderr, "spectrolab-measure-font: bold U+%04X is wider at %d px\n",
                       unsigned(characters[i]), pixels);
          return 1;
        }
        const QRect box = inkOf(font, c);
        if (box.isEmpty()) continue;
        ink.above = std::max(ink.above, unitsOut(-box.top()));
        ink.below = std::max(ink.below, unitsOut(box.bottom() + 1));
        ink.left = std::max(ink.left, unitsOut(-box.left()));
        ink.right = std::max(ink.right, unitsOut(box.right() + 1 - advance));
      }
      if (!bold) s << "\n};\nconstexpr int kOverhangs" << pixels << "[] = {" << overhangs << "\n};\n";
      sizes << QStringLiteral("    {%1, %2, {%3, %4, %5, %6}, kAdvances%1, kOverhangs%1},")
                   .arg(pixels)
                   .arg(bold ? "true" : "false")
                   .arg(ink.above)
                   .arg(ink.below)
                   .arg(ink.left)
                   .arg(ink.right);
    }
  }
  s << "\nconstexpr FaceSize kSizes[] = {\n"
    << sizes.join('\n') << "\n};\n\n}  // namespace\n\n"
    << "const FontMeasure& bundledFont() {\n"
       "  static const FontMeasure measure{kCharacters, kSizes, "
    << ascender << ", " << unitsPerEm
    << "};\n"
       "  return measure;\n}\n\n}  // namespace forms\n";
  s.flush();

  QFile target(QString::fromLocal8Bit(argv[2]));
  // Unchanged text is not written again, so that nothing is rebuilt for it.
  if (target.open(QIODevice::ReadOnly) && target.readAll() == out.toUtf8()) return 0;
  target.close();
  if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(out.toUtf8()) < 0) {
    std::fprintf(stderr, "spectrolab-measure-font: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
