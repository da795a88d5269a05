// What each handler of both windows costs, with the rules it applies, headless: the
// core alone, as the front end calls it. A handler that changes the state for good (the
// prism onto the stage) is timed alone and the state put back untimed, so every figure
// is one call of one handler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/program.h"
#include "forms/runtime.h"

namespace {

using bench::Form1;
using forms::kLeftButton;
using forms::kRightButton;

// Message boxes answer at once; the screen is the size the bench is measured at.
class NullRuntime : public forms::Runtime {
 public:
  void MsgBox(std::string_view, std::string_view) override {}
  forms::Twips screenWidth() const override { return 1280 * forms::kTwipsPerPixel; }
  forms::Twips screenHeight() const override { return 1024 * forms::kTwipsPerPixel; }
  void windowChanged(forms::Window&, forms::WindowChange) override {}

 protected:
  void reportFailure(std::string_view) override {}
};

struct Lab {
  NullRuntime runtime;
  bench::Program program{runtime};
  Form1& f = program.form1;
  Lab() { program.start(); }

  void lampOn() {
    if (!f.gongd.Visible) f.Label12_Click();
  }
  void grating() {
    if (!f.guang.Visible) f.Label8_Click();
  }
  void prism() {
    if (!f.san.Visible) f.Label6_Click();
  }
  // Right presses from 10 with the prism on: 10 jumps to 5, then one by one.
  void turnTo(int position) {
    for (int i = 0; i < 40 && f.wangpos != position; ++i)
      f.tui_MouseDown(f.wangpos < position ? kLeftButton : kRightButton);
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
  steady("Form1.Form_Load", none, [](Lab& l, long long) { l.f.Form_Load(); });
  onFresh("Form1.Form_Unload", [](bench::Program& p) { p.form1.Form_Unload(); });
  steady("Form2.Form_MouseDown", none, [](Lab& l, long long) { l.program.form2.Form_MouseDown(); });
  steady("Form2.Image1_MouseDown", none,
         [](Lab& l, long long) { l.program.form2.Image1_MouseDown(); });
  onFresh("Form2.Form_Unload", [](bench::Program& p) { p.form2.Form_Unload(); });

  // The telescope: the heaviest handler, every rule and both layouts.
  steady("tui_MouseDown (grating, lamp lit, 10<->11)", litGrating,
         [](Lab& l, long long i) { l.f.tui_MouseDown(alternate(i)); });
  steady("tui_MouseDown (prism, 2<->3)", prismAt2,
         [](Lab& l, long long i) { l.f.tui_MouseDown(alternate(i)); });
  steady("tui_MouseDown (prism, 18<->19)", prismAt18,
         [](Lab& l, long long i) { l.f.tui_MouseDown(alternate(i)); });

  // The screws, turned back and forth so the images stay in range.
  steady("Label13_MouseDown (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.Label13_MouseDown(alternate(i)); });
  steady("Label14_MouseDown (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.Label14_MouseDown(alternate(i)); });
  steady("tiao_MouseDown (prism, 2)", prismAt2,
         [](Lab& l, long long i) { l.f.tiao_MouseDown(alternate(i)); });
  steady("tiao_MouseDown (prism, 18)", prismAt18,
         [](Lab& l, long long i) { l.f.tiao_MouseDown(alternate(i)); });

  // The vernier windows.
  steady("label20_MouseMove (prism, 2)", prismAt2, [](Lab& l, long long) { l.f.label20_MouseMove(); });
  steady("label21_MouseMove (prism, 2)", prismAt2, [](Lab& l, long long) { l.f.label21_MouseMove(); });

  // The lamp and the slit.
  steady("Label12_Click (grating, on<->off)", [](Lab& l) { l.grating(); },
         [](Lab& l, long long) { l.f.Label12_Click(); });
  steady("Label22_MouseDown (lamp lit, wider<->narrower)", litGrating,
         [](Lab& l, long long i) { l.f.Label22_MouseDown(alternate(i)); });
  steady("Label22_Click", litGrating, [](Lab& l, long long) { l.f.Label22_Click(); });

  // The prism, the grating and the stage.
  oneWay("Label6_Click (prism onto the stage)", none, [](Lab& l, long long) { l.f.Label6_Click(); },
         [](Lab& l, long long) { l.f.xianshi_Click(); });
  steady("Label6_Click (prism already on)", [](Lab& l) { l.prism(); },
         [](Lab& l, long long) { l.f.Label6_Click(); });
  oneWay("Label8_Click (grating onto the stage, lamp lit)", [](Lab& l) { l.lampOn(); },
         [](Lab& l, long long) { l.f.Label8_Click(); },
         [](Lab& l, long long) { l.f.xianshi_Click(); });
  steady("Label8_Click (grating already on)", litGrating,
         [](Lab& l, long long) { l.f.Label8_Click(); });
  oneWay("xianshi_Click (grating off, lamp lit)", litGrating,
         [](Lab& l, long long) { l.f.xianshi_Click(); },
         [](Lab& l, long long) { l.f.Label8_Click(); });
  oneWay("xianshi_Click (prism off, 2)", prismAt2, [](Lab& l, long long) { l.f.xianshi_Click(); },
         [](Lab& l, long long) { l.f.Label6_Click(); });
  steady("xianshi_Click (nothing on)", none, [](Lab& l, long long) { l.f.xianshi_Click(); });

  // The field of view's procedures, each on its own.
  steady("shizi", prismAt2, [](Lab& l, long long) { l.f.shizi(l.f.hx1, l.f.hy1); });
  steady("guangpu", litGrating, [](Lab& l, long long) { l.f.guangpu(l.f.gx0, l.f.gy0); });
  steady("setcrossx", prismAt2, [](Lab& l, long long) { l.f.setcrossx(); });
  steady("showspectrum", litGrating, [](Lab& l, long long) { l.f.showspectrum(); });
  steady("showcross", prismAt2, [](Lab& l, long long) { l.f.showcross(); });
  steady("placecross", prismAt2, [](Lab& l, long long) { l.f.placecross(); });
  steady("showwindows", prismAt2, [](Lab& l, long long) { l.f.showwindows(); });
  steady("showtiao", prismAt2, [](Lab& l, long long) { l.f.showtiao(); });

  // Hover hints.
  const std::pair<const char*, void (Form1::*)()> hints[] = {
      {"Form_MouseMove", &Form1::Form_MouseMove},       {"Image3_MouseMove", &Form1::Image3_MouseMove},
      {"wang_MouseMove", &Form1::wang_MouseMove},       {"tui_MouseMove", &Form1::tui_MouseMove},
      {"Label12_MouseMove", &Form1::Label12_MouseMove}, {"Label13_MouseMove", &Form1::Label13_MouseMove},
      {"Label14_MouseMove", &Form1::Label14_MouseMove}, {"Label15_MouseMove", &Form1::Label15_MouseMove},
      {"xianshi_MouseMove", &Form1::xianshi_MouseMove}, {"tiao_MouseMove", &Form1::tiao_MouseMove},
  };
  for (const auto& [name, handler] : hints)
    steady(name, none, [handler](Lab& l, long long) { (l.f.*handler)(); });

  // The same gestures through the window's hit-testing and routing, for comparison.
  steady("routed: press on tui (grating, lamp lit, 10<->11)", litGrating, [](Lab& l, long long i) {
    const forms::Rect r = l.f.tui(l.f.wangpos).rect;
    const forms::Twips x = r.left + r.width / 2, y = r.top + r.height / 2;
    l.program.benchWindow.mouseDown(x, y, alternate(i));
    l.program.benchWindow.mouseUp(x, y, alternate(i));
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
