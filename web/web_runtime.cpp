/*
 * Carries the forms runtime's requests to the page. Message boxes and questions become the page's
 * dialogs, and an attached window shown or hidden shows or hides its view. A failure shows an
 * error box and then halts the page.
 */
#include "web/web_runtime.h"

#include <string>

#include "scene/texts.h"
#include "web/page.h"

namespace web {

void WebRuntime::MsgBox(std::string_view prompt, std::string_view title) {
  page_box(std::string(prompt).c_str(), std::string(title).c_str(), 0);
}

bool WebRuntime::ask(std::string_view prompt, std::string_view title, std::string_view yes,
                     std::string_view no) {
  // Any nonzero answer from the page counts as the first, yes.
  return page_question(std::string(prompt).c_str(), std::string(title).c_str(),
                       std::string(yes).c_str(), std::string(no).c_str()) != 0;
}

void WebRuntime::windowChanged(forms::Window& window, forms::WindowChange change) {
  const auto it = views_.find(&window);
  // Windows never attached are ignored, and so are moves, since a move does not change whether a
  // view shows.
  if (it == views_.end() || change == forms::WindowChange::Moved) return;
  page_show(it->second, window.visible());
}

void WebRuntime::reportFailure(std::string_view message) {
  // On the desktop the program ends after this box; a page stays, but takes no input.
  page_box(std::string(message).c_str(), std::string(scene::text::current().errorTitle).c_str(), 1);
  page_halt();
}

}  // namespace web
