// How a scene describes a window and its controls: one row a control, in stacking
// order from the front-most to the back-most. A window is built from its table and
// nothing else creates a control.
#pragma once

#include <span>
#include <string_view>

#include "forms/types.h"

namespace forms {

struct ControlRow {
  Kind kind = Kind::Label;
  std::string_view name{};
  int index = kNoIndex;
  Rect rect{};  // labels, images and shapes
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
  std::string_view caption{};
  Font font{};
  Colour colour = 0;  // a label's text, a line, a shape's inside
  Colour outline = 0;  // a shape's outline
  ShapeKind shape = ShapeKind::Rectangle;
  std::string_view picture{};  // key in the picture list
  bool stretch = false;
  Cursor cursor = Cursor::Arrow;
  bool visible = true;
  int borderWidth = 1;  // lines, in pixels
  // A caption that can fall on apparatus is ringed with the paper's colour, so that it
  // reads on anything (WindowLayout::paper).
  bool halo = false;
};

struct WindowLayout {
  std::string_view caption{};
  Twips clientWidth = 0;
  Twips clientHeight = 0;
  // The area every control lies in, from the top left: what a front end fits to the room
  // it has.
  Twips designWidth = 0;
  Twips designHeight = 0;
  std::string_view background{};  // picture key, drawn at natural size from the top left
  Colour backColour = 0;        // beyond the background picture
  Colour paper = 0;             // the background's own colour, which a caption's halo takes
  Cursor cursor = Cursor::Arrow;
  Font font{};                   // the window's default font
  bool centred = false;          // put in the middle of the screen when first shown
  // The size of a picture by its key, for images drawn at natural size.
  PictureSize (*pictureSize)(std::string_view key) = nullptr;
  std::span<const ControlRow> controls{};  // front-most first
};

}  // namespace forms
