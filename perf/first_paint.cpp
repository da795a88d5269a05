// Linked into a Qt program for the start-up measure only: when the first top-level window
// has been painted (and its backing store flushed), writes the CLOCK_MONOTONIC time in
// nanoseconds to the descriptor named by SPECTRO_FIRST_PAINT_FD and quits. The shipped
// program never links this file; the measured one is built from the same main.
#include <QCoreApplication>
#include <QEvent>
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
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      // Queued: runs once this paint and the flush that follows it are done.
      QMetaObject::invokeMethod(
          this, [] { report(); QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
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
