// Random mouse sequences on the bench, applied headless through the real routing, with
// the bench's invariants checked after every event. Shared by the unit test (fixed
// seeds), the spectrolab-chaos command (fresh seeds, long runs) and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/lab_bench.h"
#include "forms/types.h"

namespace chaos {

enum class Gesture {
  Move,   // the pointer passes over a point
  Press,  // a press and release of one button on one point (with the left: a click)
  Drag,   // the left button goes down on one point and comes up on another
  Wheel,  // the wheel turns over a point (drawn in free measurement only)
};

struct Action {
  Gesture gesture = Gesture::Move;
  int button = 0;  // for Press: 1, 2 or 4; for Wheel: the notches
  forms::Twips x = 0;
  forms::Twips y = 0;
  forms::Twips x2 = 0;  // for Drag: where the button comes up
  forms::Twips y2 = 0;
};

std::string describe(const Action& action);

// The bench after the title window was pressed, with a recording runtime.
class Session {
 public:
  // In free measurement on a bench number, or on the standard bench; a bench the student
  // switches to draws its number from the seed. A session that keeps its way of working
  // never presses the two-way switch (a press there becomes a move), so that its events
  // all go to the way of working it tests; one that does not may switch at any time.
  explicit Session(std::optional<int> freeBench = std::nullopt, std::uint64_t benchSeed = 0,
                   bool keepsMode = true);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Applies one action and checks every invariant; returns what broke, if anything.
  std::optional<std::string> apply(const Action& action);
  // The invariants on the present state alone.
  std::optional<std::string> checkState() const;
  // Free measurement's own invariants on the present state, and on the turn an action made.
  std::optional<std::string> checkFreeState() const;
  std::optional<std::string> checkTurn(const Action& action, const forms::Control* pressed,
                                       int before) const;

  // Everything the pointer can be aimed at: the rectangle of every label and image of
  // the bench, shown or hidden. Index by number for the generators.
  std::size_t targetCount() const;
  forms::Rect target(std::size_t i) const;
  bool targetVisible(std::size_t i) const;
  std::string targetName(std::size_t i) const;

  std::size_t messages() const;
  const bench::LabBench& lab() const;

 private:
  struct Impl;
  Impl* impl_;
};

// Draws actions from a seed: mostly on the rectangles of visible controls, some on hidden
// ones (where whatever lies behind takes the event) and some anywhere on the screen.
// Students turn a screw or the telescope many times running, so a press often comes
// again several times: that carries the telescope to its ends and the screws far.
class Generator {
 public:
  Generator(std::uint64_t seed, const Session& session);
  Action next();

 private:
  std::uint64_t state_;
  const Session& session_;
  Action last_;
  int repeats_ = 0;  // how many more times last_ comes again
  std::uint64_t bits();
  int below(int n);  // uniform in [0, n)
  forms::Twips inside(forms::Twips start, forms::Twips length);
  void aim(forms::Twips& x, forms::Twips& y);
};

struct Failure {
  std::uint64_t seed;
  std::size_t event;  // 0-based index of the action after which the check failed
  std::string what;
  std::vector<Action> recent;  // the last few actions, oldest first
};

// Runs one session of the given number of actions; the failure, if any.
std::optional<Failure> run(std::uint64_t seed, std::size_t events);

// Turns arbitrary bytes into actions, four bytes an action: for the fuzzer.
std::vector<Action> decode(const std::uint8_t* data, std::size_t size, const Session& session);

}  // namespace chaos
