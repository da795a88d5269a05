// Reading the two vernier windows of the divided circle, looking into them through the
// magnifier, and writing their readings down.
#include "bench/lab_bench.h"
#include "bench/report.h"
#include "optics/spectrum.h"
#include "optics/verniers.h"
#include "scene/texts.h"

namespace bench {

namespace {

// Either window shows its reading caption. The caption takes the reading for what lies on
// the stage at this position; where the experiment takes none it keeps whatever it last
// said. The lamp is not consulted: an open window still reads after the lamp goes off.
void readWindow(const LabBench& b, forms::Label& caption, optics::Angle optics::Readings::*window) {
  caption.Visible = true;
  if (b.freeMode()) {
    const optics::Readings r = b.freeReadings();
    caption.Caption = scene::text::angleText((r.*window).degrees, (r.*window).minutes);
  } else if (const auto r = optics::readings(b.telescopePosition, b.onStage()))
    caption.Caption = scene::text::angleText((*r.*window).degrees, (*r.*window).minutes);
}

}  // namespace

void LabBench::readUpperVernier() { readWindow(*this, upperReading, &optics::Readings::upper); }

void LabBench::readLowerVernier() { readWindow(*this, lowerReading, &optics::Readings::lower); }

// Whatever the pointer last moved onto, and whatever a handler showed or hid under it
// since, the magnifier shows a window only while the pointer rests on it and the window
// reads, by the rule its caption follows.
std::optional<LabBench::LookingInto> LabBench::lookingInto() const {
  const forms::Control* under = window.controlUnderPointer();
  if (under != &upperVernier && under != &lowerVernier) return std::nullopt;
  const auto r = freeMode() ? freeReadings() : optics::readings(telescopePosition, onStage());
  if (!r) return std::nullopt;
  if (under == &upperVernier) return LookingInto{VernierWindow::Upper, r->upper};
  return LookingInto{VernierWindow::Lower, r->lower};
}

// Both windows at once, wherever the experiment takes a reading; with the grating, the line
// on the hair goes with them.
void LabBench::recordReadings() {
  if (freeMode()) {
    // Whatever stands nearest the hair goes down with the readings, on the hair or not.
    freeNotebook.record({onHair(), freeReadings()});
    return;
  }
  const optics::Element element = onStage();
  const auto r = optics::readings(telescopePosition, element);
  if (!r) return;
  std::optional<optics::MercuryLine> line;
  if (element == optics::Element::Grating)
    line = optics::lineOnHair(telescopePosition);
  notebook.record({telescopePosition, element, *r, line});
  paperwork.keep(notebookJson(notebook));
}

}  // namespace bench
