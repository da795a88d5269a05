// The start-up floor: the least a Qt Widgets program does to put one window on the
// screen. Linked with first_paint.cpp, it ends after that window's first paint.
#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace {

class Plain : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Plain window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.resize(605, 443);  // the size of the program's title window at zoom 1
  // The size of the measured program's first window, in device pixels, when the outside
  // measure (perf/outside.cpp) gives it.
  const QStringList size = qEnvironmentVariable("PERF_FLOOR_SIZE").split(u'x');
  if (size.size() == 2) {
    const double ratio = window.devicePixelRatioF();
    window.resize(qRound(size[0].toInt() / ratio), qRound(size[1].toInt() / ratio));
  }
  // The floor for memory: a window covering the screen, as the bench does.
  if (qEnvironmentVariableIsSet("PERF_FLOOR_FULL_SCREEN"))
    window.showFullScreen();
  else
    window.show();
  return QApplication::exec();
}
