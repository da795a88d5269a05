#include "forms/control.h"

#include <algorithm>

namespace forms {

Control::Control(Kind kind, std::string name, int index, bool visible)
    : Visible(visible), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::displayName() const {
  if (index_ == kNoIndex) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

bool Control::hits(Twips, Twips) const { return false; }

Label::Label(std::string name, int index, bool visible, Rect rect, std::string caption,
             Font font, Colour foreColour, Cursor cursor)
    : Control(Kind::Label, std::move(name), index, visible),
      Caption(std::move(caption)),
      rect(rect),
      font(std::move(font)),
      foreColour(foreColour),
      cursor_(cursor) {}

Image::Image(std::string name, int index, bool visible, Rect rect, std::string picture,
             bool stretch, Cursor cursor)
    : Control(Kind::Image, std::move(name), index, visible),
      rect(rect),
      picture(std::move(picture)),
      stretch(stretch),
      cursor_(cursor) {}

Line::Line(std::string name, int index, bool visible, float x1, float y1, float x2,
           float y2, Colour colour, std::int16_t borderWidth)
    : Control(Kind::Line, std::move(name), index, visible),
      X1(x1),
      Y1(y1),
      X2(x2),
      Y2(y2),
      BorderWidth(borderWidth),
      colour(colour) {}

Shape::Shape(std::string name, int index, bool visible, Rect rect, ShapeKind shape,
             Colour fillColour, Colour outlineColour)
    : Control(Kind::Shape, std::move(name), index, visible),
      rect(rect),
      shape(shape),
      fillColour(fillColour),
      outlineColour(outlineColour) {}

Rect Shape::drawnRect() const {
  if (shape == ShapeKind::Rectangle) return rect;
  const Twips d = std::min(rect.width, rect.height);
  return {rect.left + (rect.width - d) / 2, rect.top + (rect.height - d) / 2, d, d};
}

}  // namespace forms
