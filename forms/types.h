// Plain value types shared by the forms runtime and everything built on it.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

// Every coordinate in the core is in twips: 15 to a pixel at 96 dots per inch.
using Twips = int;
constexpr int kTwipsPerPixel = 15;

// A 24-bit colour written &H00BBGGRR: red in the low byte, blue in the high one.
using Colour = std::uint32_t;
constexpr int red(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// The kinds of control a scene row can describe.
enum class Kind { Label, Image, Line, Shape };
enum class ShapeKind { Rectangle, Circle };
enum class Cursor { Arrow, PointingHand, PinchingHand, Eye };
enum class Event { MouseDown, MouseMove, Click, Unload, Wheel };

// The button mask handed to mouse events.
enum Button : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Index of a control that is not an element of a control array.
constexpr int kNoIndex = -1;

struct Rect {
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;

  constexpr bool contains(Twips x, Twips y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  bool operator==(const Rect&) const = default;
};

// A picture's size in pixels at actual size.
struct PictureSize {
  int width = 0;
  int height = 0;
};

struct Font {
  std::string_view family;  // empty: the window's default font
  double points = 0;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct MouseArgs {
  int index = kNoIndex;
  int button = 0;
  int shift = 0;
  Twips x = 0;
  Twips y = 0;
  int notches = 0;  // Wheel: notches turned, positive away from the student
};

}  // namespace forms
