// The mercury lamp's switch and the collimator's slit.
#include <cstdint>

#include "bench/lab_bench.h"
#include "optics/spectrum.h"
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

void LabBench::switchLamp() {
  glow.Visible = !glow.Visible;
  // The caption names what the next click will do; the slit can be set only while the
  // lamp is lit.
  lampCaption.Caption = lampLit() ? scene::text::current().lampOff : scene::text::current().lampOn;
  slitKnob.Visible = lampLit();
  showSpectrum();
}

void LabBench::setSlit(int button) {
  // The direct image of the slit shows wherever the telescope points, until a rule hides
  // it again.
  slitImage.Visible = true;

  std::int16_t& width = slitImage.BorderWidth;
  if (button == forms::kLeftButton) {
    if (width < kWidestSlit) ++width;
  } else if (button == forms::kRightButton) {
    if (width > 1)
      --width;
    else
      slitImage.Visible = false;
  }

  // Every coloured line is an image of the same slit.
  for (int i = 0; i < optics::kSpectralLines; ++i) spectrumLine(i).BorderWidth = width;
}

}  // namespace bench
