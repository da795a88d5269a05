// The bench widget repaints only where an event changed a control. Whatever it leaves on
// the screen must be what painting the whole window afresh gives: a changed control whose
// place was missed would keep showing its old pixels. A tour of every kind of gesture,
// delivered to the real widgets, compares the two after each step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

#include "app/qt_runtime.h"
#include "bench/program.h"
#include "driver/driver.h"
#include "render_support.h"

namespace {

using forms::kTwipsPerPixel;

// The Qt runtime on a screen of the bench's own size; a message box is recorded instead
// of waiting for a person.
class TestRuntime : public app::QtRuntime {
 public:
  using QtRuntime::QtRuntime;
  std::vector<std::string> messages;
  forms::Twips screenWidth() const override { return 1024 * kTwipsPerPixel; }
  forms::Twips screenHeight() const override { return 768 * kTwipsPerPixel; }
  void MsgBox(std::string_view prompt, std::string_view) override {
    messages.emplace_back(prompt);
  }
  // The clear button's question, answered yes at once.
  bool ask(std::string_view prompt, std::string_view, std::string_view, std::string_view) override {
    messages.emplace_back(prompt);
    return true;
  }
};

class PartialRepaint : public ::testing::Test {
 protected:
  // At actual size, where the screen is compared with a fresh paint pixel for pixel.
  TestRuntime runtime{render_support::pictures(), app::ZoomSetting{1.0}};
  driver::HeadlessPaperwork paperwork;
  bench::Program program{runtime, paperwork};
  bench::LabBench& f = program.lab;
  app::FormWidget* bench = nullptr;

  void SetUp() override {
    bench = &runtime.attach(program.benchWindow);
    QWidget& title = runtime.attach(program.titleWindow);
    program.start();
    settle();
    send(&title, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton);
    settle();
    ASSERT_TRUE(bench->isVisible());
  }

  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  static void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
  }

  // A pixel where the control is the front-most one that takes the mouse.
  QPoint pointOn(const forms::Control& target) const {
    const auto p = driver::pointOn(program.benchWindow, target);
    if (!p) ADD_FAILURE() << target.displayName() << " takes the mouse nowhere";
    const forms::Viewport view = bench->viewport();
    return p ? QPoint(int(view.pixelX(p->x)), int(view.pixelY(p->y))) : QPoint(0, 0);
  }

  void press(const forms::Control& target, Qt::MouseButton button) {
    const QPoint at = pointOn(target);
    send(bench, QEvent::MouseButtonPress, at, button);
    settle();
    send(bench, QEvent::MouseButtonRelease, at, button);
    settle();
  }
  void click(const forms::Control& target) { press(target, Qt::LeftButton); }
  void hover(QPoint at) {
    send(bench, QEvent::MouseMove, at, Qt::NoButton);
    settle();
  }
  void hover(const forms::Control& target) { hover(pointOn(target)); }
  void level() {
    for (int i = 0; i < 20 && f.imageHeights.first != f.imageHeights.second; ++i)
      press(f.screwA(0), f.imageHeights.first > f.imageHeights.second ? Qt::RightButton : Qt::LeftButton);
    ASSERT_EQ(f.imageHeights.first, f.imageHeights.second);
  }
  void hoverVerniers() {
    ASSERT_TRUE(f.upperVernier.Visible || f.lowerVernier.Visible) << "no vernier window open";
    for (const forms::Label* window : {&f.upperVernier, &f.lowerVernier})
      if (window->Visible) hover(*window);
  }
  void turnTo(int position) {
    for (int i = 0; i < 40 && f.telescopePosition != position; ++i)
      press(f.telescopeHandle(f.telescopePosition), f.telescopePosition < position ? Qt::LeftButton : Qt::RightButton);
    ASSERT_EQ(f.telescopePosition, position);
  }

  // The screen as the widget left it, against the whole window painted afresh.
  void expectScreenIsFresh(const std::string& step) {
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(bench->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = render_support::paintThrough(program.benchWindow, bench->viewport(),
                                                      bench->size());
    ASSERT_EQ(shown.size(), fresh.size()) << step;
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x)
        if ((shown.pixel(x, y) & 0xFFFFFF) != (fresh.pixel(x, y) & 0xFFFFFF) && wrong++ == 0)
          first = {x, y};
    EXPECT_EQ(wrong, 0) << "after " << step << ": stale pixels, the first at " << first.x()
                        << "," << first.y();
  }
};

