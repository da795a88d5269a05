#include "web/view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "web/page.h"

namespace web {

namespace {

using forms::kTwipsPerPixel;
using forms::Twips;

int rgb(forms::Colour c) { return forms::red(c) << 16 | forms::green(c) << 8 | forms::blue(c); }

// Where the twips of a window land on the canvas, in whole device pixels. Every edge is
// rounded the same way, so pictures that meet in the design meet on the canvas.
struct Device {
  double originX;  // device pixels of the window's twip 0, 0
  double originY;
  double perTwip;  // device pixels a twip
  double scale;    // device pixels a pixel of the design

  int x(double twips) const { return int(std::lround(originX + twips * perTwip)); }
  int y(double twips) const { return int(std::lround(originY + twips * perTwip)); }
  struct Box {
    int x, y, width, height;
  };
  Box box(const forms::Rect& r) const {
    const int left = x(r.left), top = y(r.top);
    return {left, top, x(r.left + r.width) - left, y(r.top + r.height) - top};
  }
  bool meets(const Box& a, const Box& b) const {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  }
};

// One drawing step for each kind of item, as the desktop draws it.
struct Executor {
  const Device& d;

  void operator()(const forms::ImageItem& image) const {
    const auto b = d.box(image.rect);
    page_image(image.picture.data(), b.x, b.y, b.width, b.height);
  }

  void operator()(const forms::TurnedImageItem& image) const {
    const auto b = d.box(image.rect);
    page_turned_image(image.picture.data(), b.x, b.y, b.width, b.height,
                      d.originX + image.pivotX * d.perTwip, d.originY + image.pivotY * d.perTwip,
                      image.degrees);
  }

  void operator()(const forms::LineItem& line) const {
    // Aliased with flat caps: a line across or down covers whole device pixels, its
    // width centred on it the way the desktop rounds it (a 2-pixel hair at column 837
    // covers 836 and 837).
    const int width = std::max(1, int(std::lround(line.width * d.scale)));
    if (line.x1 == line.x2 || line.y1 == line.y2) {
      const bool down = line.x1 == line.x2;
      const int across = down ? d.x(line.x1) : d.y(line.y1);
      const auto [from, to] =
          down ? std::minmax(d.y(line.y1), d.y(line.y2)) : std::minmax(d.x(line.x1), d.x(line.x2));
      const int side = across - width / 2;
      if (down)
        page_fill(side, from, width, to - from, rgb(line.colour));
      else
        page_fill(from, side, to - from, width, rgb(line.colour));
      return;
    }
    page_line(d.originX + line.x1 * d.perTwip, d.originY + line.y1 * d.perTwip,
              d.originX + line.x2 * d.perTwip, d.originY + line.y2 * d.perTwip, width,
              rgb(line.colour));
  }

  void operator()(const forms::ShapeItem& shape) const {
    const auto b = d.box(shape.rect);
    const int border = std::max(1, int(std::lround(d.scale)));
    const auto draw = shape.shape == forms::ShapeKind::Circle ? page_ellipse : page_rectangle;
    draw(b.x, b.y, b.width, b.height, rgb(shape.fill), rgb(shape.border), border);
  }

  void operator()(const forms::GradientItem& fill) const {
    const auto b = d.box(fill.rect);
    page_gradient(fill.shape == forms::ShapeKind::Circle, b.x, b.y, b.width, b.height,
                  d.originX + fill.x1 * d.perTwip, d.originY + fill.y1 * d.perTwip,
                  d.originX + fill.x2 * d.perTwip, d.originY + fill.y2 * d.perTwip,
                  rgb(fill.from), rgb(fill.to));
  }

