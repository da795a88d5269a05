// The front end's share of an answer, offscreen at 1280 x 1024: from a mouse event
// delivered to the bench widget to the end of the repaint it causes, for the heaviest
// gestures; what a full repaint costs beside painting the visible pictures once; and
// decoding every picture, the part of start-up that is ours.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/form_widget.h"
#include "app/painter.h"
#include "app/picture_book.h"
#include "app/qt_runtime.h"
#include "app/startup.h"
#include "bench/program.h"
#include "driver/driver.h"
#include "scene/scene.h"

namespace {

using forms::kTwipsPerPixel;

// The Qt runtime on a screen of the size the bench is measured at, whatever the platform
// reports. A message box would wait for a person: no measured gesture may raise one.
class MeasuredRuntime : public app::QtRuntime {
 public:
  MeasuredRuntime(const app::PictureBook& pictures, QSize screen, app::ZoomSetting zoom)
      : QtRuntime(pictures, zoom), screen_(screen) {}
  QRect screenGeometry() const override { return QRect(QPoint(0, 0), screen_); }
  QRect screenRoom() const override { return screenGeometry(); }
  void MsgBox(std::string_view prompt, std::string_view) override {
    std::fprintf(stderr, "unexpected message box: %.*s\n", int(prompt.size()), prompt.data());
    std::abort();
  }

 private:
  QSize screen_;
};

// A screen the bench is measured on, and the zoom it is drawn at there.
struct Screen {
  QSize size;
  app::ZoomSetting zoom;
  const char* label;  // appended to the benchmark's name
};
const Screen kActualSize{{1280, 1024}, app::ZoomSetting{1.0}, ""};
const Screen kScreens[] = {
    kActualSize,
    {{1920, 1080}, app::ZoomSetting{}, " at 1920 x 1080, fitted"},
    {{3840, 2160}, app::ZoomSetting{}, " at 3840 x 2160, fitted"},
};

// Counts the paints of a widget and the pixels they covered.
class PaintCounter : public QObject {
 public:
  long long paints = 0;
  long long pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<long long>(r.width()) * r.height();
    }
    return false;
  }
};

app::PictureBook* book = nullptr;

struct Bench {
  MeasuredRuntime runtime;
  driver::HeadlessPaperwork paperwork;
  bench::Program program{runtime, paperwork};
  bench::LabBench& lab = program.lab;
  app::FormWidget* widget = nullptr;
  PaintCounter counter;

  explicit Bench(const Screen& screen = kActualSize)
      : runtime(*book, screen.size, screen.zoom) {
    widget = &runtime.attach(program.benchWindow);
    runtime.attach(program.titleWindow);
    program.start();
    program.title.open();  // the bench comes up
    settle();
    widget->installEventFilter(&counter);
  }

  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // A pixel where the control is the front-most one that takes the mouse.
  QPoint pointOn(const forms::Control& target) const {
    const auto p = driver::pointOn(program.benchWindow, target);
    if (!p) {
      std::fprintf(stderr, "%s takes the mouse nowhere\n", target.displayName().c_str());
      std::abort();
    }
    // The middle of the pixel the point lies in.
    const forms::Viewport view = widget->viewport();
    return {int(view.pixelX(p->x + 7)), int(view.pixelY(p->y + 7))};
  }

