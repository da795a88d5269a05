// The title window: a press anywhere on it opens the bench.
#pragma once

#include "forms/window.h"

namespace bench {

class Form2 {
 public:
  Form2(forms::Window& window, forms::Window& bench) : window(window), bench(bench) {}

  void Form_MouseDown();
  void Image1_MouseDown();
  void Form_Unload();

  forms::Window& window;
  forms::Window& bench;
};

}  // namespace bench
