/*
 * Lays out the bench's keyboard focus order as fourteen stops, the order a Tab walks and the order
 * readParts lists. Each stop names its name and hint as members of the texts, so they follow the
 * current language; it gives the control it stands on, a flag, and optionally its state in words
 * and as a number. The flag is true exactly on the five stops that carry a number. All states are
 * computed from the bench at the moment they are asked for, and a stop's index here is what the
 * keyboard's focus holds.
 */
#include "bench/focus.h"

#include <cmath>
#include <cstdlib>

#include "bench/lab_bench.h"
#include "optics/field_of_view.h"
#include "optics/telescope.h"
#include "optics/verniers.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace text = scene::text;
using forms::Control;
using scene::text::Texts;

// The first element of an array that shows: the screws a and b have one on the table
// picture and one on the stage plate, the elevation screw one by each face.
template <class T>
Control* firstShown(const forms::ControlArray<T>& parts) {
  // Searches from the lowest element to the highest; with none visible the stop has no control to
  // stand on.
  for (int i = parts.lowest(); i <= parts.highest(); ++i)
    if (parts(i).Visible) return &parts(i);
  return nullptr;
}

// Parameterised on a pointer to the bench's array, so a stop can name the screw array it stands
// on.
template <auto array>
Control* shown(const LabBench& b) {
  return firstShown(b.*array);
}
// The handle element at the current position, so telescopePosition must lie within the handle
// array's range.
Control* telescope(const LabBench& b) { return &b.telescopeHandle(b.telescopePosition); }

// --- The parts' states. ---

// One click of a screw moves an image this far.
constexpr double kClick = 100;

// The slit's width is read off the border width of its image.
int slitWidth(const LabBench& b) { return b.slitImage.BorderWidth; }

// How many clicks apart the two faces' images stand.
int clicksApart(const LabBench& b) {
  // The gap in heights, in whole clicks rounded: 340 apart gives 3.4, which is 3, and 350 apart
  // gives 4.
  return int(std::lround(std::fabs(b.imageHeights.first - b.imageHeights.second) / kClick));
}

int position(const LabBench& b) { return b.telescopePosition; }

// How many clicks the image of the face in view stands from the upper crossing.
int clicksFromCrossing(const LabBench& b) {
  // With no face in view the first face's image is measured.
  const double height = optics::faceAt(b.telescopePosition) == optics::Face::Second
                            ? double(b.imageHeights.second)
                            : double(b.imageHeights.first);
  // Same rounding: an image 150 from the upper hair is 2 clicks off, and one 40 off is 0, which
  // elevation reads as on the crossing.
  return int(std::lround(std::fabs(height - optics::kUpperHair) / kClick));
}

std::string lamp(const LabBench& b) {
  return std::string(b.lampLit() ? text::current().lampIsOn : text::current().lampIsOff);
}

std::string slit(const LabBench& b) { return text::slitWidthText(slitWidth(b)); }

std::string stage(const LabBench& b) {
  switch (b.onStage()) {
    case optics::Element::Prism:
      return std::string(text::current().prism);
    case optics::Element::Grating:
      return std::string(text::current().grating);
    case optics::Element::None:
      break;
  }
  return std::string(text::current().nothingOnStage);
}

std::string levelling(const LabBench& b) {
  if (b.imageHeights.level()) return std::string(text::current().imagesLevel);
  return text::imagesApartText(clicksApart(b));
}

std::string reading(const optics::Angle& a) { return text::angleText(a.degrees, a.minutes); }

std::string telescopeState(const LabBench& b) {
  std::string value = text::positionText(position(b));
  // Readings are added only when the optics gives them; each one appends the separator, the
  // window's name, a space and the angle, after the position.
  if (const auto r = optics::readings(b.telescopePosition, b.onStage())) {
    for (const auto& [window, angle] :
         {std::pair{text::current().upperVernier, r->upper}, std::pair{text::current().lowerVernier, r->lower}})
      (((value += text::current().stateSeparator) += window) += " ") += reading(angle);
  }
  return value;
}

std::string elevation(const LabBench& b) {
  const int clicks = clicksFromCrossing(b);
  return clicks == 0 ? std::string(text::current().crossOnUpperCrossing)
                     : text::fromUpperCrossingText(clicks);
}

template <optics::Angle optics::Readings::*window>
std::string vernier(const LabBench& b) {
  const auto r = optics::readings(b.telescopePosition, b.onStage());
  // No readings give an empty value, which a reader takes as no state.
  return r ? reading((*r).*window) : std::string();
}

// Stops that have no state in words pass only the first four fields.
constexpr FocusStop kOrder[] = {
    {&Texts::lampSwitchName, &Texts::lampSwitchHint,
     [](const LabBench& b) -> Control* { return &b.lampSwitch; }, false, lamp},
    {&Texts::slitKnobName, &Texts::slitKnobHint,
     [](const LabBench& b) -> Control* { return &b.slitKnob; }, true, slit, slitWidth},
    {&Texts::prismInTrayName, &Texts::trayHint,
     [](const LabBench& b) -> Control* { return &b.prismInTray; }, false},
    {&Texts::gratingInTrayName, &Texts::trayHint,
     [](const LabBench& b) -> Control* { return &b.gratingInTray; }, false},
    {&Texts::stageName, &Texts::stageHint, [](const LabBench& b) -> Control* { return &b.stage; },
     false, stage},
    {&Texts::screwAName, &Texts::levellingHint, shown<&LabBench::screwA>, true, levelling,
     clicksApart},
    {&Texts::screwBName, &Texts::levellingHint, shown<&LabBench::screwB>, true, levelling,
     clicksApart},
    {&Texts::telescopeName, &Texts::telescopeHint, telescope, true, telescopeState, position},
    {&Texts::elevationScrew, &Texts::elevationHint, shown<&LabBench::elevationScrew>, true, elevation,
     clicksFromCrossing},
    {&Texts::upperVernierName, &Texts::notebookEmpty,
     [](const LabBench& b) -> Control* { return &b.upperVernier; }, false,
     vernier<&optics::Readings::upper>},
    {&Texts::lowerVernierName, &Texts::notebookEmpty,
     [](const LabBench& b) -> Control* { return &b.lowerVernier; }, false,
     vernier<&optics::Readings::lower>},
    {&Texts::saveReportName, &Texts::saveReportHint,
     [](const LabBench& b) -> Control* { return &b.saveButton; }, false},
    {&Texts::printReportName, &Texts::printReportHint,
     [](const LabBench& b) -> Control* { return &b.printButton; }, false},
    {&Texts::clearNotebookName, &Texts::clearNotebook,
     [](const LabBench& b) -> Control* { return &b.clearButton; }, false},
};

}  // namespace

std::span<const FocusStop> focusOrder() { return kOrder; }

}  // namespace bench