  void send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
  }

  // Delivers one mouse event and returns once the repaint it asked for is done.
  void deliver(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    send(type, at, button);
    QCoreApplication::processEvents();
  }

  void click(const forms::Control& target) {
    const QPoint at = pointOn(target);
    deliver(QEvent::MouseButtonPress, at, Qt::LeftButton);
    deliver(QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }

  void litGrating() {
    if (!lab.glow.Visible) click(lab.lampSwitch);
    if (!lab.gratingOnStage.Visible) click(lab.gratingInTray);
  }
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void report(benchmark::State& state, const Bench& b, long long paintsBefore, long long pixelsBefore) {
  const double n = double(state.iterations());
  state.counters["paints"] = double(b.counter.paints - paintsBefore) / n;
  state.counters["Mpx_painted"] = double(b.counter.pixels - pixelsBefore) / n / 1e6;
}

// The telescope pressed with the grating on and the lamp lit: every rule and a new
// layout of the lines. Only the press is timed; its release (which asks for nothing) and
// its repaint run untimed. Left and right presses alternate between 10 and 11.
void TelescopePress(benchmark::State& state, const Screen& screen) {
  Bench b(screen);
  b.litGrating();
  long long i = 0, paints = 0, pixels = 0, released = 0;
  for (auto _ : state) {
    const Qt::MouseButton button = i++ % 2 ? Qt::RightButton : Qt::LeftButton;
    const QPoint at = b.pointOn(b.lab.telescopeHandle(b.lab.telescopePosition));
    const long long before = b.counter.paints, pixelsBefore = b.counter.pixels;
    const auto start = std::chrono::steady_clock::now();
    b.deliver(QEvent::MouseButtonPress, at, button);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(seconds(start, end));
    paints += b.counter.paints - before;
    pixels += b.counter.pixels - pixelsBefore;
    if (b.counter.paints == before) state.SkipWithError("the press was not repainted");
    const long long beforeRelease = b.counter.paints;
    b.deliver(QEvent::MouseButtonRelease, at, button);
    released += b.counter.paints - beforeRelease;
  }
  if (b.lab.telescopePosition != 10 && b.lab.telescopePosition != 11) state.SkipWithError("the telescope wandered");
  const double n = double(state.iterations());
  state.counters["paints"] = double(paints) / n;
  state.counters["Mpx_painted"] = double(pixels) / n / 1e6;
  state.counters["release_paints"] = double(released) / n;
}

// The stage clicked with the grating on and the lamp lit: the grating goes back to the
// tray and the spectrum goes out. The click happens on the release, which is timed; the
// grating is put back untimed.
void StageClick(benchmark::State& state, const Screen& screen) {
  Bench b(screen);
  b.litGrating();
  const QPoint stage = b.pointOn(b.lab.stage);
  long long paints = 0, pixels = 0;
  for (auto _ : state) {
    b.deliver(QEvent::MouseButtonPress, stage, Qt::LeftButton);
    const long long before = b.counter.paints, pixelsBefore = b.counter.pixels;
    const auto start = std::chrono::steady_clock::now();
    b.deliver(QEvent::MouseButtonRelease, stage, Qt::LeftButton);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(seconds(start, end));
    paints += b.counter.paints - before;
    pixels += b.counter.pixels - pixelsBefore;
    if (b.lab.gratingOnStage.Visible) state.SkipWithError("the grating stayed on the stage");
    b.click(b.lab.gratingInTray);
  }
  const double n = double(state.iterations());
  state.counters["paints"] = double(paints) / n;
  state.counters["Mpx_painted"] = double(pixels) / n / 1e6;
}

// The pointer moved over the bare bench: a hint handler runs and nothing visible changes.
void MoveOverBench(benchmark::State& state, const Screen& screen) {
  Bench b(screen);
  b.litGrating();
  const long long paints = b.counter.paints, pixels = b.counter.pixels;
  int i = 0;
  // Right of the instruction text and below the field of view nothing lies.
  const forms::Viewport view = b.widget->viewport();
  const QPoint bare(int(view.pixelX(16000)), int(view.pixelY(11000)));
  for (auto _ : state) b.deliver(QEvent::MouseMove, bare + QPoint(i++ % 2, 0), Qt::NoButton);
  report(state, b, paints, pixels);
}

// Free measurement: the telescope's arm dragged through 90° and back at 60 events a second,
// the lamp lit and the grating on, so that the lines of two orders cross the field. Each
// move is timed from its delivery to the end of the repaint it causes; the slowest answer
// is reported beside the mean.
void FreeDrag(benchmark::State& state, const Screen& screen) {
  Bench b(screen);
  b.lab.startFree(1234);
  b.settle();
  b.litGrating();
  constexpr int kMoves = 90;  // a degree a move: 90° in a second and a half
  constexpr auto kBetween = std::chrono::microseconds(1'000'000 / 60);
  const double reach = driver::armReach(b.lab).value_or(0);
  if (reach == 0) state.SkipWithError("the arm cannot be taken hold of");
  const forms::Viewport view = b.widget->viewport();
  const auto pixel = [&](driver::Point p) { return QPoint(int(view.pixelX(p.x + 7)), int(view.pixelY(p.y + 7))); };
  // A move with the left button held, its repaint done.
  const auto drag = [&](QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(b.widget->mapToGlobal(at)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b.widget, &event);
    QCoreApplication::processEvents();
  };
  // Once through untimed first: the arm's picture is decoded when it first shows at this
  // zoom, once a run.
  for (const double turn : {-30.0, 30.0}) {
    b.deliver(QEvent::MouseButtonPress, pixel(driver::besideArm(b.lab, reach)), Qt::LeftButton);
    drag(pixel(driver::besideArm(b.lab, reach, turn)));
    b.deliver(QEvent::MouseButtonRelease, pixel(driver::besideArm(b.lab, reach)), Qt::LeftButton);
  }
  double slowest = 0;
  int move = kMoves, direction = -1;
  double start = 0;
  auto due = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (move == kMoves) {  // untimed: let go, and take hold again to drag the other way
      b.deliver(QEvent::MouseButtonRelease, pixel(driver::besideArm(b.lab, reach)), Qt::LeftButton);
      b.deliver(QEvent::MouseButtonPress, pixel(driver::besideArm(b.lab, reach)), Qt::LeftButton);
      move = 0;
      direction = -direction;
      start = b.lab.telescopeDegrees();
    }
    ++move;
    const QPoint at = pixel(driver::besideArm(b.lab, reach, start + direction * move - b.lab.telescopeDegrees()));
    std::this_thread::sleep_until(due);
    due += kBetween;
    const auto t0 = std::chrono::steady_clock::now();
    drag(at);
    const double took = seconds(t0, std::chrono::steady_clock::now());
    state.SetIterationTime(took);
    slowest = std::max(slowest, took);
  }
  if (std::abs(b.lab.telescopeAngle) > 91 * 60) state.SkipWithError("the telescope wandered");
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["turned_deg"] = b.lab.telescopeDegrees();
}

