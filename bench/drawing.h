// Drawing the bench's own views into a window's drawing list, in twips, with the same light
// as the pictures of the apparatus: from the upper left, every part casting its shadow down
// and to the right onto the bench paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/display_list.h"

namespace bench::drawing {

using forms::Colour;
using forms::Item;
using forms::Rect;
using forms::Twips;

constexpr Twips pixels(int n) { return n * forms::kTwipsPerPixel; }
constexpr Colour rgb(int r, int g, int b) { return Colour(r | g << 8 | b << 16); }
// From a towards b by t, 0 to 1.
Colour mix(Colour a, Colour b, double t);

constexpr Rect inset(Rect r, Twips left, Twips top, Twips right, Twips bottom) {
  return {r.left + left, r.top + top, r.width - left - right, r.height - top - bottom};
}

// A line a pixel wide.
void line(std::vector<Item>& out, float x1, float y1, float x2, float y2, Colour colour);

// A plain fill, which may stand at a fraction of a pixel.
forms::GradientItem fill(Rect r, Colour colour);
// Lit from above: `top` along the top edge, `bottom` along the bottom one.
forms::GradientItem fromAbove(Rect r, Colour top, Colour bottom);

// A rectangle with rounded corners, lit from the upper left: one gradient from its top left
// corner to its bottom right runs over two rectangles and four discs.
void roundedRect(std::vector<Item>& out, Rect r, Twips radius, Colour lit, Colour shaded);

// Printed grey, as on the notebook's page and the bench's buttons.
constexpr Colour kPrintGrey = rgb(0x4A, 0x4F, 0x57);
// A button's face: a one-pixel grey edge round a white face shaded towards the bottom right.
void buttonFace(std::vector<Item>& out, Rect r, Twips radius);

// A switch between two ways, its face a button's: the left way's name on the first
// `split` of its width, the right way's on the rest, the chosen one printed white on blue.
inline constexpr double kSwitchPoints = 9;
void twoWaySwitch(std::vector<Item>& out, Rect r, const std::string_view (&names)[2],
                  bool rightChosen, const forms::Font& family, double split);

// The soft shadow a part standing a little above the bench paper casts onto it.
void shadow(std::vector<Item>& out, Rect r, Twips radius);
// How far that shadow reaches right and down, its smoothed edge included.
constexpr Twips kShadowReach = pixels(4);
// Where a view stands in the room it is given: a pixel in from the top and left for its
// smoothed edges, the shadow's reach in from the right and the bottom.
constexpr Rect standing(Rect room) {
  return inset(room, pixels(1), pixels(1), kShadowReach, kShadowReach);
}

// Text in a font of the window's family, laid out from the top left of its rectangle.
forms::TextItem textItem(Rect r, std::string_view s, const forms::Font& family, double points,
                         Colour colour, bool bold = false);
using forms::pixelSize;

}  // namespace bench::drawing
