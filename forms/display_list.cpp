#include "forms/display_list.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Turns a rectangle grown on every side by a number of pixels.
Rect grown(Rect r, int pixels) {
  const Twips g = pixels * kTwipsPerPixel;
  return {r.left - g, r.top - g, r.width + 2 * g, r.height + 2 * g};
}

struct Reach {
  Rect operator()(const ImageItem& i) const { return i.rect; }
  Rect operator()(const TextItem& t) const { return t.rect; }
  Rect operator()(const ShapeItem& s) const { return grown(s.rect, 2); }
  // Smoothed edges touch the pixels their fractions fall in.
  Rect operator()(const GradientItem& g) const { return grown(g.rect, 1); }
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

Rect reach(const Item& item) { return std::visit(Reach{}, item); }

}  // namespace forms
