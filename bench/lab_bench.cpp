/*
 * Binds every control the student touches from the bench window by its scene key, hangs the drawn
 * overlays on that window, and brings the bench to its start state. load hides the bench behind
 * the title window, stretches it over the screen and then calls startState. startState rebuilds
 * the telescope, the cross images and the spectrum lines from the scene's own geometry, and ends
 * with retell so that the captions match the language that shows. parts names each bound control
 * for tools that work in words, while onStage and setup turn control visibility into the optics'
 * view of the bench.
 */
#include "bench/lab_bench.h"

#include "optics/field_of_view.h"
#include "optics/number.h"
#include "optics/setup.h"
#include "optics/spectrum.h"
#include "scene/parts.h"
#include "scene/texts.h"

namespace bench {

using forms::Image;
using forms::Label;
using forms::Line;

// The reference members are bound in their declaration order, and slitImage is element 8 of
// spectrumLine, so spectrumLine must stay declared before slitImage in the header or slitImage
// would read an unbound array.
LabBench::LabBench(forms::Window& window, forms::Window& titleWindow, Paperwork& paperwork)
    : window(window),
      titleWindow(titleWindow),
      paperwork(paperwork),
      instructions(window.control<Label>(scene::part::instructions)),
      lampSwitch(window.control<Label>(scene::part::lampSwitch)),
      lampCaption(window.control<Label>(scene::part::lampCaption)),
      glow(window.control<Image>(scene::part::glow)),
      lampTable(window.control<Image>(scene::part::lampTable)),
      slitKnob(window.control<Label>(scene::part::slitKnob)),
      tray(window.control<Image>(scene::part::tray)),
      prismInTray(window.control<Label>(scene::part::prismInTray)),
      gratingInTray(window.control<Label>(scene::part::gratingInTray)),
      prismCover(window.control<Image>(scene::part::prismCover)),
      gratingCover(window.control<Image>(scene::part::gratingCover)),
      stagePlate(window.control<Image>(scene::part::stagePlate)),
      stage(window.control<Label>(scene::part::stage)),
      prismOnStage(window.control<Image>(scene::part::prismOnStage)),
      gratingOnStage(window.control<Image>(scene::part::gratingOnStage)),
      screwA(window.array<Label>(scene::part::screwA)),
      screwB(window.array<Label>(scene::part::screwB)),
      screwC(window.array<Label>(scene::part::screwC)),
      letterA(window.control<Label>(scene::part::letterA)),
      letterB(window.control<Label>(scene::part::letterB)),
      letterC(window.control<Label>(scene::part::letterC)),
      telescopeView(window.array<Image>(scene::part::telescopeView)),
      telescopeHandle(window.array<Label>(scene::part::telescopeHandle)),
      elevationScrew(window.array<Label>(scene::part::elevationScrew)),
      elevationCaption(window.array<Label>(scene::part::elevationCaption)),
      upperVernier(window.control<Label>(scene::part::upperVernier)),
      lowerVernier(window.control<Label>(scene::part::lowerVernier)),
      upperReading(window.control<Label>(scene::part::upperReading)),
      lowerReading(window.control<Label>(scene::part::lowerReading)),
      field(window.control<forms::Shape>(scene::part::field)),
      verticalHair(window.control<Line>(scene::part::verticalHair)),
      crossVertical(window.control<Line>(scene::part::crossVertical)),
      crossHorizontal(window.control<Line>(scene::part::crossHorizontal)),
      spectrumLine(window.array<Line>(scene::part::spectrumLine)),
      slitImage(spectrumLine(8)),
      clearButton(window.control<Label>(scene::part::clearButton)),
      saveButton(window.control<Label>(scene::part::saveButton)),
      printButton(window.control<Label>(scene::part::printButton)),
      modeSwitch(window.control<Label>(scene::part::modeSwitch)),
      fineScrew(window.control<Label>(scene::part::fineScrew)),
      telescopeArm(window.control<Label>(scene::part::telescopeArm)),
      fieldOfView(window.control<Label>(scene::part::fieldOfView)),
      enlargedField(window.control<Label>(scene::part::enlargedField)),
      languageSwitch(window.control<Label>(scene::part::languageSwitch)) {
  // The overlays are members initialised in the class, so they exist before this body adds them to
  // the window.
  window.addOverlay(notebookPage);
  window.addOverlay(magnifier);
  window.addOverlay(freeView);
  window.addOverlay(keyboard);
  // Clear of every part, and so of the ring round any other.
  window.addOverlay(languageFace);
}

std::vector<LabBench::NamedPart> LabBench::parts() const {
  std::vector<NamedPart> all;
  // one adds a single control under the given name; each walks an array from its lowest to its
  // highest index inclusive, so an array with indices 0 and 1 gives "screwA(0)" and "screwA(1)".
  const auto one = [&all](const char* name, forms::Control& part) { all.push_back({name, &part}); };
  const auto each = [&all](const char* name, const auto& array) {
    for (int i = array.lowest(); i <= array.highest(); ++i)
      all.push_back({std::string(name) + "(" + std::to_string(i) + ")", &array(i)});
  };
// The macros turn each member's name into its text, so a listed name is always the member's name
// as written. A control member added to the class shows in parts() only if it is also listed
// below.
#define ONE(member) one(#member, member)
#define EACH(member) each(#member, member)
  ONE(instructions), ONE(lampSwitch), ONE(lampCaption), ONE(glow), ONE(lampTable), ONE(slitKnob);
  ONE(tray), ONE(prismInTray), ONE(gratingInTray), ONE(prismCover), ONE(gratingCover);
  ONE(stagePlate), ONE(stage), ONE(prismOnStage), ONE(gratingOnStage);
  EACH(screwA), EACH(screwB), EACH(screwC), ONE(letterA), ONE(letterB), ONE(letterC);
  EACH(telescopeView), EACH(telescopeHandle), EACH(elevationScrew), EACH(elevationCaption);
  ONE(upperVernier), ONE(lowerVernier), ONE(upperReading), ONE(lowerReading);
  ONE(field), ONE(verticalHair), ONE(crossVertical), ONE(crossHorizontal), EACH(spectrumLine);
  ONE(clearButton), ONE(saveButton), ONE(printButton);
  ONE(modeSwitch), ONE(fineScrew), ONE(telescopeArm), ONE(fieldOfView), ONE(enlargedField);
  ONE(languageSwitch);
#undef ONE
#undef EACH
  return all;
}

// The grating is checked first, so if both pictures were visible the result would be Grating.
optics::Element LabBench::onStage() const {
  if (gratingOn()) return optics::Element::Grating;
  if (prismOn()) return optics::Element::Prism;
  return optics::Element::None;
}

// The lamp, the prism and the grating are read from the controls' visibility at the moment of the
// call, so the Setup does not follow later changes.
optics::Setup LabBench::setup() const {
  return {telescopePosition, lampLit(), prismOn(), gratingOn(), imageHeights.level()};
}

void LabBench::load() {
  // The bench waits behind the title window.
  window.Hide();
  // The bench is hidden before the title window shows, so the title window is what the student
  // sees first.
  titleWindow.Show();

  // Cover the whole screen.
  window.setTop(0);
  window.setLeft(0);
  // Width and height come from the runtime's screen, after the top and left are set to 0, so the
  // window covers it all.
  window.setWidth(window.runtime().screenWidth());
  window.setHeight(window.runtime().screenHeight());

  startState();
}

void LabBench::startState() {
  telescopePosition = optics::kStartPosition;

  // Both faces' cross images start from the scene's horizontal stroke, the second one
  // 1000 twips higher, so the student has to level them.
  firstFaceX = optics::toSingle((crossHorizontal.X2 + crossHorizontal.X1) / 2.0);
  // For example, a stroke from X1 = 2000 to X2 = 3000 at Y1 = 5000 gives both faces an x of 2500,
  // the first a height of 5000 and the second a height of 4000.
  imageHeights.first = crossHorizontal.Y1;
  secondFaceX = optics::toSingle((crossHorizontal.X2 + crossHorizontal.X1) / 2.0);
  imageHeights.second = optics::toInteger(crossHorizontal.Y1 - 1000.0);

  // Only the telescope at the start position.
  for (int i = optics::kFirstPosition; i <= optics::kLastPosition; ++i) {
    // Every position is hidden first, so afterwards exactly one picture and one handle show, those
    // at telescopePosition.
    telescopeView(i).Visible = false;
    telescopeHandle(i).Visible = false;
  }
  telescopeView(telescopePosition).Visible = true;
  telescopeHandle(telescopePosition).Visible = true;

  // Lamp off, no cross image.
  glow.Visible = false;
  crossVertical.Visible = false;
  crossHorizontal.Visible = false;

  // The coloured lines hang from the spectrum's top, all as long.
  for (int i = 0; i < optics::kSpectralLines; ++i) {
    // Each line is reset to the same top and length, whatever an earlier run left behind.
    spectrumLine(i).Visible = false;
    spectrumLine(i).Y1 = static_cast<float>(optics::kLineTop);
    spectrumLine(i).Y2 = static_cast<float>(optics::kLineTop + optics::kLineLength);
  }
  // retell comes after glow is hidden, so the lamp caption gets the lamp-on text that names the
  // next click.
  retell();
}

void LabBench::retell() {
  const scene::text::Texts& t = scene::text::current();
  instructions.Caption = t.instructions;
  for (int i = elevationCaption.lowest(); i <= elevationCaption.highest(); ++i)
    elevationCaption(i).Caption = t.elevationScrew;
  // A lit lamp shows the lamp-off text, because the caption names what a click of the switch will
  // do.
  lampCaption.Caption = lampLit() ? t.lampOff : t.lampOn;
  // A reading caption is replaced only while it equals some language's start text, so a caption
  // that shows a recorded reading keeps it. English start text becomes the Chinese start text when
  // the language switches to Chinese.
  for (const auto& [caption, atStart] : {std::pair{&upperReading, &scene::text::Texts::upperReadingAtStart},
                                         std::pair{&lowerReading, &scene::text::Texts::lowerReadingAtStart}})
    for (const scene::text::Language language : scene::text::kLanguages)
      if (caption->Caption == scene::text::texts(language).*atStart) caption->Caption = t.*atStart;
}

void LabBench::unload() {
  // The title window is only hidden; unloading it leaves no window, and the program ends.
  titleWindow.Unload();
}

}  // namespace bench
