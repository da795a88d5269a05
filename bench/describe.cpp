/*
 * Turns the bench's state into words for a screen reader. describeFieldOfView reads the cross
 * strokes and spectrum lines the optics has placed and shown, and joins its clauses with the
 * current language's separators. readParts walks the focus order in sequence, taking each stop's
 * name, hint, value and amount, and ends with the field of view. pressPart and focusPart move the
 * bench keyboard's focus by the same index, so a part's index in readParts is its stop's index in
 * focusOrder. On the title window readParts gives one part, and pressPart sends Enter whatever the
 * index.
 */
#include "bench/describe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/focus.h"
#include "bench/lab_bench.h"
#include "bench/program.h"
#include "optics/field_of_view.h"
#include "optics/spectrum.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace text = scene::text;

// Half a click of a screw: an image nearer the crossing than this stands on it.
constexpr double kNear = 50;

}  // namespace

// Both yellow lines read as one colour; the fall-through after the switch also catches any value
// outside the listed cases.
std::string_view colourName(optics::MercuryLine line) {
  switch (line) {
    case optics::MercuryLine::Violet436:
      return text::current().violet;
    case optics::MercuryLine::Green546:
      return text::current().green;
    case optics::MercuryLine::Yellow577:
    case optics::MercuryLine::Yellow579:
      break;
  }
  return text::current().yellow;
}

// Clauses come in a fixed order: cross image, the line on the hair, the colours in view, the slit
// image. "No lines" is said only when neither colours nor the slit image show. The cross image's
// presence is taken from crossVertical, its place from crossHorizontal.
std::string describeFieldOfView(const LabBench& b) {
  std::vector<std::string> said;
  if (b.crossVertical.Visible) {
    // The horizontal stroke's midpoint gives the cross's x and its Y1 its height. Both must lie
    // within kNear, so an image 40 off on each axis stands on the crossing and one 60 off on
    // either does not.
    const double x = (b.crossHorizontal.X1 + b.crossHorizontal.X2) / 2.0;
    const bool onCrossing = std::fabs(x - optics::kHair) < kNear &&
                            std::fabs(b.crossHorizontal.Y1 - optics::kUpperHair) < kNear;
    said.emplace_back(onCrossing ? text::current().crossOnUpperCrossing : text::current().crossOffUpperCrossing);
  }

  // The colours seen, each once, from the left; and the one on the hair, where a line is.
  std::string colours;
  std::optional<std::string_view> onHair;
  // A line is named on the hair only with the grating on, and lineOnHair may still give none.
  const auto hair = b.gratingOn() ? optics::lineOnHair(b.telescopePosition) : std::nullopt;
  std::vector<int> seen;
  for (int i = 0; i < optics::kSpectralLines; ++i)
    if (b.spectrumLine(i).Visible) seen.push_back(i);
  // Sorting the visible lines by X1 lists the colours from the left of the field.
  std::sort(seen.begin(), seen.end(),
            [&b](int l, int r) { return b.spectrumLine(l).X1 < b.spectrumLine(r).X1; });
  for (const int i : seen) {
    const optics::MercuryLine line = optics::mercuryLine(i);
    const std::string_view name = colourName(line);
    // An empty hair never equals a line, so onHair stays unset. When both yellow lines show,
    // either one on the hair gives the name yellow.
    if (line == hair) onHair = name;
    // A name already in the joined string is skipped, so two yellow lines give one yellow.
    if (colours.find(name) != std::string::npos) continue;
    if (!colours.empty()) colours += text::current().listSeparator;
    colours += name;
  }
  if (onHair) said.push_back(text::lineOnHairText(*onHair));
  if (!colours.empty()) said.push_back(text::linesInFieldText(colours));
  if (b.slitImage.Visible) said.emplace_back(text::current().slitImageInField);
  if (colours.empty() && !b.slitImage.Visible) said.emplace_back(text::current().noLinesInField);

  std::string all;
  // The separator goes before every clause but the first, while all is still empty it adds
  // nothing.
  for (const std::string& s : said) (all += all.empty() ? std::string_view() : text::current().clauseSeparator) += s;
  return all;
}

// The title window is recognised by address; its one part points at its first control, or at null
// when it has none. On the bench, focused compares the keyboard's stop with the index, value and
// amount come only from stops that supply them, and shown stays null unless the window can reach a
// point on the control.
std::vector<ReadPart> readParts(const Program& program, const forms::Window& window) {
  std::vector<ReadPart> parts;
  if (&window == &program.titleWindow) {
    const auto& controls = window.controls();
    parts.push_back({text::current().titleName,
                     std::string(text::current().clickToStart),
                     {},
                     {},
                     controls.empty() ? nullptr : controls.front().get(),
                     true,
                     true});
    return parts;
  }
  const LabBench& lab = program.lab;
  const auto order = focusOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const FocusStop& stop = order[i];
    const forms::Control* part = stop.standing(lab);
    ReadPart read{stop.name(), std::string(stop.hint()),          {},  {},
                  nullptr,   lab.keyboard.focusedStop() == i, true};
    if (stop.value) read.value = stop.value(lab);
    if (stop.amount) read.amount = stop.amount(lab);
    if (part && lab.window.reachablePoint(*part)) read.shown = part;
    parts.push_back(std::move(read));
  }
  parts.push_back({text::current().fieldName, describeFieldOfView(lab), {}, {}, &lab.field, false, false});
  return parts;
}

// On the bench Enter is sent only once focus(index) succeeds; a refused index sends nothing. Any
// other window gets Enter as it stands.
void pressPart(Program& program, forms::Window& window, std::size_t index) {
  if (&window == &program.benchWindow && !program.lab.keyboard.focus(index)) return;
  window.key(forms::Key::Enter);
}

// Only the bench has a focus to move; other windows are left unchanged and focus's result is
// ignored.
void focusPart(Program& program, forms::Window& window, std::size_t index) {
  if (&window == &program.benchWindow) program.lab.keyboard.focus(index);
}

}  // namespace bench
