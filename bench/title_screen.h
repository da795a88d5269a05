// The title window: a press anywhere on it opens the bench.
#pragma once

#include "forms/window.h"

namespace bench {

class TitleScreen {
 public:
  TitleScreen(forms::Window& window, forms::Window& benchWindow)
      : window(window), benchWindow(benchWindow) {}

  void open();    // the title goes, the bench comes
  void closed();  // the title window's close box

  forms::Window& window;
  forms::Window& benchWindow;
};

}  // namespace bench
