// A bench in its start state, driven headless through the real mouse routing: press,
// click and hover by control name, and a runtime that records what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/program.h"
#include "forms/runtime.h"

namespace testing_support {

struct Message {
  std::string prompt;
  std::string title;
  bool operator==(const Message&) const = default;
};

class FakeRuntime : public forms::Runtime {
 public:
  std::vector<Message> messages;
  std::vector<std::string> failures;
  forms::Twips screenW = 1280 * forms::kTwipsPerPixel;
  forms::Twips screenH = 1024 * forms::kTwipsPerPixel;

  void MsgBox(std::string_view prompt, std::string_view title) override {
    messages.push_back({std::string(prompt), std::string(title)});
  }
  forms::Twips screenWidth() const override { return screenW; }
  forms::Twips screenHeight() const override { return screenH; }
  void windowChanged(forms::Window&, forms::WindowChange) override {}

 protected:
  void reportFailure(std::string_view message) override { failures.emplace_back(message); }
};

struct Point {
  forms::Twips x;
  forms::Twips y;
};

class Bench {
 public:
  Bench();
  Bench(const Bench&) = delete;

  FakeRuntime runtime;
  bench::Program program{runtime};
  bench::Form1& f = program.form1;
  forms::Window& window = program.benchWindow;

  forms::Control& control(std::string_view name, int index = forms::kNoIndex) const;
  bool visible(std::string_view name, int index = forms::kNoIndex) const;
  // A point where the control is the front-most one that takes the mouse; the test
  // fails if there is none (hidden, or covered everywhere).
  Point pointOn(std::string_view name, int index = forms::kNoIndex) const;

  // A press and release of one button over the control (a left one also clicks).
  void press(std::string_view name, int index, int button);
  void click(std::string_view name, int index = forms::kNoIndex) {
    press(name, index, forms::kLeftButton);
  }
  void hover(std::string_view name, int index = forms::kNoIndex);
  // Over the bench's bare surface, where no control lies.
  void hoverBackground();

  // Presses the telescope with the left or right button until it stands at the position;
  // the test fails if the presses cannot get there (without the grating it jumps).
  void turnTo(int position);

  // Swings the telescope straight to a position: only the visible picture and hotspot
  // and wangpos change, no rule is applied and the lines are not laid out again.
  void placeTelescope(int position);

  // The indices of an array's visible elements, e.g. visibleIndices("color").
  std::vector<int> visibleIndices(std::string_view arrayName) const;
};

}  // namespace testing_support
