// The program in a page: both windows of the core, each shown by a view on its own
// canvas, and the functions the page's script calls. The page routes the mouse here and
// asks for frames; everything it draws comes from the windows' drawing lists.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "bench/free_answers.h"
#include "bench/program.h"
#include "optics/free_apparatus.h"
#include "forms/error.h"
#include "scene/pictures.h"
#include "scene/scene.h"
#include "scene/texts.h"
#include "web/fingerprint.h"
#include "web/view.h"
#include "web/web_runtime.h"

namespace {

// The page knows the views by these ids.
enum ViewId { kTitleView = 0, kBenchView = 1 };

struct Page {
  web::WebRuntime runtime;
  bench::Program program{runtime};
  web::View views[2] = {{kTitleView, program.titleWindow}, {kBenchView, program.benchWindow}};
};

Page& page() {
  static Page instance;
  return instance;
}

web::View& view(int id) { return page().views[id == kBenchView ? kBenchView : kTitleView]; }

std::string fileName(std::string_view resource) {
  return std::string(resource.substr(resource.rfind('/') + 1));
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

extern "C" {

// The bench loads and puts up the title window.
EMSCRIPTEN_KEEPALIVE void web_start() {
  Page& p = page();
  p.runtime.attach(p.program.titleWindow, kTitleView);
  p.runtime.attach(p.program.benchWindow, kBenchView);
  p.program.start();
}

// What the page needs before the first frame, as JSON: its title, the picture under the
// margins, the picture files with their natural widths, and the cursors with their hot
// spots.
EMSCRIPTEN_KEEPALIVE const char* web_assets() {
  static std::string json;
  json = "{\"title\":" + quoted(scene::text::kExperimentName) +
         ",\"paper\":" + quoted(scene::benchWindow().background) + ",\"pictures\":{";
  const char* comma = "";
  for (const scene::Picture& picture : scene::pictures()) {
    json += comma + quoted(picture.key) + ":{\"file\":" +
            quoted(fileName(scene::resourcePath(picture))) +
            ",\"width\":" + std::to_string(picture.width) + "}";
    comma = ",";
  }
  json += "},\"cursors\":[";
  comma = "";
  for (const scene::CursorPicture& c : scene::cursors()) {
    json += std::string(comma) + "{\"cursor\":" + std::to_string(int(c.cursor)) +
            ",\"file\":" + quoted(fileName(scene::resourcePath(c))) +
            ",\"x\":" + std::to_string(c.hotX) + ",\"y\":" + std::to_string(c.hotY) + "}";
    comma = ",";
  }
  json += "],\"ok\":" + quoted(scene::text::kOk) + "}";
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE void web_layout(double cssWidth, double cssHeight, double dpr) {
  for (web::View& v : page().views) v.layout(cssWidth, cssHeight, dpr);
}

EMSCRIPTEN_KEEPALIVE void web_draw(int id, int whole) { view(id).draw(whole != 0); }

// May show message boxes: the page calls it through Asyncify and waits for it.
EMSCRIPTEN_KEEPALIVE void web_mouse(int id, int kind, double x, double y, int buttons, int shift) {
  view(id).mouse(static_cast<web::Mouse>(kind), x, y, buttons, shift);
}

EMSCRIPTEN_KEEPALIVE int web_cursor(int id, double x, double y) {
  return int(view(id).cursorAt(x, y));
}

// Before the start: what a bench the student switches to draws its number from (the page's
// bench number when it names one, the clock otherwise).
EMSCRIPTEN_KEEPALIVE void web_seed(double seed) { page().program.lab.benchSeed = std::uint64_t(seed); }

// After the start: free measurement on a bench number, or on one drawn from the seed (-1).
EMSCRIPTEN_KEEPALIVE void web_free(int bench) {
  bench::LabBench& lab = page().program.lab;
  lab.startFree(bench >= 0 ? bench : optics::free::benchFromSeed(lab.benchSeed++));
}

// What free measurement's notebook has worked out, as bench::resultsText writes it.
EMSCRIPTEN_KEEPALIVE const char* web_results() {
  static std::string text;
  text = bench::resultsText(page().program.lab);
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* web_fingerprint() {
  static std::string text;
  text = web::fingerprint(page().program.lab);
  return text.c_str();
}

// For the tests: a press of any button on this bench control now fails, as a handler
// with a fault would, so that the page's report of it can be seen.
EMSCRIPTEN_KEEPALIVE void web_break(const char* partName) {
  for (const auto& [name, part] : page().program.lab.parts())
    if (name == partName)
      page().program.benchWindow.on(part->name(), forms::Event::MouseDown, [](const forms::MouseArgs&) {
        throw forms::RuntimeError("a fault planted by a test");
      });
}

}  // extern "C"
