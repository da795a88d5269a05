// The two vernier windows of the divided circle. The readings are fixed: one row for
// each configuration in which the experiment measures an angle.
#include <string_view>

#include "bench/form1.h"
#include "scene/texts.h"

namespace bench {

namespace {

using scene::text::Reading;

// Sets the caption to the column's text of the row for this position and element; where
// the experiment has no row the caption keeps whatever it last said.
void setReading(forms::Label& caption, std::string_view Reading::*column, int wangpos,
                bool grating) {
  for (const Reading& row : scene::text::kReadings)
    if (row.position == wangpos && row.grating == grating) caption.Caption = row.*column;
}

// Either window: the upper one shows its reading in Label16, the lower one in Label17.
// The lamp is not consulted: an open window still reads after the lamp goes off.
void readWindow(const Form1& f, forms::Label& caption, std::string_view Reading::*column) {
  // 1.
  caption.Visible = true;
  // 2-4. The grating's rows come first; the prism's only when the grating is not on.
  if (f.guang.Visible)
    setReading(caption, column, f.wangpos, true);
  else if (f.san.Visible)
    setReading(caption, column, f.wangpos, false);
}

}  // namespace

void Form1::label20_MouseMove() { readWindow(*this, Label16, &Reading::upper); }

void Form1::label21_MouseMove() { readWindow(*this, Label17, &Reading::lower); }

}  // namespace bench
