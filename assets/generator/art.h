// The picture generator's shared pieces: where things lie (read from the scene tables),
// the drawing helpers every picture uses, one drawing function a picture, and the
// writers. Everything is drawn in code; nothing is loaded but a font.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <string_view>

#include "forms/layout.h"
#include "scene/parts.h"
#include "scene/pictures.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace artgen {

// The bench paper's base colour. The bench texture is drawn around it, and the soft
// edges of every transparent GIF are blended against it before the alpha is cut, so
// that no picture wears a light or dark fringe where it lies on the bench.
inline constexpr QRgb kBenchPaper = qRgb(0xD4, 0xE4, 0xF2);

// Where the light comes from in every picture: the upper left, a little more from above.
// A unit vector pointing towards the light; shadows fall the other way.
inline const QPointF kLight(-0.6, -0.8);
// How far a shadow falls from what casts it, for a part resting `height` pixels above
// what it lies on.
inline QPointF shadowOffset(double height) { return -kLight * height; }

// A small fixed-seed generator (splitmix64): the same bytes on every run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1] on a grid of `cell` pixels; `seed` picks the field.
double valueNoise(double x, double y, double cell, std::uint32_t seed);

// ---- Scale ---------------------------------------------------------------------------

// Every picture is drawn at actual size and at twice that, from the same geometry. A
// painter on a picture works in actual-size pixels whatever its scale; code that touches
// pixels one by one asks for the scale.
inline double scaleOf(const QImage& image) { return image.devicePixelRatio(); }
// The picture's area in actual-size pixels.
inline QRectF area(const QImage& image) { return QRectF(QPointF(0, 0), image.deviceIndependentSize()); }

// ---- Where things lie ----------------------------------------------------------------

// A control of the bench window by name and index; throws if the table lacks it.
const forms::ControlRow& benchControl(std::string_view name, int index = forms::kNoIndex);
// A bench rectangle (twips) in the pixel coordinates of a picture lying at `picture`.
QRectF toPicture(const forms::Rect& rect, const forms::Rect& picture);
QRectF controlInPicture(std::string_view name, int index, const forms::Rect& picture);
// The centre of the stage (the middle of its hotspot) in a picture's pixels.
QPointF stageCentreIn(const forms::Rect& picture);
// How far from the stage centre the collimator's and the telescope's objectives end, in
// pixels: just clear of the levelling screws on the table view.
double objectiveReach();

// ---- Drawing helpers -----------------------------------------------------------------

// A painter with antialiasing on, for every picture.
void prepare(QPainter& painter);
// A polished metal cylinder seen from above, its axis from `from` to `to`.
void metalCylinder(QPainter& painter, QPointF from, QPointF to, double width, QColor base);
// The outline of such a cylinder, for its shadow.
QPainterPath cylinderOutline(QPointF from, QPointF to, double width);
// A cylinder with a knurled grip seen from the side (ridges across the axis).
void knurledBarrel(QPainter& painter, QPointF from, QPointF to, double width, QColor base);
// A round screw head with a knurled rim seen from straight above.
void knurledKnob(QPainter& painter, QPointF centre, double radius, QColor base, int ridges = 22);
// A blurred shadow of `shape`, moved by `offset`.
void softShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, double blur,
                double opacity);
// The woven red cloth of the tray, `trayPixels` tray pixels a picture pixel (1 for
// the tray itself), `size` actual-size pixels drawn at `scale`.
QImage redCloth(QSizeF size, QPointF trayPixels = {1, 1}, double scale = 1);
// A glass triangle with bevelled faces and a ground base on its left side.
void glassPrism(QPainter& painter, const QPolygonF& triangle);
// A grating in a round holder, centred at `centre`, holder radius `radius`.
void gratingHolder(QPainter& painter, QPointF centre, double radius);

// ---- The pictures --------------------------------------------------------------------

struct Fonts {
  QString song;  // a family with every character of the title
};

// Bold lettering in the banner's style, fitted and centred in a rectangle: a gradient from
// red through orange and green to blue, a thin dark edge and a soft shadow.
void letter(QPainter& painter, const QRectF& rect, std::string_view utf8, const Fonts& fonts);

void drawBench(QImage& image, const Fonts& fonts);
// The title's lettered pictures, drawn once a language from its texts: the banner with the
// experiment's name, and the picture that carries the invitation to start, a pale plate
// under the banner lettered like it over the laboratory photo. The Chinese one is the whole
// photo, the title window's background; another language's is the part of the photo its
// wider plate covers, shown over the Chinese plate.
struct TitleLettering {
  scene::text::Language language;
  std::string_view banner;
  std::string_view invitation;
  forms::Twips left;  // where the invitation's picture lies in the title window
  forms::Twips top;
  double plateWidth;  // pixels
};
inline constexpr TitleLettering kTitleLettering[] = {
    {scene::text::Language::Chinese, "banner", "laboratory", 0, 0, 210},
    {scene::text::Language::English, "banner_en", "start_en", scene::startPlateArea().left,
     scene::startPlateArea().top, 300},
};
void drawBanner(QImage& image, const Fonts& fonts, std::string_view name);
void drawInvitation(QImage& image, const Fonts& fonts, const TitleLettering& lettering);
void drawTray(QImage& image, const Fonts& fonts);
void drawCloth(QImage& image, const Fonts& fonts);
void drawLampTable(QImage& image, const Fonts& fonts);
void drawStage(QImage& image, const Fonts& fonts);
void drawPrism(QImage& image, const Fonts& fonts);
void drawGrating(QImage& image, const Fonts& fonts);
void drawGlow(QImage& image, const Fonts& fonts);
void drawTelescope(QImage& image, const scene::TelescopeView& view, bool castShadow = true);
// Free measurement's telescope: the straight-through view's arm once, with no shadow (the
// bench turns it to any angle, and a shadow would turn with it), and its fine-adjust screw.
void drawTelescopeArm(QImage& image, const Fonts& fonts);
void drawFineScrew(QImage& image, const Fonts& fonts);

void drawPointingHand(QImage& image);
void drawPinchingHand(QImage& image);
void drawEye(QImage& image);

// ---- Writers -------------------------------------------------------------------------

// What a transparent picture looks like where it lies: mixed with `backdrop` (what the
// bench shows behind it, the same size), each pixel kept whole or left out, since a GIF
// can do no better. Faint pixels (a shadow's outer rim) are left out.
QImage flattenOnto(const QImage& picture, const QImage& backdrop);
// Quantises to at most 255 colours and writes a GIF. In a transparent picture pixels
// with less than half alpha become the transparent colour, the last palette entry.
// Returns an empty string or what went wrong.
QString writeGif(const QImage& image, bool transparent, const QString& path);

}  // namespace artgen
