// The program in a page: both windows of the core, each shown by a view on its own
// canvas, and the functions the page's script calls. The page routes the mouse here and
// asks for frames; everything it draws comes from the windows' drawing lists.
#include <emscripten/emscripten.h>

#include <memory>
#include <variant>
#include <string>

#include "bench/free_answers.h"
#include "bench/describe.h"
#include "bench/program.h"
#include "optics/free_apparatus.h"
#include "bench/report.h"
#include "forms/error.h"
#include "scene/pictures.h"
#include "scene/scene.h"
#include "scene/texts.h"
#include "web/fingerprint.h"
#include "web/page.h"
#include "web/view.h"
#include "web/web_paperwork.h"
#include "web/web_runtime.h"

namespace {

// The page knows the views by these ids.
enum ViewId { kTitleView = 0, kBenchView = 1 };

struct Page {
  web::WebRuntime runtime;
  web::WebPaperwork paperwork;
  bench::Program program{runtime, paperwork};
  // Both views fit the bench's design area to the page; the title window stands in it.
  web::View views[2] = {{kTitleView, program.titleWindow, program.benchWindow.layout()},
                        {kBenchView, program.benchWindow, program.benchWindow.layout()}};
};

Page& page() {
  static Page instance;
  return instance;
}

forms::Window& windowOf(int id) {
  Page& p = page();
  return id == kBenchView ? p.program.benchWindow : p.program.titleWindow;
}

web::View& view(int id) { return page().views[id == kBenchView ? kBenchView : kTitleView]; }

std::string fileName(std::string_view resource) {
  return std::string(resource.substr(resource.rfind('/') + 1));
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

extern "C" {

// The bench loads and puts up the title window, with the notebook the page kept, if any;
// one that cannot be taken is set aside and the notebook starts empty. It speaks the
// language the page's address asks for ("zh" or "en"), else the one the browser puts
// first, by the rule a locale's name follows.
EMSCRIPTEN_KEEPALIVE void web_start(int hasKept, const char* kept, const char* asked,
                                    const char* browser) {
  Page& p = page();
  p.program.speak(scene::text::languageCalled(asked).value_or(
      scene::text::languageOfLocale(browser)));
  if (hasKept) {
    auto read = bench::readNotebookJson(kept);
    if (auto* notebook = std::get_if<optics::Notebook>(&read))
      p.program.lab.notebook = std::move(*notebook);
    else
      page_set_aside(std::get<std::string>(read).c_str());
  }
  p.runtime.attach(p.program.titleWindow, kTitleView);
  p.runtime.attach(p.program.benchWindow, kBenchView);
  p.program.start();
}

// What the page needs before the first frame, as JSON: the picture under the margins, the
// picture files with their natural widths, and the cursors with their hot spots.
EMSCRIPTEN_KEEPALIVE const char* web_assets() {
  static std::string json;
  json = "{\"paper\":" + quoted(scene::benchWindow().background) + ",\"pictures\":{";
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
  json += "]}";
  return json.c_str();
}

// The words the page itself shows in the language that shows now, as JSON: the document's
// language tag, the tab's title, the message box's button, and what joins two things the
// screen reader says in one breath.
EMSCRIPTEN_KEEPALIVE const char* web_language() {
  static std::string json;
  const scene::text::Texts& words = scene::text::current();
  json = "{\"tag\":" + quoted(words.tag) +
         ",\"title\":" + quoted(words.experimentName) + ",\"ok\":" + quoted(words.ok) +
         ",\"joint\":" + quoted(words.clauseSeparator) + "}";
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

// Whether a view's window binds a key chord (an upper-case letter and the shift mask);
// while a message box is open, whether it is one the program hears behind the box.
EMSCRIPTEN_KEEPALIVE int web_chord_bound(int id, int letter, int shift, int boxOpen) {
  const auto shortcuts = id == kBenchView ? bench::benchShortcuts() : bench::titleShortcuts();
  return bench::chordHeard(shortcuts, char(letter), shift, boxOpen != 0);
}

// A key chord to the window of a view: on the bench, Ctrl+S and Ctrl+P are clicks on the
// notebook's buttons, and on both Ctrl+L is one on the switch between languages. Like a
// press of the mouse it may show a message box; the chords heard behind an open box show
// none.
EMSCRIPTEN_KEEPALIVE void web_chord(int id, int letter, int shift) {
  windowOf(id).keyDown(char(letter), shift);
}

// A key to the window of a view, as forms::Key numbers it (Tab 0, Shift+Tab 1, Enter 2,
// Left 3, Right 4, F1 5). Like a press of the mouse it may show a message box.
EMSCRIPTEN_KEEPALIVE void web_key(int id, int key) {
  windowOf(id).key(static_cast<forms::Key>(key));
}

// The parts of a view's window as a screen reader finds them now, as JSON, for the page's
// mirror of them: each one's name, description, state in words and as a number, whether it
// shows, has the keyboard's focus, and can be pressed.
EMSCRIPTEN_KEEPALIVE const char* web_parts(int id) {
  static std::string json;
  json = "[";
  const char* comma = "";
  for (const bench::ReadPart& part : bench::readParts(page().program, windowOf(id))) {
    json += comma;
    json += "{\"name\":" + quoted(part.name) + ",\"description\":" + quoted(part.description) +
            ",\"value\":" + quoted(part.value) +
            ",\"amount\":" + (part.amount ? std::to_string(*part.amount) : "null") +
            ",\"shown\":" + (part.shown ? "true" : "false") +
            ",\"focused\":" + (part.focused ? "true" : "false") +
            ",\"pressable\":" + (part.pressable ? "true" : "false") + "}";
    comma = ",";
  }
  json += "]";
  return json.c_str();
}

// A reader moved to a part, or pressed it (which may show a message box).
EMSCRIPTEN_KEEPALIVE void web_focus(int id, int index) {
  bench::focusPart(page().program, windowOf(id), std::size_t(index));
}
EMSCRIPTEN_KEEPALIVE void web_press(int id, int index) {
  bench::pressPart(page().program, windowOf(id), std::size_t(index));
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

// For the tests: every text the view draws now, as it draws it (web/fingerprint.h).
EMSCRIPTEN_KEEPALIVE const char* web_texts(int id) {
  static std::string text;
  const web::View& v = view(id);
  text = web::textSteps(v.window().draw(), v.device());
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
