// The forms runtime on Qt: message boxes, the screen, and the widgets that show the
// windows of the model.
#pragma once

#include <map>
#include <memory>

#include "app/form_widget.h"
#include "app/picture_book.h"
#include "forms/runtime.h"

namespace app {

class QtRuntime : public forms::Runtime {
 public:
  explicit QtRuntime(const PictureBook& pictures) : pictures_(pictures) {}
  ~QtRuntime() override;

  // Gives a window of the model its widget; call before the window is first shown.
  FormWidget& attach(forms::Window& window);
  FormWidget* widgetOf(const forms::Window& window) const;

  void MsgBox(std::string_view prompt, std::string_view title) override;
  forms::Twips screenWidth() const override;
  forms::Twips screenHeight() const override;
  void windowChanged(forms::Window& window, forms::WindowChange change) override;

 protected:
  void reportFailure(std::string_view message) override;

 private:
  QWidget* activeParent() const;

  const PictureBook& pictures_;
  std::map<const forms::Window*, std::unique_ptr<FormWidget>> widgets_;
};

}  // namespace app
