// Free measurement: switching between the two ways of working, each bench's apparatus, the
// telescope turned by dragging its arm, by the fine-adjust screw or by the wheel, and the
// field of view enlarged over the bench.
#include <cmath>
#include <numbers>

#include "bench/lab_bench.h"
#include "optics/free_optics.h"
#include "scene/texts.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace fm = optics::free;

// The arm reaches from the stage's centre to past the eyepiece, and can be taken hold of
// within this distance of its axis.
constexpr double kArmReach = 4770;
constexpr double kArmHalfWidth = 300;

// Every control back as the scene describes it: visibility, captions, line ends and widths.
void restoreScene(forms::Window& window) {
  const auto rows = window.layout().controls;
  const auto& controls = window.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const forms::ControlRow& row = rows[i];
    forms::Control& control = *controls[i];
    control.Visible = row.visible;
    if (auto* label = dynamic_cast<forms::Label*>(&control)) label->Caption = std::string(row.caption);
    if (auto* line = dynamic_cast<forms::Line*>(&control)) {
      line->X1 = row.x1, line->Y1 = row.y1, line->X2 = row.x2, line->Y2 = row.y2;
      line->BorderWidth = static_cast<std::int16_t>(row.borderWidth);
    }
  }
}

// The pointer's angle round the stage's centre, in degrees, growing as the telescope's does
// (y runs down the bench).
double pointerAngle(const LabBench& b, forms::Twips x, forms::Twips y) {
  const forms::Rect s = b.stageArea();
  const double cx = s.left + s.width / 2.0, cy = s.top + s.height / 2.0;
  return std::atan2(y - cy, x - cx) * 180 / std::numbers::pi;
}

// Whether a point lies on the telescope's arm as it is drawn: along its axis beyond the
// stage, and within its tube's half width of it.
bool onArm(const LabBench& b, forms::Twips x, forms::Twips y) {
  const forms::Rect s = b.stageArea();
  const double cx = s.left + s.width / 2.0, cy = s.top + s.height / 2.0;
  const double a = b.telescopeDegrees() * std::numbers::pi / 180;
  const double along = (x - cx) * std::cos(a) + (y - cy) * std::sin(a);
  const double across = -(x - cx) * std::sin(a) + (y - cy) * std::cos(a);
  return along > s.width && along < kArmReach && std::fabs(across) < kArmHalfWidth;
}

}  // namespace

optics::Readings LabBench::freeReadings() const {
  return fm::vernierReadings(telescopeDegrees(), apparatus);
}

fm::OnHair LabBench::onHair() const {
  const fm::OnStage stage = gratingOn() ? fm::OnStage::Grating
                            : prismOn() ? fm::OnStage::Prism
                                        : fm::OnStage::Nothing;
  return fm::nearestOnHair(telescopeDegrees(), apparatus, stage, lampLit());
}

void LabBench::startFree(int bench) {
  restoreScene(window);
  startState();
  mode = Mode::Free;
  apparatus = fm::apparatusOf(bench);
  telescopeAngle = 0;
  drag.reset();
  fieldEnlarged = false;
  // The telescope is one arm drawn at its angle, not the picture at a position: the start
  // state shows only the start position's, which goes.
  telescopeView(telescopePosition).Visible = false;
  telescopeHandle(telescopePosition).Visible = false;
  fineScrew.Visible = true;
  telescopeArm.Visible = true;
  fieldOfView.Visible = true;
  // The report and its papers are the standard notebook's.
  saveButton.Visible = false;
  printButton.Visible = false;
  showVerniers();
}

void LabBench::switchMode() {
  const bool somethingToLose = onStage() != optics::Element::None ||
                               (freeMode() ? !freeNotebook.empty() : !notebook.empty());
  if (somethingToLose &&
      !window.runtime().ask(scene::text::current().switchModeQuestion, scene::text::current().hint,
                            scene::text::current().yes, scene::text::current().no))
    return;
  if (freeMode()) {
    restoreScene(window);
    startState();
    mode = Mode::Standard;
    fieldEnlarged = false;
    drag.reset();
  } else {
    startFree(fm::benchFromSeed(benchSeed++));
  }
}

void LabBench::turnTelescopeBy(int minutes) {
  if (!freeMode()) return;
  telescopeAngle = fm::turned(telescopeAngle, minutes);
  elevationCaption(0).Visible = false;
  elevationCaption(1).Visible = false;
  showElevationScrews();
}

void LabBench::fineAdjust(int button) {
  if (button == forms::kLeftButton) turnTelescopeBy(fm::kFineStep);
  if (button == forms::kRightButton) turnTelescopeBy(-fm::kFineStep);
}

void LabBench::takeHoldOfTelescope(const forms::MouseArgs& args) {
  if (args.button != forms::kLeftButton || !onArm(*this, args.x, args.y)) return;
  drag = Drag{telescopeAngle, pointerAngle(*this, args.x, args.y)};
}

void LabBench::dragTelescope(const forms::MouseArgs& args) {
  if (!drag) return;
  if (!(args.button & forms::kLeftButton) || window.heldControl() != &telescopeArm) {
    drag.reset();  // the button came up, somewhere the bench did not hear it
    return;
  }
  const int turn = fm::dragTurn(drag->pointer, pointerAngle(*this, args.x, args.y));
  turnTelescopeBy(fm::turned(drag->angle, turn) - telescopeAngle);
}

void LabBench::letGoOfTelescope() { drag.reset(); }

void LabBench::wheelTelescope(const forms::MouseArgs& args) {
  if (onArm(*this, args.x, args.y)) turnTelescopeBy(args.notches * fm::kFineStep);
}

void LabBench::enlargeField() {
  fieldEnlarged = true;
  enlargedField.Visible = true;
}

void LabBench::shrinkField() {
  fieldEnlarged = false;
  enlargedField.Visible = false;
}

}  // namespace bench
