// What a handler may ask of the platform: a modal message box or question, the screen's
// size, and the operations on windows. The Qt front end implements it; tests use a
// recording fake.
#pragma once

#include <string>
#include <string_view>

#include "forms/types.h"

namespace forms {

class Window;

enum class WindowChange { Shown, Hidden, Moved, Unloaded };

class Runtime {
 public:
  virtual ~Runtime() = default;

  // Modal: returns when the student has dismissed the box. The answer is never used.
  virtual void MsgBox(std::string_view prompt, std::string_view title) = 0;
  // Modal: a question with two answers, the first one doing what is asked. True for it.
  virtual bool ask(std::string_view prompt, std::string_view title, std::string_view yes,
                   std::string_view no) = 0;
  virtual Twips screenWidth() const = 0;
  virtual Twips screenHeight() const = 0;
  // A window's Show, Hide, position, size or Unload took effect in the model.
  virtual void windowChanged(Window& window, WindowChange change) = 0;

  // A run-time error escaped a handler. It is reported once, no further event is
  // dispatched, and the program ends.
  void fail(std::string_view message) {
    if (halted_) return;
    halted_ = true;
    reportFailure(message);
  }
  bool halted() const { return halted_; }

 protected:
  virtual void reportFailure(std::string_view message) = 0;

 private:
  bool halted_ = false;
};

}  // namespace forms
