// The forms runtime in a page: message boxes are dialogs of the page that the handler
// waits on, the screen is the design area, and a window shown or hidden shows or hides
// its view.
#pragma once

#include <map>

#include "forms/runtime.h"
#include "forms/window.h"
#include "scene/scene.h"
#include "web/view.h"

namespace web {

class WebRuntime : public forms::Runtime {
 public:
  // The view that shows a window, by the id the page knows it under.
  void attach(const forms::Window& window, int view) { views_[&window] = view; }

  // The screen is the bench's design area: the bench covers it, the title window is
  // centred on it.
  forms::Twips screenWidth() const override { return scene::benchWindow().designWidth; }
  forms::Twips screenHeight() const override { return scene::benchWindow().designHeight; }
  void MsgBox(std::string_view prompt, std::string_view title) override;
  bool ask(std::string_view prompt, std::string_view title, std::string_view yes,
           std::string_view no) override;
  void windowChanged(forms::Window& window, forms::WindowChange change) override;

 protected:
  void reportFailure(std::string_view message) override;

 private:
  std::map<const forms::Window*, int> views_;
};

}  // namespace web
