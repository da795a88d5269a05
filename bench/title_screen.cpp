#include "bench/title_screen.h"

#include "scene/texts.h"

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

void TitleScreen::key(forms::Key key) {
  switch (key) {
    case forms::Key::Enter: {
      const forms::Twips x = window.width() / 2, y = window.height() / 2;
      window.mouseMove(x, y);
      window.mouseDown(x, y, forms::kLeftButton);
      window.mouseUp(x, y, forms::kLeftButton);
      break;
    }
    case forms::Key::Help:
      window.runtime().MsgBox(scene::text::current().keys, scene::text::current().keysTitle);
      break;
    case forms::Key::Quit:
      window.Unload();
      break;
    default:
      break;
  }
}

}  // namespace bench
