// The title window: a press anywhere on it, or Enter, opens the bench.
#pragma once

#include "forms/keys.h"
#include "forms/window.h"

namespace bench {

class TitleScreen {
 public:
  TitleScreen(forms::Window& window, forms::Window& benchWindow)
      : window(window), benchWindow(benchWindow) {}

  void open();    // the title goes, the bench comes
  void closed();  // the title window's close box
  // Enter presses the title where a hand would, in its middle; F1 lists the keys; Ctrl+Q
  // closes it, and the program ends.
  void key(forms::Key key);

  forms::Window& window;
  forms::Window& benchWindow;
};

}  // namespace bench
