// Where the twips of a window land on a front end's surface of device pixels, and what
// each drawing item covers there: the one rule both front ends round by, so that what one
// paints, and what it repaints after an event, is what the other does.
#pragma once

#include <algorithm>
#include <vector>

#include "forms/display_list.h"
#include "forms/viewport.h"

namespace forms {

// A rectangle of device pixels.
struct DeviceRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool contains(const DeviceRect& r) const {
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }
  bool meets(const DeviceRect& r) const {
    return r.x < right() && x < r.right() && r.y < bottom() && y < r.bottom();
  }
  // The smallest rectangle holding both.
  DeviceRect united(const DeviceRect& r) const {
    const int left = std::min(x, r.x), top = std::min(y, r.y);
    return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
  }
  bool operator==(const DeviceRect&) const = default;
};

class Device {
 public:
  // A window seen through the viewport on a surface with `density` device pixels to a
  // logical one; its top left stands at (left, top) twips of the design area.
  explicit Device(const Viewport& view, double density = 1, Twips left = 0, Twips top = 0)
      : view_(view), density_(density > 0 ? density : 1), left_(left), top_(top) {}

  double density() const { return density_; }
  // Device pixels a pixel of the design takes.
  double scale() const { return view_.zoom * density_; }

  // Where a point of the window lands, in device pixels, unrounded.
  double exactX(double twips) const;
  double exactY(double twips) const;
  // The edges of a rectangle: through whole pixels of the design first, as the controls
  // were laid out, then to the nearest device pixel. Every edge rounds alike, so pictures
  // that meet in the design meet on the surface.
  int edgeX(Twips twips) const;
  int edgeY(Twips twips) const;
  DeviceRect box(const Rect& r) const;

  // A pen of so many pixels at actual size: whole device pixels, at least one.
  int penWidth(int pixels) const;
  // The em of a font: whole pixels of the zoomed size, times the density.
  double em(const Font& font) const;
  // The baseline of a text's line, on a whole device pixel: never above where the line's
  // baseline falls, so that ink stays below the top of the box.
  int baseline(const TextItem& text, int line) const;
  // The box a text's ink covers, as its measure says, at the size the text is drawn.
  DeviceRect ink(const TextItem& text) const;

  // Every device pixel an item can touch: generous by a logical pixel, never short.
  DeviceRect reach(const Item& item) const;

 private:
  Viewport view_;
  double density_;
  Twips left_, top_;
};

// The window's background picture continued beyond its own box over `room`: copies of it
// side by side, every other one mirrored across the edge it shares with its neighbour, so
// that no seam shows.
struct PaperTile {
  DeviceRect rect;
  bool mirroredX = false;
  bool mirroredY = false;
};
std::vector<PaperTile> paperTiles(const DeviceRect& picture, const DeviceRect& room);

}  // namespace forms
