/*
 * Builds both windows from the scene, then the bench and title-screen handlers over them, and
 * wires each binding table, key shortcut and language switch to those handlers. Any exception
 * while wiring or starting goes to the runtime's fail, and start does nothing once the runtime has
 * halted.
 */
#include "bench/program.h"

#include <exception>
#include <string>

#include "scene/scene.h"

namespace bench {

namespace {

// The lambda holds handlers by reference, so the handler object must outlive the window's events.
// A registration the window rejects is rethrown with the row's meaning appended, so the message
// names which binding failed.
template <class Handlers>
void bind(forms::Window& window, Handlers& handlers, std::span<const Binding<Handlers>> table) {
  for (const Binding<Handlers>& b : table) {
    try {
      window.on(b.key, b.event, [&handlers, handler = b.handler](const forms::MouseArgs& args) {
        handler(handlers, args);
      });
    } catch (const forms::RuntimeError& e) {
      throw forms::RuntimeError(std::string(e.what()) + ": " + std::string(b.meaning));
    }
  }
}

}  // namespace

// The windows are declared before lab and title in the class, so they are built first and already
// exist when lab and title take them.
Program::Program(forms::Runtime& runtime, Paperwork& paperwork)
    : benchWindow(scene::benchWindow(), runtime),
      titleWindow(scene::titleWindow(), runtime),
      lab(benchWindow, titleWindow, paperwork),
      title(titleWindow, benchWindow) {
  try {
    bind(benchWindow, lab, benchBindings());
    bind(titleWindow, title, titleBindings());
    for (const Shortcut& s : benchShortcuts()) benchWindow.onKey(s.letter, s.shift, s.key);
    for (const Shortcut& s : titleShortcuts()) titleWindow.onKey(s.letter, s.shift, s.key);
    lab.otherLanguage = [this] { speakOther(); };
    title.otherLanguage = [this] { speakOther(); };
    benchWindow.onKey([this](forms::Key key) { lab.keyboard.key(key); });
    titleWindow.onKey([this](forms::Key key) { title.key(key); });
  } catch (const std::exception& e) {
    runtime.fail(e.what());
  }
}

void Program::start() {
  if (benchWindow.runtime().halted()) return;
  try {
    lab.load();
    // The windows are built from the scene in the program's own language; the bench in
    // its start state speaks the one chosen.
    speak(scene::text::language());
  } catch (const std::exception& e) {
    benchWindow.runtime().fail(e.what());
  }
}

}  // namespace bench
