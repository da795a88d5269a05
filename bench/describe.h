// The program in words, for a screen reader: the parts of a window as a reader lists them,
// and what the field of view shows, from the same facts the optics decides it by, never
// from what is drawn. The desktop's accessibility and the page's mirror both read these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/window.h"
#include "optics/spectrum.h"

namespace bench {

class LabBench;
class Program;

// A mercury line's colour as the student reads it: 紫, 绿 or 黄.
std::string_view colourName(optics::MercuryLine line);

// "十字像在分划板上方交点", "绿线在竖直叉丝上；视场中有黄、绿、紫线", "视场中没有谱线".
std::string describeFieldOfView(const LabBench& bench);

// One part of a window as a reader finds it now.
struct ReadPart {
  std::string_view name;
  std::string description;                // what handling it does; on the field, what it shows
  std::string value;                      // its state in words; empty where it has none
  std::optional<int> amount;              // the same as a number, for a slider
  const forms::Control* shown = nullptr;  // where it lies; null while it cannot be reached
  bool focused = false;                   // the keyboard's focus is on it
  bool pressable = false;                 // it has a default action, which does what Enter does
};

// The parts of one of the program's windows: on the bench those of the focus order, then
// the field of view; on the title, the one that starts.
std::vector<ReadPart> readParts(const Program& program, const forms::Window& window);
// The index-th part's default action: the focus goes to it, and Enter.
void pressPart(Program& program, forms::Window& window, std::size_t index);
// The focus to the index-th part, as Tab would bring it: a reader moved there.
void focusPart(Program& program, forms::Window& window, std::size_t index);

}  // namespace bench
