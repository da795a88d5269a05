#include "bench/lab_bench.h"

#include "optics/field_of_view.h"
#include "optics/number.h"
#include "optics/setup.h"
#include "optics/spectrum.h"

namespace bench {

using forms::Image;
using forms::Label;
using forms::Line;

LabBench::LabBench(forms::Window& window, forms::Window& titleWindow)
    : window(window),
      titleWindow(titleWindow),
      instructions(window.control<Label>("Label1")),
      lampSwitch(window.control<Label>("Label12")),
      lampCaption(window.control<Label>("Label2")),
      glow(window.control<Image>("gongd")),
      lampTable(window.control<Image>("Image3")),
      slitKnob(window.control<Label>("Label22")),
      tray(window.control<Image>("Image1")),
      prismInTray(window.control<Label>("Label6")),
      gratingInTray(window.control<Label>("Label8")),
      prismCover(window.control<Image>("Image5")),
      gratingCover(window.control<Image>("Image4")),
      stagePlate(window.control<Image>("Image2")),
      stage(window.control<Label>("xianshi")),
      prismOnStage(window.control<Image>("san")),
      gratingOnStage(window.control<Image>("guang")),
      screwA(window.array<Label>("Label13")),
      screwB(window.array<Label>("Label14")),
      screwC(window.array<Label>("Label15")),
      letterA(window.control<Label>("Label3")),
      letterB(window.control<Label>("Label4")),
      letterC(window.control<Label>("Label5")),
      telescopeView(window.array<Image>("wang")),
      telescopeHandle(window.array<Label>("tui")),
      elevationScrew(window.array<Label>("tiao")),
      elevationCaption(window.array<Label>("Label7")),
      upperVernier(window.control<Label>("label20")),
      lowerVernier(window.control<Label>("label21")),
      upperReading(window.control<Label>("Label16")),
      lowerReading(window.control<Label>("Label17")),
      field(window.control<forms::Shape>("Shape1")),
      verticalHair(window.control<Line>("Line3")),
      crossVertical(window.control<Line>("Line10")),
      crossHorizontal(window.control<Line>("Line11")),
      spectrumLine(window.array<Line>("color")),
      slitImage(spectrumLine(8)),
      clearButton(window.control<Label>("qingkong")),
      modeSwitch(window.control<Label>("moshi")),
      fineScrew(window.control<Label>("weitiao")),
      telescopeArm(window.control<Label>("zhuanbi")),
      fieldOfView(window.control<Label>("shiye")),
      enlargedField(window.control<Label>("fangda")) {
  window.addOverlay(notebookPage);
  window.addOverlay(magnifier);
  window.addOverlay(freeView);
}

std::vector<LabBench::NamedPart> LabBench::parts() const {
  std::vector<NamedPart> all;
  const auto one = [&all](const char* name, forms::Control& part) { all.push_back({name, &part}); };
  const auto each = [&all](const char* name, const auto& array) {
    for (int i = array.lowest(); i <= array.highest(); ++i)
      all.push_back({std::string(name) + "(" + std::to_string(i) + ")", &array(i)});
  };
#define ONE(member) one(#member, member)
#define EACH(member) each(#member, member)
  ONE(instructions), ONE(lampSwitch), ONE(lampCaption), ONE(glow), ONE(lampTable), ONE(slitKnob);
  ONE(tray), ONE(prismInTray), ONE(gratingInTray), ONE(prismCover), ONE(gratingCover);
  ONE(stagePlate), ONE(stage), ONE(prismOnStage), ONE(gratingOnStage);
  EACH(screwA), EACH(screwB), EACH(screwC), ONE(letterA), ONE(letterB), ONE(letterC);
  EACH(telescopeView), EACH(telescopeHandle), EACH(elevationScrew), EACH(elevationCaption);
  ONE(upperVernier), ONE(lowerVernier), ONE(upperReading), ONE(lowerReading);
  ONE(field), ONE(verticalHair), ONE(crossVertical), ONE(crossHorizontal), EACH(spectrumLine);
  ONE(clearButton);
  ONE(modeSwitch), ONE(fineScrew), ONE(telescopeArm), ONE(fieldOfView), ONE(enlargedField);
#undef ONE
#undef EACH
  return all;
}

optics::Element LabBench::onStage() const {
  if (gratingOn()) return optics::Element::Grating;
  if (prismOn()) return optics::Element::Prism;
  return optics::Element::None;
}

optics::Setup LabBench::setup() const {
  return {telescopePosition, lampLit(), prismOn(), gratingOn(), imageHeights.level()};
}

void LabBench::load() {
  // The bench waits behind the title window.
  window.Hide();
  titleWindow.Show();

  // Cover the whole screen.
  window.setTop(0);
  window.setLeft(0);
  window.setWidth(window.runtime().screenWidth());
  window.setHeight(window.runtime().screenHeight());

  startState();
}

void LabBench::startState() {
  telescopePosition = optics::kStartPosition;

  // Both faces' cross images start from the scene's horizontal stroke, the second one
  // 1000 twips higher, so the student has to level them.
  firstFaceX = optics::toSingle((crossHorizontal.X2 + crossHorizontal.X1) / 2.0);
  imageHeights.first = crossHorizontal.Y1;
  secondFaceX = optics::toSingle((crossHorizontal.X2 + crossHorizontal.X1) / 2.0);
  imageHeights.second = optics::toInteger(crossHorizontal.Y1 - 1000.0);

  // Only the telescope at the start position.
  for (int i = optics::kFirstPosition; i <= optics::kLastPosition; ++i) {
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
    spectrumLine(i).Visible = false;
    spectrumLine(i).Y1 = static_cast<float>(optics::kLineTop);
    spectrumLine(i).Y2 = static_cast<float>(optics::kLineTop + optics::kLineLength);
  }
}

void LabBench::unload() {
  // The title window is only hidden; unloading it leaves no window, and the program ends.
  titleWindow.Unload();
}

}  // namespace bench
