// Every text either window can show, as the core lays it out, in each language: each
// caption in every wording it can take, the switches' faces, the notebook's page empty and
// with the whole experiment written down, and the magnifier over either vernier window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/display_list.h"

namespace render_support {

struct ShownText {
  std::string where;  // the language's code, and the control or view that shows it
  forms::TextItem text;
  std::optional<forms::Rect> control;  // a caption's label
};
std::vector<ShownText> everyTextShown();

// Every reading a vernier window can give, as its caption shows it.
std::vector<std::string> everyReading();

}  // namespace render_support