TEST_F(PartialRepaint, EveryGestureLeavesTheScreenAsAFreshPaintWould) {
  const std::vector<std::pair<std::string, std::function<void()>>> tour = {
      {"the pointer over the lamp switch", [&] { hover(f.lampSwitch); }},
      {"the lamp switched on under its hint", [&] { click(f.lampSwitch); }},
      {"the slit widened twice", [&] { press(f.slitKnob, Qt::LeftButton), press(f.slitKnob, Qt::LeftButton); }},
      {"the grating put on", [&] { click(f.gratingInTray); }},
      {"the telescope turned to 12", [&] { turnTo(12); }},
      {"the telescope turned to 15", [&] { turnTo(15); }},
      {"the slit narrowed", [&] { press(f.slitKnob, Qt::RightButton); }},
      {"the telescope turned to 9", [&] { turnTo(9); }},
      {"the lamp switched off", [&] { click(f.lampSwitch); }},
      {"the stage cleared", [&] { click(f.stage); }},
      {"the prism put on", [&] { click(f.prismInTray); }},
      {"the lamp switched on again", [&] { click(f.lampSwitch); }},
      {"the telescope turned to 2", [&] { turnTo(2); }},
      {"screw a turned", [&] { press(f.screwA(0), Qt::LeftButton); }},
      {"screw b turned back", [&] { press(f.screwB(0), Qt::RightButton); }},
      {"the elevation screw turned", [&] { press(f.elevationScrew(2), Qt::LeftButton); }},
      {"the images levelled", [&] { level(); }},
      {"the pointer over the vernier windows", [&] { hoverVerniers(); }},
      {"the pointer over screw a", [&] { hover(f.screwA(0)); }},
      {"the pointer over the bare bench", [&] { hover(QPoint(1066, 733)); }},
      {"the telescope turned to 18", [&] { turnTo(18); }},
      {"the elevation screw turned there", [&] { press(f.elevationScrew(1), Qt::RightButton); }},
      {"the pointer over the vernier windows there", [&] { hoverVerniers(); }},
      {"the stage cleared again", [&] { click(f.stage); }},
      {"the grating put on again", [&] { click(f.gratingInTray); }},
      {"the telescope turned to 10", [&] { turnTo(10); }},
  };
  expectScreenIsFresh("the bench came up");
  for (const auto& [step, act] : tour) {
    act();
    expectScreenIsFresh(step);
  }
}

}  // namespace

namespace {

// The magnifier and the notebook are no controls: their items have owners of their own,
// which the tracker must repaint as it does a control's, coming, changing and going.
TEST_F(PartialRepaint, TheMagnifierAndTheNotebookLeaveTheScreenAsAFreshPaintWould) {
  const std::vector<std::pair<std::string, std::function<void()>>> tour = {
      {"the lamp switched on", [&] { click(f.lampSwitch); }},
      {"the grating put on", [&] { click(f.gratingInTray); }},
      {"the telescope turned to 12", [&] { turnTo(12); }},
      {"the pointer on the upper window: magnified", [&] { hover(f.upperVernier); }},
      {"the pointer on the lower window: magnified", [&] { hover(f.lowerVernier); }},
      {"a click there: written down", [&] { click(f.lowerVernier); }},
      {"the pointer on the lamp table: the magnifier goes", [&] { hover(f.lampTable); }},
      {"the telescope turned to 8", [&] { turnTo(8); }},
      {"a click on the upper window there", [&] { hover(f.upperVernier), click(f.upperVernier); }},
      {"the pointer on the bare bench", [&] { hover(QPoint(1066, 733)); }},
      {"the notebook cleared", [&] { click(f.clearButton); }},
  };
  expectScreenIsFresh("the bench came up");
  for (const auto& [step, act] : tour) {
    act();
    expectScreenIsFresh(step);
  }
  EXPECT_TRUE(f.notebook.empty());
}

}  // namespace
