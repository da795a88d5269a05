// The bench's parts as the keyboard reaches them: one table, in reading order, beside the
// table that binds the mouse's events (bench/events.cpp). An entry names a part the student
// handles; the control that stands for it changes with the bench (the telescope's handle
// at each position, the elevation screw's handle by the face in view).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "forms/control.h"
#include "scene/texts.h"

namespace bench {

class LabBench;

struct FocusStop {
  // What the student calls the part, and what handling it does as a screen reader
  // describes it, in the language that shows.
  scene::text::Text scene::text::Texts::*nameText;
  scene::text::Text scene::text::Texts::*hintText;
  std::string_view name() const { return scene::text::current().*nameText; }
  std::string_view hint() const { return scene::text::current().*hintText; }
  // The control that stands for the part now, if one shows: the keyboard hovers and
  // presses it, and the focus ring goes round it.
  forms::Control* (*standing)(const LabBench&);
  // Its presses tell the left button from the right: Left and Right press them.
  bool twoButtons;
  // Its state as a screen reader says it (the lamp on, the telescope's position and
  // readings); null where the part has none.
  std::string (*value)(const LabBench&) = nullptr;
  // The same as a number, for a part that tells the buttons apart: how far it is turned.
  int (*amount)(const LabBench&) = nullptr;
};

std::span<const FocusStop> focusOrder();

}  // namespace bench
