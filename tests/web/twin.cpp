// spectrolab-web-twin [--lang zh|en] SEED COUNT [BENCH [free]]: the random gestures of the chaos sessions, on whole
// pixels of the design area, as a student's mouse makes them (a press or a drag starts
// with a move to its point) and as the page receives them; applied to the headless bench
// and printed one JSON line a gesture: its steps, the message boxes they raised, and the
// bench's state after it. The first line is the state before any gesture.
//
// BENCH is the page's bench number (the number a bench the student switches to is drawn
// from), and with "free" the session starts in free measurement on it, as the page does
// with ?bench=BENCH&mode=free. --lang names the language the bench speaks, as ?lang= does
// in the page; Chinese, the program's own, without it.
//
// A message box or a question takes the mouse from the bench: the steps of a gesture after the one that
// raised a box never reach it, in the page as on the desktop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "chaos.h"
#include "driver/driver.h"
#include "scene/texts.h"
#include "web/fingerprint.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;  // the design area, in pixels

struct Pixel {
  int x = -1, y = -1;
  bool operator==(const Pixel&) const = default;
};

Pixel pixelOf(forms::Twips x, forms::Twips y) {
  return {std::clamp(x / forms::kTwipsPerPixel, 0, kWidth - 1),
          std::clamp(y / forms::kTwipsPerPixel, 0, kHeight - 1)};
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) out += c == '"' ? std::string("\\\"") : std::string(1, c);
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<scene::text::Language> language = scene::text::Language::Chinese;
  if (argc > 2 && std::string(argv[1]) == "--lang") {
    language = scene::text::languageCalled(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 3 || argc > 5 || !language) {
    std::fprintf(stderr, "usage: spectrolab-web-twin [--lang zh|en] SEED COUNT [BENCH [free]]\n");
    return 2;
  }
  scene::text::setLanguage(*language);
  const auto seed = std::strtoull(argv[1], nullptr, 0);
  const long count = std::strtol(argv[2], nullptr, 0);

  const int benchNumber = argc > 3 ? std::atoi(argv[3]) : 0;
  const bool free = argc > 4 && std::string(argv[4]) == "free";
  // The page's student may take the two-way switch at any time.
  chaos::Session session(free ? std::optional(benchNumber) : std::nullopt,
                         std::uint64_t(benchNumber), false);
  chaos::Generator generator(seed, session);
  forms::Window& bench = session.lab().window;
  auto& runtime = dynamic_cast<driver::HeadlessRuntime&>(bench.runtime());
  runtime.messages.clear();
  // A question is answered as Enter answers it in the page: with its default, no.
  runtime.answer = false;
  std::printf("{\"state\":%s}\n", web::fingerprint(session.lab()).c_str());

  Pixel pointer;  // where the bench last saw the mouse
  for (long i = 0; i < count; ++i) {
    const chaos::Action a = generator.next();
    runtime.messages.clear();
    const auto noBox = [&] { return runtime.messages.empty(); };
    std::string steps;
    // One step of the mouse: printed always, applied while no box is open.
    const auto step = [&](const char* kind, Pixel p, int button, auto apply) {
      steps += std::string(steps.empty() ? "" : ",") + "[\"" + kind + "\"," + std::to_string(p.x) +
               "," + std::to_string(p.y) + "," + std::to_string(button) + "]";
      if (noBox())
        apply(p.x * forms::kTwipsPerPixel, p.y * forms::kTwipsPerPixel, button);
      pointer = p;
    };
    const auto moveTo = [&](Pixel p, int buttons) {
      if (p == pointer) return;  // a move that does not move is no event
      step("move", p, buttons, [&](int x, int y, int b) { bench.mouseMove(x, y, b); });
    };
    const auto down = [&](Pixel p, int button) {
      step("down", p, button, [&](int x, int y, int b) { bench.mouseDown(x, y, b); });
    };
    const auto up = [&](Pixel p, int button) {
      step("up", p, button, [&](int x, int y, int b) { bench.mouseUp(x, y, b); });
    };

    const Pixel at = pixelOf(a.x, a.y);
    moveTo(at, 0);
    if (a.gesture == chaos::Gesture::Press) {
      down(at, a.button);
      up(at, a.button);
    } else if (a.gesture == chaos::Gesture::Wheel) {
      step("wheel", at, a.button, [&](int x, int y, int n) { bench.wheel(x, y, n); });
    } else if (a.gesture == chaos::Gesture::Drag) {
      down(at, forms::kLeftButton);
      // With a box open the student lets go where the press was.
      const Pixel to = noBox() ? pixelOf(a.x2, a.y2) : at;
      moveTo(to, forms::kLeftButton);
      up(to, forms::kLeftButton);
    }

    std::string boxes;
    for (const driver::Message& m : runtime.messages)
      boxes += std::string(boxes.empty() ? "" : ",") + "{\"title\":" + quoted(m.title) +
               ",\"prompt\":" + quoted(m.prompt) + "}";
    std::printf("{\"gesture\":%s,\"steps\":[%s],\"boxes\":[%s],\"state\":%s}\n",
                quoted(chaos::describe(a)).c_str(), steps.c_str(), boxes.c_str(),
                web::fingerprint(session.lab()).c_str());
  }
  return 0;
}
