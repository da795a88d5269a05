// The state of the experiment that the optics reads: where the telescope points and what
// the student has set up. Positions are coordinates in twips on the bench's drawing.
#pragma once

namespace optics {

// The telescope turns through nineteen positions round the stage. At 10 it looks straight
// into the collimator; 2 and 18 face the prism's two faces.
inline constexpr int kFirstPosition = 1;
inline constexpr int kLastPosition = 19;
inline constexpr int kStartPosition = 10;
inline constexpr int kStraightThrough = 10;
inline constexpr int kFirstFacePosition = 2;
inline constexpr int kSecondFacePosition = 18;

// The mouse button that turned a screw or the telescope.
enum class Button { Left, Right, Other };

// What lies on the stage.
enum class Element { None, Prism, Grating };

struct Setup {
  int position = kStartPosition;
  bool lampLit = false;
  bool prismOn = false;
  bool gratingOn = false;
  bool imagesLevel = false;  // the two faces' cross images stand at the same height
};

inline bool between(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace optics
