/*
 * Works out in twips how far each drawing item can reach, lays out text into items, and compares
 * two display lists of a window. A visitor over the Item variant gives each kind its own margin.
 * changes groups the items of both lists by owner and reports the old and new items of every owner
 * that differs, or a whole repaint.
 */
#include "forms/display_list.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace forms {

namespace {

// Turns a rectangle grown on every side by a number of pixels.
Rect grown(Rect r, int pixels) {
  // Pixels are converted to twips before growing, so the margin is the same at any zoom.
  const Twips g = pixels * kTwipsPerPixel;
  return {r.left - g, r.top - g, r.width + 2 * g, r.height + 2 * g};
}

struct Reach {
  Rect operator()(const ImageItem& i) const { return i.rect; }
  // A halo reaches kHaloReach pixels beyond the measured ink; without one the ink box is the whole
  // reach.
  Rect operator()(const TextItem& t) const { return t.halo ? grown(t.ink, kHaloReach) : t.ink; }
  Rect operator()(const ShapeItem& s) const { return grown(s.rect, 2); }
  // Smoothed edges touch the pixels their fractions fall in.
  Rect operator()(const GradientItem& g) const { return grown(g.rect, 1); }
  // The turned rectangle's corners, and a pixel for smoothing.
  Rect operator()(const TurnedImageItem& t) const {
    // Rotates the four corners about the pivot; the box starts at the pivot, so the pivot itself
    // is always inside. At 90 degrees a corner offset (dx, dy) lands at (pivotX - dy, pivotY +
    // dx).
    const double a = t.degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    double left = t.pivotX, top = t.pivotY, right = left, bottom = top;
    for (const Twips x : {t.rect.left, t.rect.left + t.rect.width})
      for (const Twips y : {t.rect.top, t.rect.top + t.rect.height}) {
        const double dx = x - t.pivotX, dy = y - t.pivotY;
        const double tx = t.pivotX + dx * c - dy * s, ty = t.pivotY + dx * s + dy * c;
        left = std::min(left, tx), right = std::max(right, tx);
        top = std::min(top, ty), bottom = std::max(bottom, ty);
      }
    // Fractional bounds are floored and ceiled outward to whole twips before the smoothing pixel
    // is added.
    const Twips l = Twips(std::floor(left)), tp = Twips(std::floor(top));
    return grown({l, tp, Twips(std::ceil(right)) - l, Twips(std::ceil(bottom)) - tp}, 1);
  }
  Rect operator()(const LineItem& l) const {
    const Twips left = Twips(std::floor(std::min(l.x1, l.x2)));
    const Twips top = Twips(std::floor(std::min(l.y1, l.y2)));
    const Twips right = Twips(std::ceil(std::max(l.x1, l.x2)));
    const Twips bottom = Twips(std::ceil(std::max(l.y1, l.y2)));
    // The pen's width, and a pixel each side for rounding to whole pixels.
    return grown({left, top, right - left, bottom - top}, std::max(l.width, 1) + 2);
  }
};

}  // namespace

int haloOffset(double devicePixelsPerPixel) {
  // At 2.4 device pixels a pixel this gives 2, and at 0.3 it gives 1: never less than one.
  return std::max(1, int(std::lround(devicePixelsPerPixel)));
}

Rect reach(const Item& item) { return std::visit(Reach{}, item); }

TextItem layOut(const Rect& rect, std::string text, const Font& font, Colour colour) {
  std::vector<TextLine> lines = breakLines(text, font, rect.width);
  const Rect ink = inkBox(rect, lines, font);
  // The halo starts empty; Label::draw sets it afterwards.
  return {rect, std::move(text), font, colour, std::move(lines), ink, std::nullopt};
}

Changes changes(const DisplayList& before, const DisplayList& now) {
  // The items of each owner; an owner missing from one list has no items there.
  std::map<int, std::pair<std::vector<const Item*>, std::vector<const Item*>>> owners;
  for (const DrawItem& d : before.items) owners[d.owner].first.push_back(&d.item);
  for (const DrawItem& d : now.items) owners[d.owner].second.push_back(&d.item);
  Changes out;
  out.everything = before.backColour != now.backColour;
  for (const auto& [owner, items] : owners) {
    const auto& [was, is] = items;
    // The items are compared pairwise in order, and different counts count as a difference.
    if (std::equal(was.begin(), was.end(), is.begin(), is.end(),
                   [](const Item* a, const Item* b) { return *a == *b; }))
      continue;
    if (owner == kWindowItem) out.everything = true;
    // Both the old and the new items go in, so a repaint clears where an owner was as well as
    // where it is now.
    out.items.insert(out.items.end(), was.begin(), was.end());
    out.items.insert(out.items.end(), is.begin(), is.end());
  }
  // Whenever everything is set the item list comes back empty, even though the loop above filled
  // it.
  if (out.everything) out.items.clear();
  return out;
}

}  // namespace forms
