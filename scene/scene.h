// The fixed inventory of both windows: one table a window, one row a control, in
// stacking order from the front-most to the back-most.
#pragma once

#include <span>

#include "forms/layout.h"

namespace scene {

const forms::WindowLayout& benchWindow();  // Form1
const forms::WindowLayout& titleWindow();  // Form2

// The telescope at each of its nineteen positions: the hotspot over the eyepiece and
// the picture of the whole instrument, both in twips, and the picture's pixel size.
struct TelescopeView {
  int position;
  forms::Rect hotspot;
  forms::Rect picture;
  int pixelWidth;
  int pixelHeight;
};
std::span<const TelescopeView> telescopeViews();  // positions 1 to 19, in order
// The view straight through (position 10), whose arm free measurement turns to any angle.
inline constexpr std::size_t kStraightThroughView = 9;

// The free lower right corner of the bench, right of every telescope picture and below the
// field of view, holds what is not a control: the lab notebook, and under it the magnified
// vernier window while the student looks into one. No control lies there but the
// notebook's own clear button.
forms::Rect notebookArea();
forms::Rect magnifierArea();

}  // namespace scene
