// The magnified vernier window: a strip of the divided circle and the vernier against it,
// set to the window's reading, under a lens in a rounded frame.
#include <algorithm>
#include <cstdint>

#include "bench/drawing.h"
#include "bench/lab_bench.h"
#include "bench/views.h"
#include "optics/verniers.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace bench {

namespace {

using namespace drawing;

// The lens shows a main division 10 pixels wide: a minute is 5 twips, and every main line
// falls on a whole pixel.
constexpr Twips kTwipsPerMinute = pixels(10) / optics::kMainDivision;
// Where the main line at or before the vernier's zero stands, from the glass's left edge,
// and how many main divisions the glass shows either side of it.
constexpr Twips kZeroLine = pixels(12);
constexpr int kDivisionsBefore = 1;
constexpr int kDivisionsAfter = 32;

// The frame, with a wide left side for the window's name, and what it holds.
constexpr Twips kCorner = pixels(9);
constexpr Twips kNameSide = pixels(20);
constexpr Twips kRim = pixels(5);
constexpr Twips kLip = pixels(1);
// Down the glass: the main scale's figures, its lines down to the edge of the divided
// circle, the gap, the vernier's lines and its figures.
constexpr Twips kMainFigures = pixels(1);
constexpr Twips kCircleEdge = pixels(25);
constexpr Twips kGap = pixels(2);
constexpr Twips kLongLine = pixels(12);
constexpr Twips kShortLine = pixels(7);
constexpr Twips kVernierFigures = kCircleEdge + kGap + kLongLine;
constexpr double kFigurePoints = 7;
constexpr double kNamePoints = 9;

// Black anodised frame; the divided circle's silver and the vernier plate's, a shade
// darker, its top edge catching the light; the lines' and figures' black.
constexpr Colour kRimLit = rgb(0xA4, 0xAA, 0xB3);
constexpr Colour kRimShaded = rgb(0x17, 0x19, 0x1D);
constexpr Colour kFrameLit = rgb(0x5E, 0x64, 0x6D);
constexpr Colour kFrameShaded = rgb(0x22, 0x25, 0x2A);
constexpr Colour kNamePaint = rgb(0xE8, 0xEA, 0xEC);
constexpr Colour kCircleTop = rgb(0xF1, 0xF3, 0xF5);
constexpr Colour kCircleBottom = rgb(0xB9, 0xBF, 0xC6);
constexpr Colour kPlateTop = rgb(0xDC, 0xDF, 0xE3);
constexpr Colour kPlateBottom = rgb(0xA2, 0xA9, 0xB1);
constexpr Colour kGapShade = rgb(0x3B, 0x40, 0x47);
constexpr Colour kGroove = rgb(0x1F, 0x23, 0x28);
constexpr Colour kPlateEdge = rgb(0xFA, 0xFB, 0xFC);
constexpr Colour kLipShade = rgb(0x4A, 0x50, 0x58);

// Brushing: fine streaks along the scale, a little lighter or darker than the metal,
// from a fixed sequence so that every drawing is the same.
void brush(std::vector<Item>& out, Rect plate, Colour top, Colour bottom, std::uint32_t seed) {
  constexpr int kStreaks = 24;
  const int rows = plate.height / pixels(1);
  for (int i = 0; i < kStreaks; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const int row = int(seed >> 8 & 0xFFFF) % rows;
    const double from = double(seed >> 4 & 0xFF) / 0x100 * 0.8;
    const double length = 0.15 + double(seed >> 16 & 0xFF) / 0x100 * 0.35;
    const bool lighter = (seed >> 24 & 1) != 0;
    const Colour metal = mix(top, bottom, double(row) / rows);
    const Colour streak =
        mix(metal, lighter ? rgb(255, 255, 255) : rgb(0, 0, 0), lighter ? 0.35 : 0.05);
    const float y = float(plate.top + pixels(row));
    line(out, float(plate.left + plate.width * from), y,
         float(plate.left + plate.width * std::min(1.0, from + length)), y, streak);
  }
}

// One line, a pixel wide, from top to bottom: engraved and filled with black as a divided
// circle's lines are. It stands where its minute falls, between pixels as often as not, so
// that the line in line with a main line is the one as sharp as they are.
void engrave(std::vector<Item>& out, Twips x, Twips top, Twips bottom) {
  out.push_back(fill({x, top, pixels(1), bottom - top}, kGroove));
}

// A figure centred on an engraved line, filled with black like the lines, where it fits
// on the glass.
void figure(std::vector<Item>& out, const forms::Font& family, const Rect& glass, Twips centre,
            Twips top, int value) {
  const std::string digits = scene::text::scaleFigure(value);
  const Twips width = forms::advance(digits, {family.family, kFigurePoints});
  const Twips left = centre - width / 2;
  if (left < glass.left + pixels(1) || left + width > glass.left + glass.width - pixels(1)) return;
  out.push_back(textItem({left, top, width + pixels(4), pixels(pixelSize(kFigurePoints) + 5)},
                         digits, family, kFigurePoints, kGroove));
}

}  // namespace

