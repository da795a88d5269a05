// The spectrometer bench: every control the student touches or watches, bound once by its
// key in the scene to a member named for what it is; the experiment's variables; and the
// handlers, named for what the student does. bench/events.cpp says which control and event
// runs which handler.
//
// The state of the bench lives in its controls wherever the behaviour depends on history
// (the vernier windows keep their visibility when the lamp goes off, a reading caption
// keeps its last text): the named facts below only read it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/keyboard.h"
#include "bench/paperwork.h"
#include "bench/views.h"
#include "forms/window.h"
#include "optics/free_notebook.h"
#include "optics/notebook.h"
#include "optics/screws.h"
#include "optics/setup.h"
#include "optics/verniers.h"

namespace bench {

// The optics' name for the button in a mouse event's button mask.
inline optics::Button opticsButton(int button) {
  if (button == forms::kLeftButton) return optics::Button::Left;
  if (button == forms::kRightButton) return optics::Button::Right;
  return optics::Button::Other;
}

// The two vernier windows of the divided circle.
enum class VernierWindow { Upper, Lower };

// The two ways of working: the standard bench, and free measurement, where the telescope
// turns to any angle and each bench number fixes an apparatus of its own.
enum class Mode { Standard, Free };

class LabBench {
 public:
  LabBench(forms::Window& window, forms::Window& titleWindow, Paperwork& paperwork);
  LabBench(const LabBench&) = delete;
  LabBench& operator=(const LabBench&) = delete;

  // --- The experiment's variables. ---
  int telescopePosition = 0;  // 1 to 19
  float firstFaceX = 0;       // across the field, the first face's cross image (1 to 3)
  float secondFaceX = 0;      // and the second face's (17 to 19)
  optics::ImageHeights imageHeights;  // both images' heights, moved by the three screws
  optics::Notebook notebook;  // the readings the student wrote down, kept between runs

  // --- Free measurement's variables. ---
  Mode mode = Mode::Standard;
  std::uint64_t benchSeed = 0;  // draws the number of a bench the student switches to
  optics::free::Apparatus apparatus;  // the bench number's
  int telescopeAngle = 0;  // minutes of arc from straight through
  optics::free::Notebook freeNotebook;  // kept apart from the standard one
  bool fieldEnlarged = false;  // the field of view shown large over the bench
  // A drag of the telescope's arm: its angle and the pointer's angle round the stage when
  // it was taken hold of.
  struct Drag {
    int angle;
    double pointer;
  };
  std::optional<Drag> drag;

  // --- Named facts, read from the controls. ---
  bool lampLit() const { return glow.Visible; }
  bool prismOn() const { return prismOnStage.Visible; }
  bool gratingOn() const { return gratingOnStage.Visible; }
  // The grating counts first: the two are never on the stage together.
  optics::Element onStage() const;
  optics::Setup setup() const;
  // The vernier window the pointer rests on, while it reads: the magnifier shows it.
  struct LookingInto {
    VernierWindow window;
    optics::Angle reading;
  };
  std::optional<LookingInto> lookingInto() const;
  bool freeMode() const { return mode == Mode::Free; }
  // In free measurement: the telescope's angle in degrees, what the windows read there, what
  // stands nearest the hair, and the slit's width (1 to 8).
  double telescopeDegrees() const { return optics::free::degrees(telescopeAngle); }
  optics::Readings freeReadings() const;
  optics::free::OnHair onHair() const;
  int slitWidth() const { return slitImage.BorderWidth; }
  // The stage's centre, about which the telescope turns, in twips.
  forms::Rect stageArea() const { return stage.rect; }

  // Every part bound above, by its member's name, an array's element with its index
  // ("telescopeHandle(3)"): for tools that name parts in words, such as the page's tests.
  struct NamedPart {
    std::string name;
    forms::Control* control;
  };
  std::vector<NamedPart> parts() const;

  // --- Start-up and shutdown. ---
  void load();
  void unload();
  // The experiment's variables and the telescope as the bench starts.
  void startState();

  // --- The student's gestures. A button is the mouse's button mask. ---
  void turnTelescope(int button);
  void turnScrewA(int button);
  void turnScrewB(int button);
  void turnElevationScrew(int button);
  void readUpperVernier();
  void readLowerVernier();
  void switchLamp();
  void setSlit(int button);  // left widens, right narrows and at the narrowest closes
  void takePrism();          // from the tray onto the stage
  void takeGrating();
  void clearStage();         // whatever is on the stage goes back to the tray
  void recordReadings();     // both windows' readings, into the notebook
  void clearNotebook();      // once the student has said yes
  void saveReport();
  void printReport();
  // The language switch: the program retells both windows in the other language.
  void switchLanguage() { otherLanguage(); }
  std::function<void()> otherLanguage;

