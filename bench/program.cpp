#include "bench/program.h"

#include <exception>

#include "scene/scene.h"

namespace bench {

namespace {

template <class Handlers>
void bind(forms::Window& window, Handlers& handlers, std::span<const Binding<Handlers>> table) {
  for (const Binding<Handlers>& b : table)
    window.on(b.key, b.event, [&handlers, handler = b.handler](const forms::MouseArgs& args) {
      handler(handlers, args);
    });
}

}  // namespace

Program::Program(forms::Runtime& runtime, Paperwork& paperwork)
    : benchWindow(scene::benchWindow(), runtime),
      titleWindow(scene::titleWindow(), runtime),
      lab(benchWindow, titleWindow, paperwork),
      title(titleWindow, benchWindow) {
  bind(benchWindow, lab, benchBindings());
  bind(titleWindow, title, titleBindings());
}

bool Program::shortcut(char letter, int shift) {
  if (!benchWindow.visible() || benchWindow.runtime().halted()) return false;
  for (const Shortcut& s : benchShortcuts()) {
    if (s.letter != letter || s.shift != shift) continue;
    const forms::Control* target = benchWindow.find(s.key);
    if (!target) return false;
    const forms::Rect r = target->bounds();
    const forms::Twips x = r.left + r.width / 2, y = r.top + r.height / 2;
    if (benchWindow.controlAt(x, y) != target) return false;
    benchWindow.mouseDown(x, y, forms::kLeftButton);
    benchWindow.mouseUp(x, y, forms::kLeftButton);
    return true;
  }
  return false;
}

void Program::start() {
  try {
    lab.load();
  } catch (const std::exception& e) {
    benchWindow.runtime().fail(e.what());
  }
}

}  // namespace bench
