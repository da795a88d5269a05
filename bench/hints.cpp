// Names of screws and switches shown while the pointer rests on them. There is no timer:
// a hint stays until the pointer reaches a place whose handler hides it.
#include <initializer_list>

#include "bench/lab_bench.h"

namespace bench {

namespace {

void hide(std::initializer_list<forms::Label*> hints) {
  for (forms::Label* hint : hints) hint->Visible = false;
}

}  // namespace

// The bare bench clears every hint but the lamp's, which only the lamp table clears.
void LabBench::pointerOnBench() {
  hide({&letterC, &letterA, &letterB, &upperReading, &lowerReading, &elevationCaption(0),
        &elevationCaption(1)});
}

void LabBench::pointerOnLampTable() {
  hide({&letterC, &letterA, &letterB, &lampCaption, &elevationCaption(0), &elevationCaption(1),
        &upperReading, &lowerReading});
}

// The telescope's picture counts as bare bench.
void LabBench::pointerOnTelescope() { pointerOnBench(); }

// Leaving the elevation screw for the telescope's own handle.
void LabBench::pointerOnTelescopeHandle() {
  hide({&elevationCaption(0), &elevationCaption(1)});
}

void LabBench::pointerOnLampSwitch() { lampCaption.Visible = true; }

// Screws a and b leave the other letters alone, so the student can compare them.
void LabBench::pointerOnScrewA() { letterA.Visible = true; }

void LabBench::pointerOnScrewB() { letterB.Visible = true; }

void LabBench::pointerOnScrewC() {
  letterC.Visible = true;
  hide({&letterA, &letterB});
}

void LabBench::pointerOnStage() { hide({&letterC, &letterA, &letterB}); }

// The caption goes by the telescope's position: each elevation-screw handle can be reached
// only where the telescope lies beside its own caption.
void LabBench::pointerOnElevationScrew() {
  if (telescopePosition > 16)
    elevationCaption(1).Visible = true;
  else if (telescopePosition < 4)
    elevationCaption(0).Visible = true;
}

}  // namespace bench
