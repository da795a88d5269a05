// The title window: a press anywhere on it, or Enter, opens the bench.
#pragma once

#include <functional>

#include "bench/views.h"
#include "forms/keys.h"
#include "forms/window.h"

namespace bench {

class TitleScreen {
 public:
  TitleScreen(forms::Window& window, forms::Window& benchWindow);

  void open();    // the title goes, the bench comes
  void closed();  // the title window's close box
  // Enter presses the title where a hand would, in its middle; F1 lists the keys; Ctrl+Q
  // closes it, and the program ends.
  void key(forms::Key key);
  // The language switch: the program retells both windows in the other language.
  void switchLanguage() { otherLanguage(); }
  std::function<void()> otherLanguage;

  forms::Window& window;
  forms::Window& benchWindow;
  forms::Label& languageSwitch;
  LanguageSwitchFace languageFace{window, languageSwitch};
};

}  // namespace bench
