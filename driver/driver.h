// The program without a screen: a runtime that records message boxes instead of waiting
// for a person, and a driver that works the bench the way a student does, through the
// real mouse routing: press, click and hover over a part of the bench, turn
// the telescope to a position. The unit tests, the random sequences, the fuzz target, the
// benchmarks and the screenshot tool all use these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/program.h"
#include "forms/runtime.h"

namespace driver {

struct Message {
  std::string prompt;
  std::string title;
  bool operator==(const Message&) const = default;
};

// Every message box is answered at once and recorded, and so is every question, with the
// answer a test chose (yes unless it says otherwise); the screen is 1280 x 1024 unless a
// test says otherwise.
class HeadlessRuntime : public forms::Runtime {
 public:
  std::vector<Message> messages;  // the boxes, questions among them
  bool answer = true;
  std::vector<std::string> failures;
  forms::Twips screenW = 1280 * forms::kTwipsPerPixel;
  forms::Twips screenH = 1024 * forms::kTwipsPerPixel;

  void MsgBox(std::string_view prompt, std::string_view title) override {
    messages.push_back({std::string(prompt), std::string(title)});
  }
  bool ask(std::string_view prompt, std::string_view title, std::string_view,
           std::string_view) override {
    messages.push_back({std::string(prompt), std::string(title)});
    return answer;
  }
  forms::Twips screenWidth() const override { return screenW; }
  forms::Twips screenHeight() const override { return screenH; }
  void windowChanged(forms::Window&, forms::WindowChange) override {}

 protected:
  void reportFailure(std::string_view message) override { failures.emplace_back(message); }
};

// The notebook's papers, recorded: every report saved or printed, with the CSV offered
// beside it, and the JSON kept after each change. The clock stands where a test sets it.
class HeadlessPaperwork : public bench::Paperwork {
 public:
  bench::ReportTime time{2026, 12, 13, 9, 30};
  std::vector<bench::Report> saved;
  std::vector<std::string> csv;
  std::vector<bench::Report> printed;
  std::vector<std::string> kept;

  bench::ReportTime now() const override { return time; }
  void save(const bench::Report& report, std::string_view readingsCsv) override {
    saved.push_back(report);
    csv.emplace_back(readingsCsv);
  }
  void print(const bench::Report& report) override { printed.push_back(report); }
  void keep(std::string_view notebookJson) override { kept.emplace_back(notebookJson); }
};

using Point = forms::Window::Point;

// A point where the control is the front-most one of its window that takes the mouse: its
// centre if possible, else the first on a grid of whole pixels. None if it is hidden or
// covered everywhere. The window's own search, which the keyboard uses too.
std::optional<Point> pointOn(const forms::Window& window, const forms::Control& target);

// Free measurement's telescope arm: a point `reach` twips out from the stage's centre and
// `turn` degrees round past the arm; and how far out along the arm a press takes hold of
// it, as far out as can be reached (none if the arm is covered everywhere).
Point besideArm(const bench::LabBench& lab, double reach, double turn = 0);
std::optional<double> armReach(const bench::LabBench& lab);

// The program, started: the bench is loaded behind the title window.
class Driver {
 public:
  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  HeadlessRuntime runtime;
  HeadlessPaperwork paperwork;
  bench::Program program{runtime, paperwork};
  bench::LabBench& lab = program.lab;
  forms::Window& window = program.benchWindow;

  // Works the program by keys alone: the title opens with Enter; a press, a click or a
  // hover of a part first tabs to it, then presses Enter, Left or Right there. A press
  // that no key makes (the right button on a part that takes only clicks) fails.
  bool byKeys = false;

  // A key to the window in front: the title while it shows, else the bench.
  void key(forms::Key key);
  // Tabs until the keyboard's focus is on the part; false if it never comes.
  bool focusOn(const forms::Control& part);

  // A press on the title window, which opens the bench.
  void openBench();

  // A point where the part is the front-most control that takes the mouse: its centre if
  // possible. None if it is hidden or covered everywhere.
  std::optional<Point> pointOn(const forms::Control& part) const;

  // A press and release of one button over the part (a left one also clicks); false if
  // the pointer cannot reach it.
  bool press(const forms::Control& part, int button);
  bool click(const forms::Control& part) { return press(part, forms::kLeftButton); }
  bool hover(const forms::Control& part);

  // Presses the telescope's handle with the left or the right button until it stands at
  // the position; false if it cannot get there (without the grating it jumps).
  bool turnTo(int position);

  // Right presses on screw a until the prism's two faces' images stand level; false if
  // they do not.
  bool levelImages();

  // The whole experiment as a student works it, every reading written in the notebook:
  // the lamp lit and the prism put on, its faces' images levelled with screw a, and a
  // vernier window hovered and clicked squarely facing each face; then the grating, and the
  // same at each line on the hair either side of the straight-through beam, the lower
  // window last, at 14. False if a step cannot be made.
  bool recordTheWholeExperiment();

  // Free measurement. A point on the telescope's arm where a press takes hold of it, as far
  // out along it as can be reached; none if the arm is covered everywhere.
  std::optional<Point> pointOnArm() const;
  // Takes hold of the arm and drags it so the pointer turns through so many degrees round
  // the stage, in `steps` moves; false if the arm cannot be reached.
  bool dragTelescope(double degrees, int steps = 1);
  // Drags the telescope to within a drag step of an angle (minutes from straight through),
  // then turns the fine-adjust screw until it stands there; false if it cannot get there.
  bool turnTelescopeTo(int minutes);

  // The indices of an array's visible elements, e.g. visibleIndices(lab.spectrumLine).
  template <class T>
  static std::vector<int> visibleIndices(const forms::ControlArray<T>& parts) {
    std::vector<int> indices;
    for (int i = parts.lowest(); i <= parts.highest(); ++i)
      if (parts(i).Visible) indices.push_back(i);
    return indices;
  }
};

}  // namespace driver
