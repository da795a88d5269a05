/*
 * Maps a window's twips onto a front end's device pixels through the viewport, shifted by the
 * window's place in the design and scaled by the density. Edges are rounded through whole design
 * pixels so that neighbouring rectangles share edges; ink and reach give the device boxes that
 * repaints must cover, growing outward and never short. paperTiles repeats the background picture
 * over a larger area, flipping every other copy.
 */
#include "forms/device.h"

#include <algorithm>
#include <cmath>

namespace forms {

double Device::exactX(double twips) const { return view_.pixelX(left_ + twips) * density_; }
double Device::exactY(double twips) const { return view_.pixelY(top_ + twips) * density_; }

int Device::edgeX(Twips twips) const {
  // Dividing and multiplying back by kTwipsPerPixel snaps the position to a whole design pixel
  // before the viewport maps it, and lround then picks the nearest device pixel.
  return int(
      std::lround(view_.pixelX((left_ + twips) / kTwipsPerPixel * kTwipsPerPixel) * density_));
}
int Device::edgeY(Twips twips) const {
  return int(
      std::lround(view_.pixelY((top_ + twips) / kTwipsPerPixel * kTwipsPerPixel) * density_));
}

DeviceRect Device::box(const Rect& r) const {
  const int x = edgeX(r.left), y = edgeY(r.top);
  // Width and height come from the rounded far edges minus the rounded near ones, so two
  // rectangles that touch in twips touch on the device with no gap or overlap.
  return {x, y, edgeX(r.left + r.width) - x, edgeY(r.top + r.height) - y};
}

// At zoom 0.4 and density 1, a one-pixel pen rounds to 0 and is raised to 1.
int Device::penWidth(int pixels) const { return std::max(1, int(std::lround(pixels * scale()))); }

double Device::em(const Font& font) const {
  // The zoomed size is rounded to whole logical pixels, at least one, before the density
  // multiplies it.
  return std::max(1.0, double(std::lround(pixelSize(font.points) * view_.zoom))) * density_;
}

int Device::baseline(const TextItem& text, int line) const {
  return edgeY(text.rect.top) + baselineBelowTop(line, em(text.font), density_);
}

DeviceRect Device::ink(const TextItem& text) const {
  int first = -1, last = -1;
  Twips widest = 0;
  // Only non-empty lines carry ink: this finds the first and last of them and the widest width.
  for (int i = 0; i < int(text.lines.size()); ++i) {
    const TextLine& line = text.lines[std::size_t(i)];
    if (line.text.empty()) continue;
    if (first < 0) first = i;
    last = i;
    widest = std::max(widest, line.width);
  }
  const int x = edgeX(text.rect.left), y = edgeY(text.rect.top);
  // With no ink at all the box is empty at the text's top left.
  if (first < 0) return {x, y, 0, 0};
  // The glyphs grow with the em they are drawn at.
  const FaceSize& face = faceAt(text.font);
  // Face ink metrics are in measure units at face.pixels; perUnit scales them to the em actually
  // drawn.
  const double perUnit = em(text.font) / (face.pixels * kMeasureUnitsPerPixel);
  // Rounds outward, with a small tolerance so a product just above a whole number from floating
  // error does not gain an extra pixel.
  const auto out = [&](double units) { return int(std::ceil(units * perUnit - 1e-9)); };
  const double widestUnits = double(widest) * kMeasureUnitsPerPixel / kTwipsPerPixel;
  const int left = x - out(face.ink.left);
  const int right = x + out(widestUnits + face.ink.right);
  // The box always reaches up to the text rectangle's top, even when the ink starts lower.
  const int top = std::min(y, baseline(text, first) - out(face.ink.above));
  const int bottom = baseline(text, last) + out(face.ink.below);
  return {left, top, right - left, bottom - top};
}

DeviceRect Device::reach(const Item& item) const {
  const int margin = int(std::ceil(density_));
  DeviceRect r;
  if (const auto* text = std::get_if<TextItem>(&item)) {
    r = ink(*text);
    if (text->halo) {
      // The halo widens the ink by its offset on each of the four sides.
      const int h = haloOffset(view_.zoom * density_);
      r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
    }
  } else {
    const Rect t = forms::reach(item);
    const DeviceRect edges = box(t);
    // Takes both the rounded edges and the floor or ceiling of the exact ones, so the box covers
    // whichever rounding a painter uses.
    const int left = std::min(edges.x, int(std::floor(exactX(t.left))));
    const int top = std::min(edges.y, int(std::floor(exactY(t.top))));
    const int right = std::max(edges.right(), int(std::ceil(exactX(t.left + t.width))));
    const int bottom = std::max(edges.bottom(), int(std::ceil(exactY(t.top + t.height))));
    r = {left, top, right - left, bottom - top};
  }
  return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

std::vector<PaperTile> paperTiles(const DeviceRect& picture, const DeviceRect& room) {
  std::vector<PaperTile> tiles;
  // An empty picture gives no tiles, which also keeps the divisions below from having a zero size.
  if (picture.width <= 0 || picture.height <= 0) return tiles;
  const auto first = [](int from, int origin, int size) {
    // Floor, not truncation, so areas left of or above the picture get negative tile indices: from
    // -5, origin 0, size 10 gives -1.
    return int(std::floor(double(from - origin) / size));
  };
  for (int j = first(room.y, picture.y, picture.height);
       picture.y + j * picture.height < room.bottom(); ++j)
    for (int i = first(room.x, picture.x, picture.width);
         picture.x + i * picture.width < room.right(); ++i)
      tiles.push_back({{picture.x + i * picture.width, picture.y + j * picture.height,
                        picture.width, picture.height},
                       (i & 1) != 0,
                       (j & 1) != 0});
  return tiles;
}

}  // namespace forms
