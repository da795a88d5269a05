// Putting the prism or the grating on the stage and taking it off again.
#include "bench/lab_bench.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace text = scene::text;

// Levelling screws a and b, on the table picture and on the stage plate, can be turned
// only while their handles are visible: they level the prism, not the grating.
void setScrewsABUsable(LabBench& b, bool usable) {
  for (forms::Label* screw : {&b.screwA(0), &b.screwA(1), &b.screwB(0), &b.screwB(1)})
    screw->Visible = usable;
}

}  // namespace

void LabBench::takePrism() {
  if (prismOn()) {
    // Already there: say so, and still bring the field of view up to date.
    window.runtime().MsgBox(text::current().prismAlreadyOn, text::current().warning);
  } else {
    // From the tray; the grating's place in the tray is uncovered again.
    prismCover.Visible = true;
    prismOnStage.Visible = true;
    gratingCover.Visible = false;
    setScrewsABUsable(*this, true);
  }
  // The grating goes back to the tray, if it was on the stage.
  gratingOnStage.Visible = false;

  aimCrossImage();
  showCrossImage();
  placeCrossImage();
  showVerniers();
  showSpectrum();
}

void LabBench::takeGrating() {
  if (gratingOn()) {
    // Already there: say so, and still recompute the spectrum.
    window.runtime().MsgBox(text::current().gratingAlreadyOn, text::current().warning);
  } else {
    // From the tray; the prism's place is uncovered, and with it goes the cross image that
    // only the prism reflects.
    gratingCover.Visible = true;
    gratingOnStage.Visible = true;
    prismCover.Visible = false;
    crossVertical.Visible = false;
    crossHorizontal.Visible = false;
    setScrewsABUsable(*this, false);
  }
  // The prism goes back to the tray, if it was on the stage.
  prismOnStage.Visible = false;

  // Vernier windows opened for the prism would otherwise stay open over the grating at a
  // position that has no grating reading.
  showSpectrum();
  showVerniers();
}

void LabBench::clearStage() {
  // Nothing to take off: say so, and go on all the same.
  if (!gratingOn() && !prismOn()) window.runtime().MsgBox(text::current().putAnElementOn, text::current().hint);

  // The letters a, b, c go, as when the pointer crosses the stage.
  pointerOnStage();

  // The prism back to the tray: screws a and b are locked.
  if (prismOn()) {
    prismOnStage.Visible = false;
    prismCover.Visible = false;
    setScrewsABUsable(*this, false);
  }
  // Then the grating back to the tray: screws a and b are free again.
  if (gratingOn()) {
    gratingOnStage.Visible = false;
    gratingCover.Visible = false;
    setScrewsABUsable(*this, true);
  }

  // The cross keeps the x it had; only where it stands and what is seen are redone.
  showCrossImage();
  placeCrossImage();
  showVerniers();
  showSpectrum();
}

}  // namespace bench
