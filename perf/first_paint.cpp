// Linked into a Qt program for the start-up measure only: when the first top-level window
// has been painted (and its backing store flushed), writes the CLOCK_MONOTONIC time in
// nanoseconds to the descriptor named by SPECTRO_FIRST_PAINT_FD and quits. The shipped
// program never links this file; the measured one is built from the same main.
//
// With SPECTRO_OPEN_BENCH set, the program's title window (whose title is "Form2") is
// pressed once painted, and the measure ends when the next window has been painted and
// everything the event loop had queued after that has run: the peak memory is then the
// bench's, with its pictures decoded.
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (seen_ || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        !static_cast<QWidget*>(watched)->isWindow())
      return false;
    auto* window = static_cast<QWidget*>(watched);
    if (std::getenv("SPECTRO_OPEN_BENCH") && window->windowTitle() == QLatin1String("Form2")) {
      // Queued too: the press comes once the title window is on the screen.
      QMetaObject::invokeMethod(
          this,
          [window] {
            const QPointF centre(window->width() / 2.0, window->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, centre, window->mapToGlobal(centre),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &press);
          },
          Qt::QueuedConnection);
      return false;
    }
    seen_ = true;
    // Queued: runs once this paint and the flush that follows it are done. Measuring the
    // bench, whatever the paint queued (the rest of the pictures) runs first.
    const auto end = [] {
      report();
      if (!std::getenv("SPECTRO_FIRST_PAINT_STAY")) QCoreApplication::quit();
    };
    if (std::getenv("SPECTRO_OPEN_BENCH"))
      QMetaObject::invokeMethod(this, [end] { QTimer::singleShot(0, end); }, Qt::QueuedConnection);
    else
      QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
    return false;
  }

 private:
  static void report() {
    const char* fd = std::getenv("SPECTRO_FIRST_PAINT_FD");
    if (!fd) return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", monotonicNs());
    if (n > 0 && ::write(std::atoi(fd), line, static_cast<size_t>(n)) < 0) std::perror("write");
  }

  bool seen_ = false;
};

void install() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaint(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
