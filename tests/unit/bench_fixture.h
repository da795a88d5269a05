// A bench in its start state for the tests, driven through the real mouse routing; a
// control the pointer cannot reach fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "driver/driver.h"

namespace testing_support {

using driver::HeadlessRuntime;
using driver::Message;
using driver::Point;

class Bench : public driver::Driver {
 public:
  bool visible(std::string_view key, int index = forms::kNoIndex) const {
    return control(key, index).Visible;
  }
  Point pointOn(std::string_view key, int index = forms::kNoIndex) const;

  void press(std::string_view key, int index, int button);
  void click(std::string_view key, int index = forms::kNoIndex) {
    press(key, index, forms::kLeftButton);
  }
  void hover(std::string_view key, int index = forms::kNoIndex);
  // Over the bench's bare surface, where no control lies.
  void hoverBackground();
  void turnTo(int position);

  // Swings the telescope straight to a position: only the visible picture and handle and
  // the position change, no rule is applied and the lines are not laid out again.
  void placeTelescope(int position);
};

}  // namespace testing_support