void Magnifier::draw(std::vector<Item>& out) const {
  const auto look = bench_.lookingInto();
  if (!look) return;
  const forms::Font& family = bench_.window.layout().font;

  // The lens's frame on the bench, and the window's name on its wide side.
  const Rect area = scene::magnifierArea();
  const Rect frame = standing(area);
  shadow(out, frame, kCorner);
  roundedRect(out, frame, kCorner, kRimLit, kRimShaded);
  roundedRect(out, inset(frame, pixels(1), pixels(1), pixels(1), pixels(1)), kCorner - pixels(1),
              kFrameLit, kFrameShaded);
  const std::string_view name = look->window == VernierWindow::Upper ? scene::text::current().upperVernier
                                                                     : scene::text::current().lowerVernier;
  // One character a line down the wide side, a pixel to spare.
  const Twips nameWidth = forms::widestCharacter(name, {family.family, kNamePoints}) + pixels(1);
  out.push_back(textItem({frame.left + (kNameSide - nameWidth) / 2 + pixels(1),
                          frame.top + pixels(8), nameWidth, frame.height - pixels(10)},
                         name, family, kNamePoints, kNamePaint));

  // The metal under the glass: the divided circle's edge above, the vernier plate below.
  const Rect glass = inset(frame, kNameSide, kRim, kRim, kRim);
  const Rect circle{glass.left, glass.top, glass.width, kCircleEdge};
  const Rect plate = inset(glass, 0, kCircleEdge + kGap, 0, 0);
  out.push_back(fill(inset(glass, -kLip, -kLip, -kLip, -kLip), kRimShaded));
  out.push_back(fromAbove(circle, kCircleTop, kCircleBottom));
  brush(out, circle, kCircleTop, kCircleBottom, 7);
  out.push_back(fill({glass.left, glass.top + kCircleEdge, glass.width, kGap}, kGapShade));
  out.push_back(fromAbove(plate, kPlateTop, kPlateBottom));
  brush(out, plate, kPlateTop, kPlateBottom, 11);
  out.push_back(fill({plate.left, plate.top, plate.width, pixels(1)}, kPlateEdge));

  // The scales, set to the reading.
  const optics::Scale scale = optics::scaleAt(look->reading, kDivisionsBefore, kDivisionsAfter);
  const int zeroLine = scale.main[kDivisionsBefore].at;
  const auto xOf = [&](int minutes) {
    return glass.left + kZeroLine + (minutes - zeroLine) * kTwipsPerMinute;
  };
  const Twips edge = glass.top + kCircleEdge;
  for (const optics::ScaleLine& mark : scale.main) {
    const Twips x = xOf(mark.at);
    if (x < glass.left || x + pixels(2) > glass.left + glass.width) continue;
    engrave(out, x, edge - (mark.figured ? kLongLine : kShortLine), edge);
    if (mark.figured) figure(out, family, glass, x, glass.top + kMainFigures, mark.figure);
  }
  const Twips plateTop = edge + kGap;
  for (const optics::ScaleLine& mark : scale.vernier) {
    const Twips x = xOf(mark.at);
    engrave(out, x, plateTop, plateTop + (mark.figured ? kLongLine : kShortLine));
    if (mark.figured) figure(out, family, glass, x, glass.top + kVernierFigures, mark.figure);
  }

  // The frame's lip shades the top and the left of what lies under the glass.
  for (int i = 0; i < 2; ++i) {
    const Colour c = mix(kLipShade, kCircleTop, 0.45 * i);
    const float top = float(glass.top + pixels(i)), left = float(glass.left + pixels(i));
    line(out, float(glass.left), top, float(glass.left + glass.width), top, c);
    line(out, left, float(glass.top), left, float(glass.top + glass.height), c);
  }
}

}  // namespace bench
