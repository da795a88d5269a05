// A bench in its start state for the tests, driven through the real mouse routing; a
// part the pointer cannot reach fails the test.
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "scene/texts.h"

namespace testing_support {

using driver::HeadlessRuntime;
using driver::Message;
using driver::Point;

// A part of the bench named in a table of cases: PART(glow), PART(screwA(1)).
using Part = forms::Control& (*)(bench::LabBench&);
#define PART(member) [](bench::LabBench& lab) -> forms::Control& { return lab.member; }

class Bench : public driver::Driver {
 public:
  forms::Control& operator[](Part part) { return part(lab); }

  Point pointOn(const forms::Control& part) const;

  void press(const forms::Control& part, int button);
  void click(const forms::Control& part) { press(part, forms::kLeftButton); }
  void hover(const forms::Control& part);
  // Over the bench's bare surface, where no control lies.
  void hoverBackground();
  void turnTo(int position);

  // Swings the telescope straight to a position: only the visible picture and handle and
  // the position change, no rule is applied and the lines are not laid out again.
  void placeTelescope(int position);
};

// A suite of tests that check the texts the student reads, run once in each language: the
// program speaks it from the start. Every test starts in the program's own language.
class InEachLanguage : public ::testing::TestWithParam<scene::text::Language> {
 protected:
  InEachLanguage() { scene::text::setLanguage(GetParam()); }
  const scene::text::Texts& texts() const { return scene::text::texts(GetParam()); }
};
std::string languageCode(const ::testing::TestParamInfo<scene::text::Language>& info);
#define IN_EACH_LANGUAGE(Suite)                                      \
  class Suite : public testing_support::InEachLanguage {};           \
  INSTANTIATE_TEST_SUITE_P(Language, Suite,                          \
                           ::testing::ValuesIn(scene::text::kLanguages), \
                           testing_support::languageCode)

}  // namespace testing_support
