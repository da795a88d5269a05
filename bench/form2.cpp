#include "bench/form2.h"

namespace bench {

void Form2::Form_MouseDown() {
  window.Hide();  // it stays loaded
  bench.Show();
}

void Form2::Image1_MouseDown() { Form_MouseDown(); }

void Form2::Form_Unload() {
  // Closed through its close box before the bench was ever shown: the bench would be
  // left loaded and hidden, a program with no window. End it instead.
  if (!bench.visible()) bench.Unload();
}

}  // namespace bench
