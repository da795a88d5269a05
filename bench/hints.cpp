// Names of screws and switches shown while the pointer rests on them. There is no timer:
// a hint stays until the pointer reaches a place whose handler hides it.
#include <initializer_list>

#include "bench/form1.h"

namespace bench {

namespace {

void hide(std::initializer_list<forms::Label*> hints) {
  for (forms::Label* hint : hints) hint->Visible = false;
}

}  // namespace

// The bare bench clears every hint but the lamp's, which only the lamp picture clears.
void Form1::Form_MouseMove() {
  hide({&Label5, &Label3, &Label4, &Label16, &Label17, &Label7(0), &Label7(1)});
}

void Form1::Image3_MouseMove() {
  hide({&Label5, &Label3, &Label4, &Label2, &Label7(0), &Label7(1), &Label16, &Label17});
}

// The telescope picture counts as bare bench.
void Form1::wang_MouseMove() { Form_MouseMove(); }

// Leaving the elevation screw for the telescope's own hotspot.
void Form1::tui_MouseMove() { hide({&Label7(0), &Label7(1)}); }

void Form1::Label12_MouseMove() { Label2.Visible = true; }

// Screws a and b leave the other letters alone, so the student can compare them.
void Form1::Label13_MouseMove() { Label3.Visible = true; }

void Form1::Label14_MouseMove() { Label4.Visible = true; }

void Form1::Label15_MouseMove() {
  Label5.Visible = true;
  hide({&Label3, &Label4});
}

void Form1::xianshi_MouseMove() { hide({&Label5, &Label3, &Label4}); }

// The caption goes by the telescope position: each elevation-screw hotspot can be reached
// only where the telescope lies beside its own caption.
void Form1::tiao_MouseMove() {
  if (wangpos > 16)
    Label7(1).Visible = true;
  else if (wangpos < 4)
    Label7(0).Visible = true;
}

}  // namespace bench
