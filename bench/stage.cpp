// Putting the prism or the grating on the stage and taking it off again.
#include "bench/form1.h"
#include "scene/texts.h"

namespace bench {

namespace {

// Levelling screws a and b, on the table picture and on the stage top view, can be turned
// only while their hotspots are visible.
void setScrewsABUsable(Form1& f, bool usable) {
  for (forms::Label* screw : {&f.Label13(0), &f.Label13(1), &f.Label14(0), &f.Label14(1)})
    screw->Visible = usable;
}

}  // namespace

void Form1::Label6_Click() {
  // 1. Already there: say so, and still bring the field of view up to date.
  if (san.Visible) {
    window.runtime().MsgBox(scene::text::kPrismAlreadyOn, scene::text::kWarning);
  } else {
    // 2. Take the prism from the tray; the grating's place is uncovered again.
    Image5.Visible = true;
    san.Visible = true;
    Image4.Visible = false;
    setScrewsABUsable(*this, true);
  }

  // 3. The grating goes back to the tray, if it was on the stage.
  guang.Visible = false;

  // 4.
  setcrossx();
  showcross();
  placecross();
  showwindows();
  showspectrum();
}

void Form1::Label8_Click() {
  // 1. Already there: say so, and still recompute the spectrum.
  if (guang.Visible) {
    window.runtime().MsgBox(scene::text::kGratingAlreadyOn, scene::text::kWarning);
  } else {
    // 2. Take the grating from the tray; the prism's place is uncovered, and with it goes
    //    the cross image that only the prism reflects.
    Image4.Visible = true;
    guang.Visible = true;
    Image5.Visible = false;
    Line10.Visible = false;
    Line11.Visible = false;
    setScrewsABUsable(*this, false);
  }

  // 3. The prism goes back to the tray, if it was on the stage.
  san.Visible = false;

  // 4. Vernier windows opened for the prism would otherwise stay open over the grating at
  //    a position that has no grating reading.
  showspectrum();
  showwindows();
}

void Form1::xianshi_Click() {
  // 1. Nothing to take off: say so, and go on all the same.
  if (!guang.Visible && !san.Visible)
    window.runtime().MsgBox(scene::text::kPutAnElementOn, scene::text::kHint);

  // 2. The letters a, b, c go, as when the pointer crosses the stage.
  xianshi_MouseMove();

  // 3. The prism back to the tray: screws a and b are locked.
  if (san.Visible) {
    san.Visible = false;
    Image5.Visible = false;
    setScrewsABUsable(*this, false);
  }

  // 4. Then the grating back to the tray: screws a and b are free again.
  if (guang.Visible) {
    guang.Visible = false;
    Image4.Visible = false;
    setScrewsABUsable(*this, true);
  }

  // 5. The cross keeps the x it had; only where it stands and what is seen are redone.
  showcross();
  placecross();
  showwindows();
  showspectrum();
}

}  // namespace bench
