// Which handler answers which event of which control: the one place where they meet.
#include "bench/program.h"

namespace bench {

using forms::Event;
using forms::MouseArgs;
using forms::Window;

void Program::bindEvents() {
  Form1& f = form1;
  Window& w = benchWindow;
  // A handler that reads the button; the others read none of the event's arguments.
  [[maybe_unused]] const auto withButton = [&f](void (Form1::*handler)(int)) {
    return [&f, handler](const MouseArgs& a) { (f.*handler)(a.button); };
  };
  const auto plain = [&f](void (Form1::*handler)()) {
    return [&f, handler](const MouseArgs&) { (f.*handler)(); };
  };

  // Start-up and shutdown.
  w.on(Window::kSurface, Event::Unload, plain(&Form1::Form_Unload));

  // The telescope, the screws and the vernier windows.

  // The lamp, the slit and the stage.

  // Hover hints.

  Form2& t = form2;
  Window& tw = titleWindow;
  tw.on(Window::kSurface, Event::MouseDown, [&t](const MouseArgs&) { t.Form_MouseDown(); });
  tw.on("Image1", Event::MouseDown, [&t](const MouseArgs&) { t.Image1_MouseDown(); });
  tw.on(Window::kSurface, Event::Unload, [&t](const MouseArgs&) { t.Form_Unload(); });
}

}  // namespace bench
