// The levelling screws a and b under the prism table, and the telescope's elevation screw.
#include "bench/lab_bench.h"
#include "optics/screws.h"
#include "scene/texts.h"

namespace bench {

namespace {

// Names the screw being turned, and only that one.
void nameScrew(LabBench& b, forms::Label& letter) {
  for (forms::Label* l : {&b.letterA, &b.letterB, &b.letterC}) l->Visible = l == &letter;
}

// Either levelling screw moves the two faces' images against each other. The new heights
// are drawn only where the telescope sees a face, and the windows follow whether the
// images are now level.
void turnLevelling(LabBench& b, optics::LevellingScrew screw, int button) {
  optics::turnLevellingScrew(b.imageHeights, screw, opticsButton(button));
  b.placeCrossImage();
  b.showVerniers();
}

}  // namespace

void LabBench::turnScrewA(int button) {
  nameScrew(*this, letterA);
  // The left button lowers the first face's image and raises the second's.
  turnLevelling(*this, optics::LevellingScrew::A, button);
}

void LabBench::turnScrewB(int button) {
  // Screw b also clears the elevation screw's captions; screw a leaves them as they are.
  elevationCaption(0).Visible = false;
  elevationCaption(1).Visible = false;
  nameScrew(*this, letterB);
  // The left button raises the first face's image and lowers the second's.
  turnLevelling(*this, optics::LevellingScrew::B, button);
}

void LabBench::turnElevationScrew(int button) {
  // Tilting the telescope makes sense only once the prism's two images are level.
  const bool level = imageHeights.level();
  if (level && prismOn()) {
    // Both images move together; the spectrum, taller than the field, shows no change.
    if (optics::screwStep(opticsButton(button)) != 0) {
      optics::tiltTelescope(imageHeights, opticsButton(button));
      placeCrossImage();
    }
    layOutSpectrum(0);
  } else if (!level) {
    window.runtime().MsgBox(scene::text::current().levelFirst, scene::text::current().hint);
  } else {
    window.runtime().MsgBox(scene::text::current().checkThePrism, scene::text::current().hint);
  }
}

}  // namespace bench
