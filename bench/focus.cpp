#include "bench/focus.h"

#include "bench/lab_bench.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace text = scene::text;
using forms::Control;

// The first element of an array that shows: the screws a and b have one on the table
// picture and one on the stage plate, the elevation screw one by each face.
template <class T>
Control* firstShown(const forms::ControlArray<T>& parts) {
  for (int i = parts.lowest(); i <= parts.highest(); ++i)
    if (parts(i).Visible) return &parts(i);
  return nullptr;
}

template <auto array>
Control* shown(const LabBench& b) {
  return firstShown(b.*array);
}
Control* telescope(const LabBench& b) { return &b.telescopeHandle(b.telescopePosition); }

constexpr FocusStop kOrder[] = {
    {text::kLampSwitchName, [](const LabBench& b) -> Control* { return &b.lampSwitch; }, false},
    {text::kSlitKnobName, [](const LabBench& b) -> Control* { return &b.slitKnob; }, true},
    {text::kPrismInTrayName, [](const LabBench& b) -> Control* { return &b.prismInTray; }, false},
    {text::kGratingInTrayName, [](const LabBench& b) -> Control* { return &b.gratingInTray; }, false},
    {text::kStageName, [](const LabBench& b) -> Control* { return &b.stage; }, false},
    {text::kScrewAName, shown<&LabBench::screwA>, true},
    {text::kScrewBName, shown<&LabBench::screwB>, true},
    {text::kTelescopeName, telescope, true},
    {text::kElevationScrew, shown<&LabBench::elevationScrew>, true},
    {text::kUpperVernierName, [](const LabBench& b) -> Control* { return &b.upperVernier; }, false},
    {text::kLowerVernierName, [](const LabBench& b) -> Control* { return &b.lowerVernier; }, false},
    {text::kClearNotebookName, [](const LabBench& b) -> Control* { return &b.clearButton; }, false},
};

}  // namespace

std::span<const FocusStop> focusOrder() { return kOrder; }

}  // namespace bench
