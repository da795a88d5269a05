// The run-time error that a failing step raises. Nothing in the handlers catches it:
// the window that dispatched the event reports it through the runtime.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace forms
