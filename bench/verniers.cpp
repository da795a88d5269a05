// Reading the two vernier windows of the divided circle.
#include "bench/lab_bench.h"
#include "optics/verniers.h"
#include "scene/texts.h"

namespace bench {

namespace {

// Either window shows its reading caption. The caption takes the reading for what lies on
// the stage at this position; where the experiment takes none it keeps whatever it last
// said. The lamp is not consulted: an open window still reads after the lamp goes off.
void readWindow(const LabBench& b, forms::Label& caption, optics::Angle optics::Readings::*window) {
  caption.Visible = true;
  if (const auto r = optics::readings(b.telescopePosition, b.onStage()))
    caption.Caption = scene::text::angleText((*r.*window).degrees, (*r.*window).minutes);
}

}  // namespace

void LabBench::readUpperVernier() { readWindow(*this, upperReading, &optics::Readings::upper); }

void LabBench::readLowerVernier() { readWindow(*this, lowerReading, &optics::Readings::lower); }

}  // namespace bench
