// The levelling screws a and b under the prism table, and the telescope's elevation
// screw: each click moves the heights of the two faces' cross images.
#include <cstdint>
#include <limits>

#include "bench/form1.h"
#include "scene/texts.h"

namespace bench {

namespace {

// One click of any screw moves an image 100 twips: the left button downwards (y grows),
// the right one upwards, any other button not at all.
int clickStep(int Button) {
  if (Button == forms::kLeftButton) return +100;
  if (Button == forms::kRightButton) return -100;
  return 0;
}

// Moves the two faces' image heights by the given steps. hy2 is a 16-bit integer: a click
// that would carry it out of range finds the screw at its stop, and then neither height
// moves. Says whether they moved.
bool moveImages(Form1& f, int hy1Step, int hy2Step) {
  const int hy2 = f.hy2 + hy2Step;
  if (hy2 < std::numeric_limits<std::int16_t>::min() ||
      hy2 > std::numeric_limits<std::int16_t>::max())
    return false;
  f.hy1 += static_cast<float>(hy1Step);
  f.hy2 = static_cast<std::int16_t>(hy2);
  return true;
}

// Screws a and b tilt the table about different axes, so the same button moves the
// images in opposite ways: hy1Sign is +1 for screw a, -1 for screw b. The two faces'
// images always move against each other; the new heights are drawn only where the
// telescope sees a face, and the windows follow whether the images are now level.
void turnLevellingScrew(Form1& f, int Button, int hy1Sign) {
  const int step = hy1Sign * clickStep(Button);
  moveImages(f, step, -step);
  f.placecross();
  f.showwindows();
}

}  // namespace

void Form1::Label13_MouseDown(int Button) {
  // 1. Name the screw being turned.
  Label3.Visible = true;
  Label4.Visible = false;
  Label5.Visible = false;
  // 2-5. The left button lowers the first face's image and raises the second's.
  turnLevellingScrew(*this, Button, +1);
}

void Form1::Label14_MouseDown(int Button) {
  // Screw b also clears the elevation screw's captions; screw a leaves them as they are.
  Label7(0).Visible = false;
  Label7(1).Visible = false;
  // Name the screw being turned.
  Label4.Visible = true;
  Label3.Visible = false;
  Label5.Visible = false;
  // The left button raises the first face's image and lowers the second's.
  turnLevellingScrew(*this, Button, -1);
}

void Form1::tiao_MouseDown(int Button) {
  // 1. Tilting the telescope makes sense only once the prism's two images are level.
  const bool level = hy1 == hy2;
  if (level && san.Visible) {
    // 2. The whole telescope tilts: both images and the spectrum move together, and
    //    level images stay level.
    if (const int step = clickStep(Button); step != 0) {
      if (moveImages(*this, step, step)) gy0 += step;
      placecross();
    }
    guangpu(0, gy0);
  } else if (!level) {
    // 3.
    window.runtime().MsgBox(scene::text::kLevelFirst, scene::text::kHint);
  } else {
    // 4.
    window.runtime().MsgBox(scene::text::kCheckThePrism, scene::text::kHint);
  }
}

}  // namespace bench
