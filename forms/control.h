// The four kinds of lightweight control a window draws on its surface, and control
// arrays. Properties that handlers read and write keep their familiar names (Visible,
// Caption, X1, BorderWidth); the rest is fixed by the scene table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/error.h"
#include "forms/types.h"

namespace forms {

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // "tui(3)" or "Label1": how errors and tests name a control.
  std::string displayName() const;

  // Labels and images take the mouse; lines and shapes are drawing only.
  virtual bool takesMouse() const { return false; }
  virtual bool hits(Twips x, Twips y) const;
  virtual Cursor cursor() const { return Cursor::Arrow; }

  bool Visible = true;

 protected:
  Control(Kind kind, std::string name, int index, bool visible);

 private:
  Kind kind_;
  std::string name_;
  int index_;
};

class Label final : public Control {
 public:
  Label(std::string name, int index, bool visible, Rect rect, std::string caption,
        Font font, Colour foreColour, Cursor cursor);
  bool takesMouse() const override { return true; }
  bool hits(Twips x, Twips y) const override { return rect.contains(x, y); }
  Cursor cursor() const override { return cursor_; }

  std::string Caption;
  const Rect rect;
  const Font font;
  const Colour foreColour;

 private:
  Cursor cursor_;
};

class Image final : public Control {
 public:
  Image(std::string name, int index, bool visible, Rect rect, std::string picture,
        bool stretch, Cursor cursor);
  // An image takes the mouse over its whole rectangle, transparent pixels included.
  bool takesMouse() const override { return true; }
  bool hits(Twips x, Twips y) const override { return rect.contains(x, y); }
  Cursor cursor() const override { return cursor_; }

  const Rect rect;
  const std::string picture;  // key in the picture list
  const bool stretch;

 private:
  Cursor cursor_;
};

class Line final : public Control {
 public:
  Line(std::string name, int index, bool visible, float x1, float y1, float x2, float y2,
       Colour colour, std::int16_t borderWidth);

  float X1;
  float Y1;
  float X2;
  float Y2;
  std::int16_t BorderWidth;  // pixels
  const Colour colour;
};

class Shape final : public Control {
 public:
  Shape(std::string name, int index, bool visible, Rect rect, ShapeKind shape,
        Colour fillColour, Colour outlineColour);

  // A circle takes the shorter side as its diameter and is centred in the rectangle.
  Rect drawnRect() const;

  const Rect rect;
  const ShapeKind shape;
  const Colour fillColour;
  const Colour outlineColour;
};

// The elements of one control array, addressed by their own indices. An index the array
// does not have is a run-time error, never a silent miss.
template <class T>
class ControlArray {
 public:
  ControlArray() = default;
  ControlArray(std::string name, int lowest, std::vector<T*> elements)
      : name_(std::move(name)), lowest_(lowest), elements_(std::move(elements)) {}

  T& operator()(int index) const {
    if (index < lowest_ || index >= lowest_ + static_cast<int>(elements_.size()))
      throw RuntimeError("Control array element '" + name_ + "(" + std::to_string(index) +
                         ")' doesn't exist");
    return *elements_[static_cast<std::size_t>(index - lowest_)];
  }
  int lowest() const { return lowest_; }
  int highest() const { return lowest_ + static_cast<int>(elements_.size()) - 1; }

 private:
  std::string name_;
  int lowest_ = 0;
  std::vector<T*> elements_;
};

}  // namespace forms
