// What each handler of both windows costs, with the rules it applies, headless: the
// core alone, as the front end calls it. A handler that changes the state for good (the
// prism onto the stage) is timed alone and the state put back untimed, so every figure
// is one call of one handler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "driver/driver.h"

namespace {

using bench::LabBench;
using forms::kLeftButton;
using forms::kRightButton;

// The program headless, on the 1280 x 1024 screen the bench is measured at.
struct Lab : driver::Driver {
  LabBench& f = lab;

  void lampOn() {
    if (!f.glow.Visible) f.switchLamp();
  }
  void grating() {
    if (!f.gratingOnStage.Visible) f.takeGrating();
  }
  void prism() {
    if (!f.prismOnStage.Visible) f.takePrism();
  }
};

using Setup = std::function<void(Lab&)>;
using Call = std::function<void(Lab&, long long iteration)>;

// A handler that leaves the state as good as it found it (or alternates between two
// states): called back to back.
void steady(const std::string& name, Setup setup, Call call) {
  benchmark::RegisterBenchmark(name.c_str(), [setup, call](benchmark::State& state) {
    Lab lab;
    setup(lab);
    long long i = 0;
    for (auto _ : state) {
      call(lab, i++);
      benchmark::ClobberMemory();
      // The runtime keeps every box it answered: keep the list short, untimed.
      if (lab.runtime.messages.size() > 1000) {
        state.PauseTiming();
        lab.runtime.messages.clear();
        state.ResumeTiming();
      }
    }
  });
}

// A handler that changes the state: timed alone, then `undo` puts the state back.
void oneWay(const std::string& name, Setup setup, Call call, Call undo) {
  benchmark::RegisterBenchmark(name.c_str(), [setup, call, undo](benchmark::State& state) {
    Lab lab;
    setup(lab);
    long long i = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      call(lab, i);
      benchmark::ClobberMemory();
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
      undo(lab, i++);
    }
  })->UseManualTime()->Iterations(200'000);
}

// Handlers that end a window: each run gets a fresh program, built untimed.
void onFresh(const std::string& name, std::function<void(bench::Program&)> call) {
  benchmark::RegisterBenchmark(name.c_str(), [call](benchmark::State& state) {
    for (auto _ : state) {
      auto lab = std::make_unique<Lab>();
      lab->program.titleWindow.Show();
      const auto start = std::chrono::steady_clock::now();
      call(lab->program);
      benchmark::ClobberMemory();
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
  })->UseManualTime()->Iterations(20'000);  // building a program each time is slow
}

int alternate(long long i) { return i % 2 ? kRightButton : kLeftButton; }

void registerAll() {
  const Setup none = [](Lab&) {};
  const Setup litGrating = [](Lab& l) { l.lampOn(), l.grating(); };
  const Setup prismAt2 = [](Lab& l) { l.prism(), l.turnTo(2); };
  const Setup prismAt18 = [](Lab& l) { l.prism(), l.turnTo(18); };

  // Start-up and shutdown.
  steady("bench: load", none, [](Lab& l, long long) { l.f.load(); });
  onFresh("bench: unload", [](bench::Program& p) { p.lab.unload(); });
  steady("title: open", none, [](Lab& l, long long) { l.program.title.open(); });
  onFresh("title: closed", [](bench::Program& p) { p.title.closed(); });

  // The telescope: the heaviest handler, every rule and both layouts.
  steady("turnTelescope (grating, lamp lit, 10<->11)", litGrating,
         [](Lab& l, long long i) { l.f.turnTelescope(alternate(i)); });
  steady("turnTelescope (prism, 2<->3)", prismAt2,
         [](Lab& l, long long i) { l.f.turnTelescope(alternate(i)); });
  steady("turnTelescope (prism, 18<->19)", prismAt18,
         [](Lab& l, long long i) { l.f.turnTelescope(alternate(i)); });

  // The screws, turned back and forth so the images stay in range.
  steady("turnScrewA (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.turnScrewA(alternate(i)); });
  steady("turnScrewB (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.turnScrewB(alternate(i)); });
  steady("turnElevationScrew (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.turnElevationScrew(alternate(i)); });
  steady("turnElevationScrew (prism, 18)", prismAt18,
         [](Lab& l, long long i) { l.f.turnElevationScrew(alternate(i)); });

  // The vernier windows.
  steady("readUpperVernier (prism, 2)", prismAt2, [](Lab& l, long long) { l.f.readUpperVernier(); });
  steady("readLowerVernier (prism, 2)", prismAt2, [](Lab& l, long long) { l.f.readLowerVernier(); });

  // The lamp and the slit.
  steady("switchLamp (grating, on<->off)", [](Lab& l) { l.grating(); },
         [](Lab& l, long long) { l.f.switchLamp(); });
  steady("setSlit (lamp lit, wider<->narrower)", litGrating,
         [](Lab& l, long long i) { l.f.setSlit(alternate(i)); });

  // The prism, the grating and the stage.
  oneWay("takePrism (prism onto the stage)", none, [](Lab& l, long long) { l.f.takePrism(); },
         [](Lab& l, long long) { l.f.clearStage(); });
  steady("takePrism (prism already on)", [](Lab& l) { l.prism(); },
         [](Lab& l, long long) { l.f.takePrism(); });
  oneWay("takeGrating (grating onto the stage, lamp lit)", [](Lab& l) { l.lampOn(); },
         [](Lab& l, long long) { l.f.takeGrating(); },
         [](Lab& l, long long) { l.f.clearStage(); });
  steady("takeGrating (grating already on)", litGrating,
         [](Lab& l, long long) { l.f.takeGrating(); });
  oneWay("clearStage (grating off, lamp lit)", litGrating,
         [](Lab& l, long long) { l.f.clearStage(); },
         [](Lab& l, long long) { l.f.takeGrating(); });
  oneWay("clearStage (prism off, 2)", prismAt2, [](Lab& l, long long) { l.f.clearStage(); },
         [](Lab& l, long long) { l.f.takePrism(); });
  steady("clearStage (nothing on)", none, [](Lab& l, long long) { l.f.clearStage(); });

  // The field of view's procedures, each on its own.
  steady("drawCrossAt", prismAt2, [](Lab& l, long long) { l.f.drawCrossAt(l.f.firstFaceX, l.f.imageHeights.first); });
  steady("layOutSpectrum", litGrating, [](Lab& l, long long) { l.f.layOutSpectrum(optics::kAnchorStraightThrough); });
  steady("aimCrossImage", prismAt2, [](Lab& l, long long) { l.f.aimCrossImage(); });
  steady("showSpectrum", litGrating, [](Lab& l, long long) { l.f.showSpectrum(); });
  steady("showCrossImage", prismAt2, [](Lab& l, long long) { l.f.showCrossImage(); });
  steady("placeCrossImage", prismAt2, [](Lab& l, long long) { l.f.placeCrossImage(); });
  steady("showVerniers", prismAt2, [](Lab& l, long long) { l.f.showVerniers(); });
  steady("showElevationScrews", prismAt2, [](Lab& l, long long) { l.f.showElevationScrews(); });

  // Hover hints.
  const std::pair<const char*, void (LabBench::*)()> hints[] = {
      {"pointerOnBench", &LabBench::pointerOnBench},
      {"pointerOnLampTable", &LabBench::pointerOnLampTable},
      {"pointerOnTelescope", &LabBench::pointerOnTelescope},
      {"pointerOnTelescopeHandle", &LabBench::pointerOnTelescopeHandle},
      {"pointerOnLampSwitch", &LabBench::pointerOnLampSwitch},
      {"pointerOnScrewA", &LabBench::pointerOnScrewA},
      {"pointerOnScrewB", &LabBench::pointerOnScrewB},
      {"pointerOnScrewC", &LabBench::pointerOnScrewC},
      {"pointerOnStage", &LabBench::pointerOnStage},
      {"pointerOnElevationScrew", &LabBench::pointerOnElevationScrew},
  };
  for (const auto& [name, handler] : hints)
    steady(name, none, [handler](Lab& l, long long) { (l.f.*handler)(); });

  // The same gestures through the window's hit-testing and routing, for comparison.
  steady("routed: press on the telescope's handle (grating, lamp lit, 10<->11)", litGrating, [](Lab& l, long long i) {
    l.press(l.lab.telescopeHandle(l.f.telescopePosition), alternate(i));
  });
  steady("routed: move over the bare bench", none,
         [](Lab& l, long long) { l.program.benchWindow.mouseMove(16000, 11000); });
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
