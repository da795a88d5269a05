/*
 * Builds a window's controls from its scene rows and turns each one into drawing items. fromRow
 * picks one of four concrete classes by the row's kind, and each constructor copies only the row
 * fields its kind uses. Each draw appends one item to the caller's vector, taking from the window
 * layout what the control lacks: the default font, the halo colour and natural picture sizes.
 */
#include "forms/control.h"

#include <algorithm>

namespace forms {

namespace {

// Captions keep the CR LF line breaks they were written with; drawing items use '\n'.
std::string withNewlines(const std::string& caption) {
  std::string text;
  text.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A '\r' is dropped only when a '\n' follows it, so "a\r\nb" becomes "a\nb" while a lone '\r'
    // stays in the text.
    if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') continue;
    text += caption[i];
  }
  return text;
}

}  // namespace

std::unique_ptr<Control> Control::fromRow(const ControlRow& row) {
  switch (row.kind) {
    case Kind::Label: return std::make_unique<Label>(row);
    case Kind::Image: return std::make_unique<Image>(row);
    case Kind::Line: return std::make_unique<Line>(row);
    case Kind::Shape: return std::make_unique<Shape>(row);
  }
  // The switch has no default, so only a kind value outside the four enumerators gets here.
  throw RuntimeError("Unknown control kind for '" + std::string(row.name) + "'");
}

Control::Control(std::string name, int index, bool visible)
    : Visible(visible), name_(std::move(name)), index_(index) {}

std::string Control::displayName() const {
  // A name "Foo" with index 3 gives "Foo(3)"; with kNoIndex the name stands alone.
  if (index_ == kNoIndex) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

Label::Label(const ControlRow& row)
    : Control(std::string(row.name), row.index, row.visible),
      Caption(row.caption),
      rect(row.rect),
      font(row.font),
      foreColour(row.colour),
      halo(row.halo),
      cursor_(row.cursor) {}

void Label::draw(const WindowLayout& window, std::vector<Item>& out) const {
  if (Caption.empty()) return;
  // An empty family replaces the whole font with the window's, size included, not just the family.
  TextItem text = layOut(rect, withNewlines(Caption), font.family.empty() ? window.font : font,
                         foreColour);
  // layOut leaves halo empty; only a haloed label gets the window's paper colour.
  if (halo) text.halo = window.paper;
  out.push_back(std::move(text));
}

Image::Image(const ControlRow& row)
    : Control(std::string(row.name), row.index, row.visible),
      rect(row.rect),
      picture(row.picture),
      stretch(row.stretch),
      cursor_(row.cursor) {}

void Image::draw(const WindowLayout& window, std::vector<Item>& out) const {
  Rect where = rect;
  // When the picture is stretched, or the window has no size lookup, the control's rectangle is
  // used as is; otherwise the left and top stay and the pixel size is converted to twips.
  if (!stretch && window.pictureSize) {
    // At natural size the picture may reach beyond the control's rectangle.
    const PictureSize size = window.pictureSize(picture);
    where.width = size.width * kTwipsPerPixel;
    where.height = size.height * kTwipsPerPixel;
  }
  out.push_back(ImageItem{picture, where, stretch});
}

Line::Line(const ControlRow& row)
    : Control(std::string(row.name), row.index, row.visible),
      X1(row.x1),
      Y1(row.y1),
      X2(row.x2),
      Y2(row.y2),
      BorderWidth(static_cast<std::int16_t>(row.borderWidth)),
      colour(row.colour) {}

Rect Line::bounds() const {
  // The ends may come in any order: X1 300 and X2 100 give a left of 100 and a width of 200.
  const auto [left, right] = std::minmax(X1, X2);
  const auto [top, bottom] = std::minmax(Y1, Y2);
  return {Twips(left), Twips(top), Twips(right - left), Twips(bottom - top)};
}

void Line::draw(const WindowLayout&, std::vector<Item>& out) const {
  out.emplace_back(std::in_place_type<LineItem>, LineItem{X1, Y1, X2, Y2, BorderWidth, colour});
}

Shape::Shape(const ControlRow& row)
    : Control(std::string(row.name), row.index, row.visible),
      rect(row.rect),
      shape(row.shape),
      fillColour(row.colour),
      outlineColour(row.outline) {}

Rect Shape::bounds() const {
  if (shape == ShapeKind::Rectangle) return rect;
  // Any kind other than Rectangle is fitted to a centred square: a 600 by 400 rectangle at (0, 0)
  // gives d 400, left 100, top 0.
  const Twips d = std::min(rect.width, rect.height);
  return {rect.left + (rect.width - d) / 2, rect.top + (rect.height - d) / 2, d, d};
}

void Shape::draw(const WindowLayout&, std::vector<Item>& out) const {
  // Drawing uses bounds(), so a circle's item gets the centred square rather than the full
  // rectangle.
  out.push_back(ShapeItem{bounds(), shape, fillColour, outlineColour});
}

}  // namespace forms
