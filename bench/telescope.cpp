// Turning the telescope round the stage, and bringing up to date everything that depends
// on where it points.
#include "bench/lab_bench.h"
#include "optics/free_optics.h"
#include "optics/spectrum.h"
#include "optics/telescope.h"

namespace bench {

void LabBench::turnTelescope(int button) {
  // The elevation screw's captions go as soon as the telescope is touched.
  elevationCaption(0).Visible = false;
  elevationCaption(1).Visible = false;

  // Turn, if the button and the bound allow it.
  const int next = optics::turn(telescopePosition, opticsButton(button), gratingOn());
  if (next != telescopePosition) {
    telescopeView(telescopePosition).Visible = false;
    telescopeHandle(telescopePosition).Visible = false;
    telescopePosition = next;
    telescopeView(telescopePosition).Visible = true;
    telescopeHandle(telescopePosition).Visible = true;
  }

  // The screw letters go too.
  letterA.Visible = false;
  letterB.Visible = false;
  letterC.Visible = false;

  aimCrossImage();
  // The lines are laid out at every position, even where none can be seen.
  layOutSpectrum(optics::spectrumAnchor(telescopePosition));
  showSpectrum();
  showCrossImage();
  placeCrossImage();
  showVerniers();
  showElevationScrews();
}

void LabBench::showElevationScrews() {
  // Each handle is only ever shown here; the way between the two passes 4 or 16, which
  // hides both. In free measurement, each handle shows while the telescope looks near
  // enough its face's normal for the face's image to be in the field.
  if (freeMode()) {
    for (const int face : {0, 1})
      elevationScrew(face == 0 ? 2 : 1).Visible = optics::free::inField(optics::free::crossOffset(
          telescopeDegrees(), optics::free::faceNormal(face, apparatus.apex)));
    return;
  }
  switch (optics::faceAt(telescopePosition)) {
    case optics::Face::First: elevationScrew(2).Visible = true; break;
    case optics::Face::Second: elevationScrew(1).Visible = true; break;
    case optics::Face::None:
      elevationScrew(1).Visible = false;
      elevationScrew(2).Visible = false;
      break;
  }
}

}  // namespace bench
