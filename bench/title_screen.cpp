#include "bench/title_screen.h"

namespace bench {

void TitleScreen::open() {
  window.Hide();  // it stays loaded
  benchWindow.Show();
}

void TitleScreen::closed() {
  // Closed through its close box before the bench was ever shown: the bench would be
  // left loaded and hidden, a program with no window. End it instead.
  if (!benchWindow.visible()) benchWindow.Unload();
}

}  // namespace bench
