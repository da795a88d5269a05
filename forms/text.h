// Text measured and laid out in the core. The build measures the bundled face (advances,
// how far its ink reaches) at every whole pixel size of actual size into a table compiled
// in here; the core breaks every text into finished lines with known widths, in design
// units, so that the lines are the same at every zoom and in every front end, which only
// draws them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/types.h"

namespace forms {

// The measure's unit: 64 to a pixel at actual size.
constexpr int kMeasureUnitsPerPixel = 64;

// How far the ink of any glyph of the face reaches, in the measure's unit: above and below
// the baseline, left of a glyph's origin and right of its advance.
struct FaceInk {
  int above = 0;
  int below = 0;
  int left = 0;
  int right = 0;
};

// The bundled face at one whole pixel size, upright or bold: the advance of each of the
// measure's characters, in its unit (both weights advance alike), how far its outline
// reaches past that advance (a line's last glyph must fit with it), and the face's ink.
struct FaceSize {
  int pixels = 0;
  bool bold = false;
  FaceInk ink;
  const int* advances = nullptr;
  const int* overhangs = nullptr;
};

struct FontMeasure {
  std::span<const char32_t> characters;  // ascending
  std::span<const FaceSize> sizes;
  // The face's ascent over its em, in its design units: what the toolkit places a line's
  // baseline by, at any size.
  int ascender = 0;
  int unitsPerEm = 1;
};
// The bundled face, as the build measured it.
const FontMeasure& bundledFont();

// The whole pixels a font of so many points takes at actual size, at 96 dots per inch.
int pixelSize(double points);
// The face at that size; a size the build did not measure is a run-time error.
const FaceSize& faceAt(const Font& font);

// One line of a laid-out text, drawn from the left of the text's rectangle.
struct TextLine {
  std::string text;
  Twips width = 0;  // its advances, trailing spaces left out, to the twip above
  bool operator==(const TextLine&) const = default;
};

// Lines stand an em of the font apart from the top of the rectangle, each baseline about
// kBaselineInEm of an em below its line's top (a CJK face's ideographic em box would put
// it at 0.88; the strokes that overshoot that box stay inside the line): the line's top is
// set where the face's ascent above that baseline would start, on a whole device pixel,
// and the baseline falls the ascent below it, on the nearest device pixel.
inline constexpr double kBaselineInEm = 0.9;
// That baseline, in device pixels below the top of a text drawn `em` device pixels tall on
// a surface of `density` device pixels a logical one (the toolkit sizes fonts in whole
// logical pixels).
int baselineBelowTop(int line, double em, double density);

// The advances of one line, to the twip above.
Twips advance(std::string_view line, const Font& font);
// The advance of the widest single character of a text, to the twip above.
Twips widestCharacter(std::string_view text, const Font& font);

// Breaks a text into lines no wider than `width` twips where it can: paragraphs at '\n'
// (an empty one still takes a line); within one, after spaces and between two characters
// where either is Chinese, never before closing punctuation nor after opening punctuation,
// nor on either side of a quotation mark; a Latin word stays whole unless it is wider than
// the line alone, and is then broken where the line is full.
std::vector<TextLine> breakLines(std::string_view text, const Font& font, Twips width);

// Every twip the ink of lines laid out from the top left of `rect` can cover, at actual
// size.
Rect inkBox(const Rect& rect, const std::vector<TextLine>& lines, const Font& font);

}  // namespace forms
