#include "bench/program.h"

#include <exception>

#include "scene/scene.h"

namespace bench {

Program::Program(forms::Runtime& runtime)
    : benchWindow(scene::benchWindow(), runtime),
      titleWindow(scene::titleWindow(), runtime),
      form1(benchWindow, titleWindow),
      form2(titleWindow, benchWindow) {
  bindEvents();
}

void Program::start() {
  try {
    form1.Form_Load();
  } catch (const std::exception& e) {
    benchWindow.runtime().fail(e.what());
  }
}

}  // namespace bench
