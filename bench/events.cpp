// Which handler answers which event of which control: the one place where the scene's
// control keys and the handlers meet. A left press and release on one control is a Click;
// right and middle presses raise MouseDown only.
#include "bench/program.h"

namespace bench {

namespace {

using forms::Event;
using forms::MouseArgs;
using forms::Window;

// A handler that takes the pressed button, and one that takes nothing of the event.
template <void (LabBench::*handler)(int)>
void withButton(LabBench& lab, const MouseArgs& args) {
  (lab.*handler)(args.button);
}
// Hands the whole MouseArgs on, for handlers that need the pointer's place or the wheel.
template <void (LabBench::*handler)(const MouseArgs&)>
void withEvent(LabBench& lab, const MouseArgs& args) {
  (lab.*handler)(args);
}
// Drops the event entirely; the handler class is a parameter so one adapter serves both the bench
// and the title.
template <class Handlers, void (Handlers::*handler)()>
void plain(Handlers& handlers, const MouseArgs&) {
  (handlers.*handler)();
}
// Fixes the class, so a table entry names only the member function.
template <void (LabBench::*handler)()>
constexpr auto onBench = plain<LabBench, handler>;
// The same for the title screen's handlers.
template <void (TitleScreen::*handler)()>
constexpr auto onTitle = plain<TitleScreen, handler>;

// One control key may be bound to several events: label20 and label21 read their vernier on
// MouseMove and record on Click, and zhuanbi is held on MouseDown, turned on MouseMove, released
// on Click and turned on Wheel. The screws, the handle, the slit and fine adjust take MouseDown
// with the button, so the left and right buttons turn them opposite ways. The MouseMove entries on
// the surface and on the apparatus set or clear the hints.
constexpr Binding<LabBench> kBench[] = {
    {Window::kSurface, Event::Unload, onBench<&LabBench::unload>,
     "closing the bench ends the program"},

    {"tui", Event::MouseDown, withButton<&LabBench::turnTelescope>,
     "the telescope's handle: left turns it towards 19, right towards 1"},
    {"Label13", Event::MouseDown, withButton<&LabBench::turnScrewA>,
     "levelling screw a: moves the two faces' cross images against each other"},
    {"Label14", Event::MouseDown, withButton<&LabBench::turnScrewB>,
     "levelling screw b: the same, the other way round"},
    {"tiao", Event::MouseDown, withButton<&LabBench::turnElevationScrew>,
     "the elevation screw: tilts the telescope once the images are level"},
    {"label20", Event::MouseMove, onBench<&LabBench::readUpperVernier>,
     "looking into the upper vernier window shows its reading"},
    {"label21", Event::MouseMove, onBench<&LabBench::readLowerVernier>,
     "looking into the lower vernier window shows its reading"},

    {"Label12", Event::Click, onBench<&LabBench::switchLamp>, "the mercury lamp's switch"},
    {"Label22", Event::MouseDown, withButton<&LabBench::setSlit>,
     "the slit's knob: left widens, right narrows"},
    {"Label6", Event::Click, onBench<&LabBench::takePrism>,
     "the prism in the tray: puts it on the stage"},
    {"Label8", Event::Click, onBench<&LabBench::takeGrating>,
     "the grating in the tray: puts it on the stage"},
    {"xianshi", Event::Click, onBench<&LabBench::clearStage>,
     "the stage: takes off what lies on it"},
    {"label20", Event::Click, onBench<&LabBench::recordReadings>,
     "a click on the upper vernier window writes both windows' readings in the notebook"},
    {"label21", Event::Click, onBench<&LabBench::recordReadings>,
     "and so does one on the lower window"},
    {"qingkong", Event::Click, onBench<&LabBench::clearNotebook>,
     "the notebook's clear button rubs out everything written in it, once the student says so"},
    {"baocun", Event::Click, onBench<&LabBench::saveReport>,
     "the notebook's save button offers the report, or the readings as CSV, to be saved"},
    {"dayin", Event::Click, onBench<&LabBench::printReport>,
     "the notebook's print button prints the report"},

    {"yuyan", Event::Click, onBench<&LabBench::switchLanguage>,
     "the language switch: every text in the other language, the experiment as it is"},
    {"moshi", Event::Click, onBench<&LabBench::switchMode>,
     "the two-way switch between the standard bench and free measurement"},
    {"weitiao", Event::MouseDown, withButton<&LabBench::fineAdjust>,
     "free measurement: the fine-adjust screw turns the telescope a minute, left one way, "
     "right the other"},
    {"zhuanbi", Event::MouseDown, withEvent<&LabBench::takeHoldOfTelescope>,
     "free measurement: a press on the telescope's arm takes hold of it"},
    {"zhuanbi", Event::MouseMove, withEvent<&LabBench::dragTelescope>,
     "and dragging turns it in tenths of a degree"},
    {"zhuanbi", Event::Click, onBench<&LabBench::letGoOfTelescope>, "letting go ends the turn"},
    {"zhuanbi", Event::Wheel, withEvent<&LabBench::wheelTelescope>,
     "the wheel over the arm turns it a minute a notch"},
    {"shiye", Event::MouseDown, onBench<&LabBench::enlargeField>,
     "free measurement: a press on the field of view shows it enlarged over the bench"},
    {"fangda", Event::MouseDown, onBench<&LabBench::shrinkField>,
     "and a press anywhere puts it back"},

    {Window::kSurface, Event::MouseMove, onBench<&LabBench::pointerOnBench>,
     "the bare bench clears the hints"},
    {"Image3", Event::MouseMove, onBench<&LabBench::pointerOnLampTable>,
     "the lamp table clears the hints, the lamp's too"},
    {"wang", Event::MouseMove, onBench<&LabBench::pointerOnTelescope>,
     "the telescope's picture counts as bare bench"},
    {"tui", Event::MouseMove, onBench<&LabBench::pointerOnTelescopeHandle>,
     "the telescope's handle clears the elevation screw's caption"},
    {"Label12", Event::MouseMove, onBench<&LabBench::pointerOnLampSwitch>,
     "names what the lamp switch will do"},
    {"Label13", Event::MouseMove, onBench<&LabBench::pointerOnScrewA>, "names screw a"},
    {"Label14", Event::MouseMove, onBench<&LabBench::pointerOnScrewB>, "names screw b"},
    {"Label15", Event::MouseMove, onBench<&LabBench::pointerOnScrewC>, "names screw c"},
    {"xianshi", Event::MouseMove, onBench<&LabBench::pointerOnStage>,
     "the stage clears the screws' names"},
    {"tiao", Event::MouseMove, onBench<&LabBench::pointerOnElevationScrew>,
     "names the elevation screw"},
};

// A press on the surface or on either image opens the bench, and Unload on the surface calls
// closed.
constexpr Binding<TitleScreen> kTitle[] = {
    {Window::kSurface, Event::MouseDown, onTitle<&TitleScreen::open>,
     "a press anywhere opens the bench"},
    {"Image1", Event::MouseDown, onTitle<&TitleScreen::open>, "and so does one on the banner"},
    {"Image2", Event::MouseDown, onTitle<&TitleScreen::open>,
     "and one on the invitation to start"},
    {"yuyan", Event::Click, onTitle<&TitleScreen::switchLanguage>,
     "the language switch: the title in the other language"},
    {Window::kSurface, Event::Unload, onTitle<&TitleScreen::closed>,
     "closing the title before the bench was shown ends the program"},
};

// The shift state chordHeard compares against, as this table uses it for Ctrl.
constexpr int kCtrl = 2;
// Only this chord sets the flag that lets it be heard while a box is open.
constexpr Shortcut kLanguageChord{'L', kCtrl, "yuyan", "Ctrl+L: the language switch", true};
// Letters are the capitals, matched exactly as given.
constexpr Shortcut kShortcuts[] = {
    {'S', kCtrl, "baocun", "Ctrl+S: the notebook's save button"},
    {'P', kCtrl, "dayin", "Ctrl+P: the notebook's print button"},
    kLanguageChord,
};
// The title shares the same chord, so Ctrl+L switches language on both windows.
constexpr Shortcut kTitleShortcuts[] = {kLanguageChord};

}  // namespace

// Spans over the constant tables, valid for the whole program.
std::span<const Shortcut> benchShortcuts() { return kShortcuts; }
std::span<const Shortcut> titleShortcuts() { return kTitleShortcuts; }
// The first shortcut with the same letter and shift decides, and none matching gives false. With a
// box open only those that set whileBoxOpen are heard: Ctrl+S is then ignored while Ctrl+L still
// counts.
bool chordHeard(std::span<const Shortcut> shortcuts, char letter, int shift, bool boxOpen) {
  for (const Shortcut& s : shortcuts)
    if (s.letter == letter && s.shift == shift) return !boxOpen || s.whileBoxOpen;
  return false;
}
// The binding tables are viewed in the same way as the shortcut tables.
std::span<const Binding<LabBench>> benchBindings() { return kBench; }
std::span<const Binding<TitleScreen>> titleBindings() { return kTitle; }

}  // namespace bench
