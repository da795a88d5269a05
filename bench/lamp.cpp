// The mercury lamp's switch and the collimator's slit.
#include <cstdint>

#include "bench/form1.h"
#include "forms/types.h"
#include "scene/texts.h"

namespace bench {

namespace {

// The widest slit, in pixels. The field of view is about 161 pixels across and lines of
// different colours stand 16 pixels apart at the closest: at 8 pixels a gap of 8 stays
// between them, so every line still reads as a line of its own. The yellow doublet,
// 3 pixels apart, merges well before that, and that is worth seeing: a wide slit blurs
// what a narrow one resolves. Stopping here also keeps the width far from overflowing.
constexpr std::int16_t kWidestSlit = 8;

}  // namespace

void Form1::Label12_Click() {
  // 1. The glow follows its own present state.
  gongd.Visible = !gongd.Visible;

  // 2. The caption names what the next click will do; the slit can be set only while
  //    the lamp is lit.
  if (Label2.Caption == scene::text::kLampOff) {
    Label2.Caption = scene::text::kLampOn;
    Label22.Visible = false;
  } else {
    Label2.Caption = scene::text::kLampOff;
    Label22.Visible = true;
  }

  // 3.
  showspectrum();
}

void Form1::Label22_MouseDown(int Button) {
  // 1. The direct image of the slit shows wherever the telescope points, until a rule
  //    hides it again.
  color(8).Visible = true;

  // 2. Left widens, right narrows; at the narrowest a right press closes the slit.
  std::int16_t& width = color(8).BorderWidth;
  if (Button == forms::kLeftButton) {
    if (width < kWidestSlit) ++width;
  } else if (Button == forms::kRightButton) {
    if (width > 1)
      --width;
    else
      color(8).Visible = false;
  }

  // 3. Every coloured line is an image of the same slit.
  for (int i = 0; i <= 7; ++i) color(i).BorderWidth = color(8).BorderWidth;
}

// A left press acts once, through the mouse-down; the click adds nothing.
void Form1::Label22_Click() {}

}  // namespace bench
