#include "forms/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "forms/error.h"

namespace forms {

namespace {

// Code points of UTF-8 text, with the byte each starts at.
struct CodePoint {
  char32_t c;
  std::size_t at;
};

std::vector<CodePoint> decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + std::size_t(k) < s.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
    out.push_back({c, i});
    i += std::size_t(length);
  }
  return out;
}

// What a character does to the line breaks around it.
enum class Role { Space, Chinese, Closing, Opening, Quote, Latin };

Role roleOf(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉〕,.;:?!)]}";
  constexpr std::u32string_view kOpening = U"（《「『【〈〔([{";
  constexpr std::u32string_view kQuotes = U"“”‘’\"'";
  if (c == U' ') return Role::Space;
  if (kClosing.find(c) != kClosing.npos) return Role::Closing;
  if (kOpening.find(c) != kOpening.npos) return Role::Opening;
  if (kQuotes.find(c) != kQuotes.npos) return Role::Quote;
  if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000)
    return Role::Chinese;
  return Role::Latin;
}

// Whether a line may break between two neighbours.
bool breaksBetween(char32_t before, char32_t after) {
  const Role a = roleOf(before), b = roleOf(after);
  if (a == Role::Space) return b != Role::Space;
  if (b == Role::Space || b == Role::Closing || a == Role::Opening) return false;
  if (a == Role::Quote || b == Role::Quote) return false;
  return a == Role::Chinese || b == Role::Chinese;
}

// A character's place in the measure; none for one the face lacks.
std::ptrdiff_t indexOf(char32_t c) {
  const auto characters = bundledFont().characters;
  const auto it = std::lower_bound(characters.begin(), characters.end(), c);
  return it == characters.end() || *it != c ? -1 : it - characters.begin();
}

int advanceOf(const FaceSize& face, char32_t c) {
  const std::ptrdiff_t i = indexOf(c);
  // A character the face lacks would be drawn from another one: an em is its width there.
  return i < 0 ? face.pixels * kMeasureUnitsPerPixel : face.advances[i];
}

int overhangOf(const FaceSize& face, char32_t c) {
  const std::ptrdiff_t i = indexOf(c);
  return i < 0 ? 0 : face.overhangs[i];
}

Twips twipsOf(long units) {
  return Twips((units * kTwipsPerPixel + kMeasureUnitsPerPixel - 1) / kMeasureUnitsPerPixel);
}

// Lays one paragraph out greedily: each piece between two break opportunities goes on the
// line if its advances, trailing spaces left out, still fit, with the outline of its last
// glyph where it reaches past its advance.
void breakParagraph(std::string_view text, const FaceSize& face, long room,
                    std::vector<TextLine>& out) {
  const std::vector<CodePoint> cps = decode(text);
  std::vector<int> advances;
  for (const CodePoint& cp : cps) advances.push_back(advanceOf(face, cp.c));
  const auto byteAt = [&](std::size_t i) { return i < cps.size() ? cps[i].at : text.size(); };

  std::size_t lineStart = 0;
  long lineWidth = 0;    // up to the end of the last piece, spaces included
  long lineVisible = 0;  // the same without its trailing spaces
  const auto finish = [&](std::size_t end) {
    std::size_t last = end;
    while (last > lineStart && cps[last - 1].c == U' ') --last;
    out.push_back({std::string(text.substr(byteAt(lineStart), byteAt(last) - byteAt(lineStart))),
                   twipsOf(lineVisible)});
    lineStart = end;
    lineWidth = lineVisible = 0;
  };
  const auto fits = [&](long units) { return units * kTwipsPerPixel <= room; };

  std::size_t i = 0;
  while (i < cps.size()) {
    std::size_t end = i + 1;
    while (end < cps.size() && !breaksBetween(cps[end - 1].c, cps[end].c)) ++end;
    long visible = 0, full = 0, overhang = 0;
    for (std::size_t k = i; k < end; ++k) {
      full += advances[k];
      if (cps[k].c == U' ') continue;
      visible = full;
      overhang = overhangOf(face, cps[k].c);
    }
    if (lineStart < i && !fits(lineWidth + visible + overhang)) finish(i);
    if (lineStart == i && !fits(visible + overhang)) {
      // Wider than a line alone: broken where the line is full, a character at least.
      for (std::size_t k = i; k < end; ++k) {
        if (k > lineStart && cps[k].c != U' ' && !fits(lineWidth + advances[k])) finish(k);
        lineWidth += advances[k];
        if (cps[k].c != U' ') lineVisible = lineWidth;
      }
    } else {
      lineVisible = lineWidth + visible;
      lineWidth += full;
    }
    i = end;
  }
  finish(cps.size());
}

}  // namespace

int pixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

const FaceSize& faceAt(const Font& font) {
  const int pixels = pixelSize(font.points);
  for (const FaceSize& face : bundledFont().sizes)
    if (face.pixels == pixels && face.bold == font.bold) return face;
  throw RuntimeError("The face was not measured at " + std::to_string(pixels) + " pixels");
}

Twips advance(std::string_view line, const Font& font) {
  const FaceSize& face = faceAt(font);
  long units = 0;
  for (const CodePoint& cp : decode(line)) units += advanceOf(face, cp.c);
  return twipsOf(units);
}

Twips widestCharacter(std::string_view text, const Font& font) {
  const FaceSize& face = faceAt(font);
  int widest = 0;
  for (const CodePoint& cp : decode(text)) widest = std::max(widest, advanceOf(face, cp.c));
  return twipsOf(widest);
}

std::vector<TextLine> breakLines(std::string_view text, const Font& font, Twips width) {
  const FaceSize& face = faceAt(font);
  const long room = long(width) * kMeasureUnitsPerPixel;
  std::vector<TextLine> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    breakParagraph(text.substr(start, end - start), face, room, lines);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

int baselineBelowTop(int line, double em, double density) {
  const FontMeasure& face = bundledFont();
  // The toolkit's ascent at the logical size, to a 64th of a pixel.
  const double ascent =
      std::round(double(face.ascender) * (em / density) * kMeasureUnitsPerPixel / face.unitsPerEm) /
      kMeasureUnitsPerPixel * density;
  const double lineTop = std::ceil((line + kBaselineInEm) * em - ascent - 1e-9);
  return int(std::floor(lineTop + ascent + 0.5));
}

Rect inkBox(const Rect& rect, const std::vector<TextLine>& lines, const Font& font) {
  const FaceSize& face = faceAt(font);
  int first = -1, last = -1;
  Twips widest = 0;
  for (int i = 0; i < int(lines.size()); ++i) {
    if (lines[std::size_t(i)].text.empty()) continue;
    if (first < 0) first = i;
    last = i;
    widest = std::max(widest, lines[std::size_t(i)].width);
  }
  if (first < 0) return {rect.left, rect.top, 0, 0};
  const auto baseline = [&](int line) {
    return rect.top + baselineBelowTop(line, face.pixels, 1) * kTwipsPerPixel;
  };
  const Twips left = rect.left - twipsOf(face.ink.left);
  const Twips top = std::min(rect.top, baseline(first) - twipsOf(face.ink.above));
  const Twips right = rect.left + widest + twipsOf(face.ink.right);
  const Twips bottom = baseline(last) + twipsOf(face.ink.below);
  return {left, top, right - left, bottom - top};
}

}  // namespace forms