  void operator()(const forms::TextItem& text) const {
    const auto b = d.box(text.rect);
    // Sizes in points at 96 dots per inch, whole pixels at actual size as on the desktop.
    const double pixels = std::lround(text.font.points * 96.0 / 72.0) * d.scale;
    page_text(text.text.c_str(), b.x, b.y, b.width, b.height, pixels, forms::kBaselineInEm,
              text.font.bold, rgb(text.colour));
  }
};

// The items of each control, by its place in the stacking order; the window's own
// items under kWindowItem.
std::map<int, std::vector<const forms::Item*>> byOwner(const forms::DisplayList& list) {
  std::map<int, std::vector<const forms::Item*>> owners;
  for (const forms::DrawItem& d : list.items) owners[d.owner].push_back(&d.item);
  return owners;
}

// Where the controls that look different now lay before and lie now; nothing when the
// window's own items changed too, since then everything is drawn again.
std::vector<forms::Rect> changedPlaces(const forms::DisplayList& before,
                                       const forms::DisplayList& now, bool& everything) {
  std::vector<forms::Rect> places;
  auto was = byOwner(before), is = byOwner(now);
  for (auto& [owner, items] : is) was[owner];  // every owner in both
  for (const auto& [owner, items] : was) {
    const auto& current = is[owner];
    const bool same =
        std::equal(items.begin(), items.end(), current.begin(), current.end(),
                   [](const forms::Item* a, const forms::Item* b) { return *a == *b; });
    if (same) continue;
    everything = everything || owner == forms::kWindowItem;
    for (const auto* list : {&items, &current})
      for (const forms::Item* item : *list) places.push_back(forms::reach(*item));
  }
  everything = everything || before.backColour != now.backColour;
  return places;
}

}  // namespace

void View::layout(double cssWidth, double cssHeight, double dpr) {
  viewport_ = forms::fitted(cssWidth, cssHeight, kDesignWidth, kDesignHeight);
  dpr_ = dpr > 0 ? dpr : 1;
  stale_ = true;
}

void View::draw(bool whole) {
  if (!window_.visible()) return;
  forms::DisplayList now = window_.draw();
  const double scale = viewport_.zoom * dpr_;
  const Device d{(viewport_.left + window_.left() / double(kTwipsPerPixel) * viewport_.zoom) * dpr_,
                 (viewport_.top + window_.top() / double(kTwipsPerPixel) * viewport_.zoom) * dpr_,
                 scale / kTwipsPerPixel, scale};

  bool everything = whole || stale_;
  std::vector<Device::Box> clips;
  if (!everything) {
    for (const forms::Rect& r : changedPlaces(drawn_, now, everything)) {
      const auto b = d.box(r);
      clips.push_back({b.x - 1, b.y - 1, b.width + 2, b.height + 2});
    }
    if (!everything && clips.empty()) return;  // most moves of the pointer change nothing
  }
  if (everything) clips.clear();
  for (const auto& c : clips) page_clip(c.x, c.y, c.width, c.height);

  const Device design{viewport_.left * dpr_, viewport_.top * dpr_, scale / kTwipsPerPixel, scale};
  const auto area = design.box(
      {0, 0, Twips(kDesignWidth * kTwipsPerPixel), Twips(kDesignHeight * kTwipsPerPixel)});
  const auto inside = d.box({0, 0, window_.width(), window_.height()});
  page_begin(id_, area.x, area.y, area.width, area.height, inside.x, inside.y, inside.width,
             inside.height, rgb(now.backColour));
  const Executor execute{d};
  for (const forms::DrawItem& item : now.items) {
    const auto reached = d.box(forms::reach(item.item));
    if (!clips.empty() && std::none_of(clips.begin(), clips.end(),
                                       [&](const auto& c) { return d.meets(c, reached); }))
      continue;
    std::visit(execute, item.item);
  }
  page_end();
  drawn_ = std::move(now);
  stale_ = false;
}

void View::mouse(Mouse kind, double x, double y, int buttons, int shift) {
  const Twips tx = twipsX(x), ty = twipsY(y);
  switch (kind) {
    case Mouse::Down:
      window_.mouseDown(tx, ty, buttons, shift);
      break;
    case Mouse::Up:
      window_.mouseUp(tx, ty, buttons, shift);
      break;
    case Mouse::Move:
      window_.mouseMove(tx, ty, buttons, shift);
      break;
    case Mouse::Wheel:
      window_.wheel(tx, ty, buttons);
      break;
  }
}

forms::Cursor View::cursorAt(double x, double y) const {
  return window_.cursorAt(twipsX(x), twipsY(y));
}

}  // namespace web
