// The four kinds of lightweight control a window draws on its surface, and control
// arrays. Properties that handlers read and write keep their familiar names (Visible,
// Caption, X1, BorderWidth); the rest is fixed by the scene table.
//
// Each kind is one recipe, in one place: the twips it covers, whether it takes the mouse,
// and the drawing items it adds to its window's display list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/display_list.h"
#include "forms/error.h"
#include "forms/layout.h"
#include "forms/types.h"

namespace forms {

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Builds the control a scene row describes.
  static std::unique_ptr<Control> fromRow(const ControlRow& row);

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // Its key, with the index for an array's element: how errors name a control.
  std::string displayName() const;

  // The rectangle the control stands in, in twips.
  virtual Rect bounds() const = 0;
  // Labels and images take the mouse over their whole bounds; lines and shapes never.
  virtual bool takesMouse() const { return false; }
  virtual Cursor cursor() const { return Cursor::Arrow; }
  // Appends what the control shows; a hidden control is never asked.
  virtual void draw(const WindowLayout& window, std::vector<Item>& out) const = 0;

  bool hits(Twips x, Twips y) const { return takesMouse() && bounds().contains(x, y); }

  bool Visible = true;

 protected:
  Control(std::string name, int index, bool visible);

 private:
  std::string name_;
  int index_;
};

class Label final : public Control {
 public:
  explicit Label(const ControlRow& row);
  Rect bounds() const override { return rect; }
  bool takesMouse() const override { return true; }
  Cursor cursor() const override { return cursor_; }
  // Its caption, from the top left, in its own font or else the window's; a label with no
  // caption is a hotspot and draws nothing.
  void draw(const WindowLayout& window, std::vector<Item>& out) const override;

  std::string Caption;
  // The box its caption is laid out in: a language may give a longer caption a larger one.
  Rect rect;
  const Font font;
  const Colour foreColour;
  const bool halo;  // ringed with the window's paper colour

 private:
  Cursor cursor_;
};

class Image final : public Control {
 public:
  explicit Image(const ControlRow& row);
  // An image takes the mouse over its whole rectangle, transparent pixels included.
  Rect bounds() const override { return rect; }
  bool takesMouse() const override { return true; }
  Cursor cursor() const override { return cursor_; }
  // Stretched over its rectangle, or at the picture's natural size from its top left.
  void draw(const WindowLayout& window, std::vector<Item>& out) const override;

  const Rect rect;
  std::string picture;  // key in the picture list; a language may letter it anew
  const bool stretch;

 private:
  Cursor cursor_;
};

class Line final : public Control {
 public:
  explicit Line(const ControlRow& row);
  Rect bounds() const override;
  void draw(const WindowLayout& window, std::vector<Item>& out) const override;

  float X1;
  float Y1;
  float X2;
  float Y2;
  std::int16_t BorderWidth;  // pixels
  const Colour colour;
};

class Shape final : public Control {
 public:
  explicit Shape(const ControlRow& row);
  // A circle takes the shorter side of the rectangle as its diameter, centred in it.
  Rect bounds() const override;
  void draw(const WindowLayout& window, std::vector<Item>& out) const override;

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
