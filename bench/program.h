// Both windows built from their scene tables, their handler objects, and the one place
// where handlers are bound to controls and events.
#pragma once

#include "bench/form1.h"
#include "bench/form2.h"
#include "forms/runtime.h"
#include "forms/window.h"

namespace bench {

class Program {
 public:
  explicit Program(forms::Runtime& runtime);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates the bench window: runs its load handler, which puts up the title window.
  void start();
  // False once no window is left loaded: the program has ended.
  bool running() const { return benchWindow.loaded() || titleWindow.loaded(); }

  forms::Window benchWindow;
  forms::Window titleWindow;
  Form1 form1;
  Form2 form2;

 private:
  void bindEvents();
};

}  // namespace bench
