#include "web/view.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "forms/device.h"
#include "web/page.h"

namespace web {

namespace {

using forms::kTwipsPerPixel;
using forms::Twips;

int rgb(forms::Colour c) { return forms::red(c) << 16 | forms::green(c) << 8 | forms::blue(c); }

// One drawing step for each kind of item, as the desktop draws it.
struct Executor {
  const forms::Device& d;

  void operator()(const forms::ImageItem& image) const {
    const auto b = d.box(image.rect);
    page_image(image.picture.data(), b.x, b.y, b.width, b.height);
  }

  void operator()(const forms::TurnedImageItem& image) const {
    const auto b = d.box(image.rect);
    page_turned_image(image.picture.data(), b.x, b.y, b.width, b.height,
                      d.exactX(image.pivotX), d.exactY(image.pivotY), image.degrees);
  }

  void operator()(const forms::LineItem& line) const {
    // Aliased with flat caps: a line across or down covers whole device pixels, its
    // width centred on it the way the desktop rounds it (a 2-pixel hair at column 837
    // covers 836 and 837).
    const int width = d.penWidth(line.width);
    if (line.x1 == line.x2 || line.y1 == line.y2) {
      const bool down = line.x1 == line.x2;
      const auto x = [&](float t) { return int(std::lround(d.exactX(t))); };
      const auto y = [&](float t) { return int(std::lround(d.exactY(t))); };
      const int across = down ? x(line.x1) : y(line.y1);
      const auto [from, to] =
          down ? std::minmax(y(line.y1), y(line.y2)) : std::minmax(x(line.x1), x(line.x2));
      const int side = across - width / 2;
      if (down)
        page_fill(side, from, width, to - from, rgb(line.colour));
      else
        page_fill(from, side, to - from, width, rgb(line.colour));
      return;
    }
    page_line(d.exactX(line.x1), d.exactY(line.y1), d.exactX(line.x2), d.exactY(line.y2), width,
              rgb(line.colour));
  }

  void operator()(const forms::ShapeItem& shape) const {
    const auto b = d.box(shape.rect);
    const int border = d.penWidth(1);
    const auto draw = shape.shape == forms::ShapeKind::Circle ? page_ellipse : page_rectangle;
    draw(b.x, b.y, b.width, b.height, rgb(shape.fill), rgb(shape.border), border);
  }

  void operator()(const forms::GradientItem& fill) const {
    const auto b = d.box(fill.rect);
    page_gradient(fill.shape == forms::ShapeKind::Circle, b.x, b.y, b.width, b.height,
                  d.exactX(fill.x1), d.exactY(fill.y1), d.exactX(fill.x2), d.exactY(fill.y2),
                  rgb(fill.from), rgb(fill.to));
  }

  // The lines the core laid out, each from the left of the box at its baseline; with a
  // halo, ringed in its colour so many device pixels off (-1 for none).
  void operator()(const forms::TextItem& text) const {
    const int left = d.edgeX(text.rect.left);
    const int halo = text.halo ? rgb(*text.halo) : -1;
    const int off = forms::haloOffset(d.scale());
    for (std::size_t i = 0; i < text.lines.size(); ++i)
      if (!text.lines[i].text.empty())
        page_text(text.lines[i].text.c_str(), left, d.baseline(text, int(i)), d.em(text.font),
                  text.font.bold, rgb(text.colour), halo, off);
  }
};

}  // namespace

void View::layout(double cssWidth, double cssHeight, double dpr) {
  viewport_ = forms::fitted(cssWidth, cssHeight, area_.designWidth / double(kTwipsPerPixel),
                            area_.designHeight / double(kTwipsPerPixel));
  cssWidth_ = cssWidth;
  cssHeight_ = cssHeight;
  dpr_ = dpr > 0 ? dpr : 1;
  stale_ = true;
}

void View::draw(bool whole) {
  if (!window_.visible()) return;
  forms::DisplayList now = window_.draw();
  const forms::Device d = device();

  const forms::Changes changed = forms::changes(drawn_, now);
  const bool everything = whole || stale_ || changed.everything;
  std::vector<forms::DeviceRect> clips;
  if (!everything) {
    for (const forms::Item* item : changed.items) clips.push_back(d.reach(*item));
    if (clips.empty()) return;  // most moves of the pointer change nothing
  }
  for (const auto& c : clips) page_clip(c.x, c.y, c.width, c.height);
  page_begin(id_);

  // The paper under the whole canvas, or what of it the clips cover, continued from the
  // design area into the margins.
  forms::DeviceRect room{0, 0, int(std::ceil(cssWidth_ * dpr_)), int(std::ceil(cssHeight_ * dpr_))};
  if (!clips.empty()) {
    room = clips.front();
    for (const auto& c : clips) room = room.united(c);
  }
  const forms::Device design(viewport_, dpr_);
  for (const forms::PaperTile& tile :
       forms::paperTiles(design.box({0, 0, area_.designWidth, area_.designHeight}), room))
    page_paper(tile.rect.x, tile.rect.y, tile.rect.width, tile.rect.height, tile.mirroredX,
               tile.mirroredY);

  const auto inside = d.box({0, 0, window_.width(), window_.height()});
  page_window(inside.x, inside.y, inside.width, inside.height, rgb(now.backColour));
  const Executor execute{d};
  for (const forms::DrawItem& item : now.items) {
    if (!clips.empty()) {
      const auto reached = d.reach(item.item);
      if (std::none_of(clips.begin(), clips.end(), [&](const auto& c) { return c.meets(reached); }))
        continue;
    }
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
