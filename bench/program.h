// Both windows built from their scene tables, the objects that handle their events, and
// the table that binds each control's events to a handler.
#pragma once

#include <span>
#include <string_view>

#include "bench/lab_bench.h"
#include "bench/title_screen.h"
#include "forms/runtime.h"
#include "forms/window.h"
#include "scene/texts.h"

namespace bench {

// One row of a binding table: the control's key in the scene (an array's key binds all of
// its elements; forms::Window::kSurface binds the window itself), the event, the handler,
// and what the binding means to the student.
template <class Handlers>
struct Binding {
  std::string_view key;
  forms::Event event;
  void (*handler)(Handlers&, const forms::MouseArgs&);
  std::string_view meaning;
};

std::span<const Binding<LabBench>> benchBindings();
std::span<const Binding<TitleScreen>> titleBindings();

// A key chord that stands for a click on a control of the bench (forms::Window::onKey): a
// letter (upper case) with the shift mask of the mouse events (2 is Ctrl).
struct Shortcut {
  char letter;
  int shift;
  std::string_view key;
  std::string_view meaning;
  // Heard also while one of the program's message boxes is open: the chord changes
  // nothing the box asks.
  bool whileBoxOpen = false;
};
std::span<const Shortcut> benchShortcuts();
std::span<const Shortcut> titleShortcuts();
// Whether a window with these shortcuts hears a chord; while a message box is open, only
// the chords heard behind one.
bool chordHeard(std::span<const Shortcut> shortcuts, char letter, int shift, bool boxOpen);

class Program {
 public:
  Program(forms::Runtime& runtime, Paperwork& paperwork);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates the bench window: runs its load handler, which puts up the title window.
  void start();
  // False once no window is left loaded: the program has ended.
  bool running() const { return benchWindow.loaded() || titleWindow.loaded(); }

  // Speaks a language from now on: both windows are told again in it at once, every
  // caption, box and lettered picture; what is drawn from the bench's state follows by
  // itself. The experiment, the notebook and an open box stay as they are; the next box
  // comes in the language. The language switch speaks the other one.
  void speak(scene::text::Language language);
  void speakOther();

  forms::Window benchWindow;
  forms::Window titleWindow;
  LabBench lab;
  TitleScreen title;
};

}  // namespace bench
