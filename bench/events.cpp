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
  const auto withButton = [&f](void (Form1::*handler)(int)) {
    return [&f, handler](const MouseArgs& a) { (f.*handler)(a.button); };
  };
  const auto plain = [&f](void (Form1::*handler)()) {
    return [&f, handler](const MouseArgs&) { (f.*handler)(); };
  };

  // Start-up and shutdown.
  w.on(Window::kSurface, Event::Unload, plain(&Form1::Form_Unload));

  // The telescope, the screws and the vernier windows.
  w.on("tui", Event::MouseDown, withButton(&Form1::tui_MouseDown));
  w.on("Label13", Event::MouseDown, withButton(&Form1::Label13_MouseDown));
  w.on("Label14", Event::MouseDown, withButton(&Form1::Label14_MouseDown));
  w.on("tiao", Event::MouseDown, withButton(&Form1::tiao_MouseDown));
  w.on("label20", Event::MouseMove, plain(&Form1::label20_MouseMove));
  w.on("label21", Event::MouseMove, plain(&Form1::label21_MouseMove));

  // The lamp, the slit and the stage.
  w.on("Label12", Event::Click, plain(&Form1::Label12_Click));
  w.on("Label22", Event::MouseDown, withButton(&Form1::Label22_MouseDown));
  w.on("Label22", Event::Click, plain(&Form1::Label22_Click));
  w.on("Label6", Event::Click, plain(&Form1::Label6_Click));
  w.on("Label8", Event::Click, plain(&Form1::Label8_Click));
  w.on("xianshi", Event::Click, plain(&Form1::xianshi_Click));

  // Hover hints. An array's name binds all of its elements.
  const std::pair<std::string_view, void (Form1::*)()> hints[] = {
      {Window::kSurface, &Form1::Form_MouseMove}, {"Image3", &Form1::Image3_MouseMove},
      {"wang", &Form1::wang_MouseMove},           {"tui", &Form1::tui_MouseMove},
      {"Label12", &Form1::Label12_MouseMove},     {"Label13", &Form1::Label13_MouseMove},
      {"Label14", &Form1::Label14_MouseMove},     {"Label15", &Form1::Label15_MouseMove},
      {"xianshi", &Form1::xianshi_MouseMove},     {"tiao", &Form1::tiao_MouseMove},
  };
  for (const auto& [name, handler] : hints) w.on(name, Event::MouseMove, plain(handler));

  Form2& t = form2;
  Window& tw = titleWindow;
  tw.on(Window::kSurface, Event::MouseDown, [&t](const MouseArgs&) { t.Form_MouseDown(); });
  tw.on("Image1", Event::MouseDown, [&t](const MouseArgs&) { t.Image1_MouseDown(); });
  tw.on(Window::kSurface, Event::Unload, [&t](const MouseArgs&) { t.Form_Unload(); });
}

}  // namespace bench