// The whole bench repainted through the widget's backing store, as after an expose.
void FullRepaint(benchmark::State& state, const Screen& screen) {
  Bench b(screen);
  b.litGrating();
  const long long paints = b.counter.paints, pixels = b.counter.pixels;
  for (auto _ : state) b.widget->repaint();
  report(state, b, paints, pixels);
}

// paintWindow alone into an image of the screen's size: the drawing without the
// backing store.
void PaintWindow(benchmark::State& state) {
  Bench b;
  b.litGrating();
  QImage image(kActualSize.size, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    app::paintWindow(painter, b.program.benchWindow, *book, image.size());
  }
}

// The yardstick: the background and every visible picture drawn once, nothing else.
void PicturesOnce(benchmark::State& state) {
  Bench b;
  b.litGrating();
  QImage image(kActualSize.size, QImage::Format_RGB32);
  const forms::Window& w = b.program.benchWindow;
  for (auto _ : state) {
    QPainter painter(&image);
    for (const forms::DrawItem& d : w.draw().items)
      if (const auto* image = std::get_if<forms::ImageItem>(&d.item))
        painter.drawPixmap(app::onSurface(image->rect, {}).topLeft(), book->picture(image->picture));
  }
}

// Before the first window: every picture's header checked and the cursors decoded.
void CheckPictures(benchmark::State& state) {
  for (auto _ : state) {
    app::PictureBook pictures;
    QString error;
    if (!pictures.load(&error)) state.SkipWithError(qPrintable(error));
  }
}

// Also before the first window: the pictures of the title window, decoded as it paints.
void DecodeTitlePictures(benchmark::State& state) {
  const forms::WindowLayout& title = scene::titleWindow();
  for (auto _ : state) {
    app::PictureBook pictures;
    QString error;
    if (!pictures.load(&error)) state.SkipWithError(qPrintable(error));
    benchmark::DoNotOptimize(pictures.picture(title.background));
    for (const forms::ControlRow& row : title.controls)
      if (!row.picture.empty()) benchmark::DoNotOptimize(pictures.picture(row.picture));
  }
}

// Every picture and cursor decoded from the program's resources; since the title window
// no longer waits for them, this runs after its first paint.
void DecodePictures(benchmark::State& state) {
  for (auto _ : state) {
    app::PictureBook pictures;
    QString error;
    if (!pictures.load(&error)) state.SkipWithError(qPrintable(error));
    pictures.decodeAll();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QString error;
  static app::PictureBook pictures;
  if (!app::installFont(&error) || !pictures.load(&error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  book = &pictures;

  for (const Screen& screen : kScreens) {
    const std::string at = screen.label;
    benchmark::RegisterBenchmark(("answer: telescope press (grating, lamp lit)" + at).c_str(),
                                 TelescopePress, screen)
        ->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("answer: stage click (grating off, lamp lit)" + at).c_str(),
                                 StageClick, screen)
        ->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("answer: move over the bare bench" + at).c_str(), MoveOverBench,
                                 screen)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("answer: free measurement, drag through 90°" + at).c_str(),
                                 FreeDrag, screen)
        ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(360);
    benchmark::RegisterBenchmark(("paint: full repaint of the bench" + at).c_str(), FullRepaint,
                                 screen)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("paint: paintWindow into an image", PaintWindow)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("paint: visible pictures once", PicturesOnce)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("start-up: check every picture", CheckPictures)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("start-up: check every picture, decode the title's", DecodeTitlePictures)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("start-up: check and decode every picture", DecodePictures)
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
