// The start-up floor: the least a Qt Widgets program does to put one window on the
// screen. Linked with first_paint.cpp, it ends after that window's first paint.
#include <QApplication>
#include <QPainter>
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
  window.resize(605, 443);  // the size of the program's title window
  // The floor for memory: a window covering the screen, as the bench does.
  if (qEnvironmentVariableIsSet("PERF_FLOOR_FULL_SCREEN"))
    window.showFullScreen();
  else
    window.show();
  return QApplication::exec();
}
