// The view through the telescope: the optics decides, the bench's controls show it.
#include <utility>

#include "bench/lab_bench.h"
#include "optics/cross_image.h"
#include "optics/number.h"
#include "optics/spectrum.h"
#include "optics/telescope.h"
#include "optics/verniers.h"

namespace bench {

void LabBench::drawCrossAt(double x, double y) {
  const optics::Cross cross = optics::crossAt(x, y);
  for (const auto& [line, stroke] : {std::pair{&crossVertical, cross.vertical},
                                     std::pair{&crossHorizontal, cross.horizontal}}) {
    line->X1 = stroke.x1;
    line->Y1 = stroke.y1;
    line->X2 = stroke.x2;
    line->Y2 = stroke.y2;
  }
}

void LabBench::layOutSpectrum(double anchor) {
  // Across the field only: a slit's image is taller than the field, so tilting the
  // telescope shows no change in it, and the lines keep the height they start with.
  const auto xs = optics::lineXs(anchor);
  for (int i = 0; i < optics::kSpectralLines; ++i)
    spectrumLine(i).X1 = spectrumLine(i).X2 = xs[static_cast<std::size_t>(i)];
}

void LabBench::showSpectrum() {
  const optics::Setup now = setup();
  for (int i = 0; i < optics::kSpectralLines; ++i)
    spectrumLine(i).Visible = optics::lineSeen(i, spectrumLine(i).X1, now);
  slitImage.Visible = optics::slitImageSeen(now);
}

void LabBench::showCrossImage() {
  const bool seen = optics::crossImageSeen(setup());
  crossVertical.Visible = seen;
  crossHorizontal.Visible = seen;
}

void LabBench::placeCrossImage() {
  switch (optics::faceAt(telescopePosition)) {
    case optics::Face::First: drawCrossAt(firstFaceX, imageHeights.first); break;
    case optics::Face::Second: drawCrossAt(secondFaceX, imageHeights.second); break;
    case optics::Face::None: break;
  }
}

void LabBench::aimCrossImage() {
  const auto x = optics::crossImageX(telescopePosition);
  if (!x) return;
  (optics::faceAt(telescopePosition) == optics::Face::First ? firstFaceX : secondFaceX) = *x;
}

void LabBench::showVerniers() {
  // In free measurement the circle can be read at any angle.
  const bool open = freeMode() || optics::verniersOpen(setup());
  lowerVernier.Visible = open;
  upperVernier.Visible = open;
}

}  // namespace bench
