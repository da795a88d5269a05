// What a window looks like, as a list of plain drawing items in twips, back to front. The
// core turns a window into this list; a front end only executes it (QPainter on the
// desktop, a canvas in a browser), and compares two lists to find what an event changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "forms/text.h"
#include "forms/types.h"

namespace forms {

// A picture by its key: stretched over the rectangle, or at natural size from its top left
// (the rectangle is then the picture's own size).
struct ImageItem {
  std::string_view picture;
  Rect rect;
  bool stretch = false;
  bool operator==(const ImageItem&) const = default;
};

// A straight line, aliased with flat caps; its width is in pixels at actual size.
struct LineItem {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
  Colour colour = 0;
  bool operator==(const LineItem&) const = default;
};

// A filled rectangle or ellipse with a one-pixel border.
struct ShapeItem {
  Rect rect;
  ShapeKind shape = ShapeKind::Rectangle;
  Colour fill = 0;
  Colour border = 0;
  bool operator==(const ShapeItem&) const = default;
};

// Text laid out by the core from the top left of its rectangle (forms/text.h): the lines
// it was broken into at the rectangle's width, and the box their ink can cover, measured.
// Never clipped: the box may reach beyond the rectangle. With a halo, the text is first
// drawn in the halo's colour a device pixel away in each of the eight directions (at zoom z,
// max(1, round(z)) device pixels), then itself over that: it reads on any background.
struct TextItem {
  Rect rect;
  std::string text;
  Font font;
  Colour colour = 0;
  std::vector<TextLine> lines;
  Rect ink;
  std::optional<Colour> halo;
  bool operator==(const TextItem&) const = default;
};
// How far a halo reaches beyond the text's ink, in pixels at actual size: at any zoom its
// offset, rounded to whole device pixels, stays within this.
constexpr int kHaloReach = 2;
// The device pixels a halo stands off its text, at so many device pixels a pixel of
// actual size.
int haloOffset(double devicePixelsPerPixel);
// A text in a font, broken into lines at the rectangle's width and measured.
TextItem layOut(const Rect& rect, std::string text, const Font& font, Colour colour);

// A rectangle or an ellipse filled with a linear gradient, its edges smoothed to the twip
// and without border: `from` at the point (x1, y1), `to` at (x2, y2), two distinct points,
// the colours mixed along that axis and held beyond its ends. With the two colours alike
// it is a plain fill that may stand at a fraction of a pixel.
struct GradientItem {
  Rect rect;
  ShapeKind shape = ShapeKind::Rectangle;
  Colour from = 0;
  Colour to = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const GradientItem&) const = default;
};

// A picture at natural size from the top left of its rectangle, turned about a pivot by
// an angle in degrees: clockwise on the screen, where y runs down.
struct TurnedImageItem {
  std::string_view picture;
  Rect rect;
  float pivotX = 0, pivotY = 0;
  float degrees = 0;
  bool operator==(const TurnedImageItem&) const = default;
};

using Item = std::variant<ImageItem, LineItem, ShapeItem, TextItem, GradientItem, TurnedImageItem>;

// What an item draws: a control, by its place in the window's stacking order (0 the
// front-most); kWindowItem, the window's own background; or one of the window's overlays,
// overlayOwner(k) for the k-th one added.
constexpr int kWindowItem = -1;
constexpr int overlayOwner(int overlay) { return -2 - overlay; }

struct DrawItem {
  int owner = kWindowItem;
  Item item;
  bool operator==(const DrawItem&) const = default;
};

struct DisplayList {
  Twips designWidth = 0;  // the area the items lie in, from the top left
  Twips designHeight = 0;
  Colour backColour = 0;  // under everything, to the window's edges
  std::vector<DrawItem> items;  // back to front
};

// Every twip an item can touch when drawn at actual size: a line's pen and rounding reach
// beyond its ends, an ellipse's antialiased border a little beyond its rectangle, a text's
// ink its measured box, and its halo a little beyond that.
Rect reach(const Item& item);

// What an event changed between two drawing lists of a window: the items, before and now,
// of every owner (a control, an overlay) whose items differ; everything when the window's
// own items or its back colour changed. The items point into the two lists.
struct Changes {
  bool everything = false;
  std::vector<const Item*> items;
};
Changes changes(const DisplayList& before, const DisplayList& now);

}  // namespace forms