  // --- Free measurement. ---
  // Starts free measurement on a bench number, from the bench's start state (the command
  // line's choice, before the student touches anything).
  void startFree(int bench);
  void switchMode();  // the two-way switch: asks first if there is something to lose
  void fineAdjust(int button);  // left turns the telescope a minute one way, right the other
  void turnTelescopeBy(int minutes);  // a wheel's notches, a minute each
  void takeHoldOfTelescope(const forms::MouseArgs& args);
  void dragTelescope(const forms::MouseArgs& args);
  void letGoOfTelescope();
  void wheelTelescope(const forms::MouseArgs& args);  // over the arm: a minute a notch
  void enlargeField();
  void shrinkField();

  // --- Hints shown while the pointer rests on a part, and cleared by the bare bench. ---
  void pointerOnBench();
  void pointerOnLampTable();
  void pointerOnTelescope();
  void pointerOnTelescopeHandle();
  void pointerOnLampSwitch();
  void pointerOnScrewA();
  void pointerOnScrewB();
  void pointerOnScrewC();
  void pointerOnStage();
  void pointerOnElevationScrew();

  // --- Bringing the field of view and its surroundings up to date. ---
  void drawCrossAt(double x, double y);        // the strokes only, not whether they show
  void layOutSpectrum(double anchor);  // the coloured lines' places across the field only
  void aimCrossImage();    // the x of the image of the face the telescope looks at
  void showSpectrum();
  void showCrossImage();
  void placeCrossImage();  // at the face's image, if the telescope looks at a face
  void showVerniers();
  void showElevationScrews();
  // Every caption the bench sets from a text, told again in the language that shows: the
  // instructions, the elevation screw's, the lamp's by the lamp's state, and the reading
  // captions while they still show their start text.
  void retell();

  forms::Window& window;
  forms::Window& titleWindow;
  Paperwork& paperwork;

  // --- Controls. ---
  forms::Label& instructions;
  forms::Label& lampSwitch;
  forms::Label& lampCaption;  // names what a click of the switch will do
  forms::Image& glow;         // the lit lamp
  forms::Image& lampTable;    // the lamp, the collimator and the table seen from above
  forms::Label& slitKnob;     // shown while the lamp is lit
  forms::Image& tray;
  forms::Label& prismInTray;
  forms::Label& gratingInTray;
  forms::Image& prismCover;    // red cloth over the prism's place once it is taken
  forms::Image& gratingCover;  // and over the grating's
  forms::Image& stagePlate;
  forms::Label& stage;  // a click takes off whatever lies on it
  forms::Image& prismOnStage;
  forms::Image& gratingOnStage;
  // The levelling screws: element 0 on the table picture, 1 on the stage plate.
  forms::ControlArray<forms::Label> screwA;
  forms::ControlArray<forms::Label> screwB;
  forms::ControlArray<forms::Label> screwC;
  forms::Label& letterA;
  forms::Label& letterB;
  forms::Label& letterC;
  // The telescope at each position 1 to 19: its picture, and the handle over its eyepiece.
  forms::ControlArray<forms::Image> telescopeView;
  forms::ControlArray<forms::Label> telescopeHandle;
  // The elevation screw's two handles: 2 beside the telescope at 1 to 3, 1 at 17 to 19;
  // and their captions, 0 by the first and 1 by the second.
  forms::ControlArray<forms::Label> elevationScrew;
  forms::ControlArray<forms::Label> elevationCaption;
  forms::Label& upperVernier;
  forms::Label& lowerVernier;
  forms::Label& upperReading;
  forms::Label& lowerReading;
  forms::Shape& field;          // the field of view's disc
  forms::Line& verticalHair;    // the reticle's vertical hair, drawn only
  forms::Line& crossVertical;
  forms::Line& crossHorizontal;
  // The coloured lines 0 to 7 of the spectrum, and 8, the slit's white direct image.
  forms::ControlArray<forms::Line> spectrumLine;
  forms::Line& slitImage;
  // The notebook's buttons.
  forms::Label& clearButton;
  forms::Label& saveButton;
  forms::Label& printButton;
  // Free measurement's parts.
  forms::Label& modeSwitch;
  forms::Label& fineScrew;
  forms::Label& telescopeArm;  // where the turning telescope can be taken hold of
  forms::Label& fieldOfView;  // a press enlarges it
  forms::Label& enlargedField;  // covers the bench while the field is enlarged
  forms::Label& languageSwitch;

  // --- What the bench shows that is not a control, in front of them all. ---
  NotebookPage notebookPage{*this};
  Magnifier magnifier{*this};
  FreeView freeView{*this};
  LanguageSwitchFace languageFace{window, languageSwitch};
  // The keyboard's focus, and its ring in front of all.
  Keyboard keyboard{*this};
};

}  // namespace bench
