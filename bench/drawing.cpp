/*
 * Builds the bench's drawing items from gradient fills, lines and laid-out text, in twips.
 * roundedRect is the common piece: buttonFace, twoWaySwitch and shadow each push several rounded
 * rectangles in turn, and since items are appended, a later one paints over an earlier one.
 * Colours are packed with red in the low byte and blue at bit 16, as rgb builds them, and mix
 * blends them channel by channel.
 */
#include "bench/drawing.h"

#include <cmath>

#include "scene/scene.h"

namespace bench::drawing {

namespace {

constexpr Colour kShadowInk = rgb(0x3C, 0x48, 0x58);

// Extracts one 8-bit channel: shift 0, 8 or 16 for red, green or blue.
int channel(Colour c, int shift) { return int(c >> shift & 0xFF); }

forms::GradientItem gradient(Rect r, forms::ShapeKind shape, Colour from, Colour to, float x1,
                             float y1, float x2, float y2) {
  return {r, shape, from, to, x1, y1, x2, y2};
}

}  // namespace

// Each channel is interpolated, clamped to 0..255 and rounded half away from zero, so t beyond
// 0..1 saturates. Example: 0x00 towards 0xFF at t 0.5 gives 127.5, which becomes 128. The byte
// above blue stays zero.
Colour mix(Colour a, Colour b, double t) {
  Colour out = 0;
  for (const int shift : {0, 8, 16}) {
    const double v = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t;
    out |= Colour(std::lround(std::fmin(255, std::fmax(0, v)))) << shift;
  }
  return out;
}

void line(std::vector<Item>& out, float x1, float y1, float x2, float y2, Colour colour) {
  out.emplace_back(forms::LineItem{x1, y1, x2, y2, 1, colour});
}

// A plain fill is a vertical gradient whose two ends are the same colour.
forms::GradientItem fill(Rect r, Colour colour) { return fromAbove(r, colour, colour); }

// Both gradient ends share x = left, running from the top edge to the bottom edge, so the colour
// changes only downwards.
forms::GradientItem fromAbove(Rect r, Colour top, Colour bottom) {
  const float x = float(r.left);
  return gradient(r, forms::ShapeKind::Rectangle, top, bottom, x, float(r.top), x,
                  float(r.top + r.height));
}

// The grey rectangle goes first at full size, then the face a pixel in on every side with a radius
// a pixel smaller, leaving a one-pixel grey ring.
void buttonFace(std::vector<Item>& out, Rect r, Twips radius) {
  constexpr Colour kEdge = rgb(0x8E, 0x95, 0x9E);
  constexpr Colour kLit = rgb(0xFF, 0xFF, 0xFF);
  constexpr Colour kShaded = rgb(0xD3, 0xD7, 0xDD);
  roundedRect(out, r, radius, kEdge, kEdge);
  roundedRect(out, inset(r, pixels(1), pixels(1), pixels(1), pixels(1)), radius - pixels(1), kLit,
              kShaded);
}

void twoWaySwitch(std::vector<Item>& out, Rect r, const std::string_view (&names)[2],
                  bool rightChosen, const forms::Font& family, double split) {
  constexpr Colour kChosenLit = rgb(0x3D, 0x6F, 0xC4);
  constexpr Colour kChosenShaded = rgb(0x22, 0x4E, 0x9A);
  constexpr Colour kChosenPrint = rgb(0xFF, 0xFF, 0xFF);
  buttonFace(out, r, pixels(5));
  const Rect inside = inset(r, pixels(1), pixels(1), pixels(1), pixels(1));
  // The split is truncated to whole twips: an inside width of 1801 at 0.5 gives a left half of 900
  // and a right one of 901.
  const Twips left = Twips(inside.width * split);
  const Rect halves[] = {{inside.left, inside.top, left, inside.height},
                         {inside.left + left, inside.top, inside.width - left, inside.height}};
  for (int i = 0; i < 2; ++i) {
    // Half 1 is the right one, chosen exactly when rightChosen is true.
    const bool chosen = (i == 1) == rightChosen;
    if (chosen)
      roundedRect(out, inset(halves[i], pixels(1), pixels(1), pixels(1), pixels(1)), pixels(3),
                  kChosenLit, kChosenShaded);
    const forms::Font font{family.family, kSwitchPoints, chosen};
    // The width is measured in the same bold-or-upright font textItem lays out with, so the name
    // centres in its half; the text starts four pixels below the half's top.
    const Twips width = forms::advance(names[i], font);
    out.push_back(textItem({halves[i].left + (halves[i].width - width) / 2, halves[i].top + pixels(4),
                            width + pixels(2), halves[i].height - pixels(4)},
                           names[i], family, kSwitchPoints, chosen ? kChosenPrint : kPrintGrey, chosen));
  }
}

void roundedRect(std::vector<Item>& out, Rect r, Twips radius, Colour lit, Colour shaded) {
  const float x1 = float(r.left), y1 = float(r.top);
  const float x2 = float(r.left + r.width), y2 = float(r.top + r.height);
  // Every piece carries the one gradient from the whole rectangle's top left to its bottom right,
  // so the pieces shade as one surface.
  const auto piece = [&](Rect p, forms::ShapeKind shape) {
    out.push_back(gradient(p, shape, lit, shaded, x1, y1, x2, y2));
  };
  // A full-width band short by the radius at top and bottom, a full-height band short by it at
  // left and right, and a disc of diameter 2 × radius in each corner; the pieces cover the shape
  // only when that diameter fits in both width and height.
  const Twips d = 2 * radius;
  piece(inset(r, 0, radius, 0, radius), forms::ShapeKind::Rectangle);
  piece(inset(r, radius, 0, radius, 0), forms::ShapeKind::Rectangle);
  for (const Twips left : {r.left, r.left + r.width - d})
    for (const Twips top : {r.top, r.top + r.height - d})
      piece({left, top, d, d}, forms::ShapeKind::Circle);
}

void shadow(std::vector<Item>& out, Rect r, Twips radius) {
  // Three layers, each a little further and fainter, stand in for a blur.
  constexpr double kDepth[] = {0.12, 0.22, 0.34};
  for (int i = 0; i < 3; ++i) {
    // Layer 0 lies 3 pixels off and is faintest, layer 2 one pixel off and darkest; drawn in that
    // order, the darker, nearer layers paint over the fainter, further ones.
    const Twips offset = kShadowReach - pixels(1 + i);
    const Colour c = mix(scene::benchWindow().paper, kShadowInk, kDepth[i]);
    roundedRect(out, {r.left + offset, r.top + offset, r.width, r.height}, radius, c, c);
  }
}

// Only the family is taken from the given font; points and weight come from the arguments.
forms::TextItem textItem(Rect r, std::string_view s, const forms::Font& family, double points,
                         Colour colour, bool bold) {
  return forms::layOut(r, std::string(s), forms::Font{family.family, points, bold}, colour);
}

}  // namespace bench::drawing
