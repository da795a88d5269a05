#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "render_support.h"

namespace render_support {

namespace {
app::PictureBook* book = nullptr;
}

const app::PictureBook& pictures() { return *book; }

QImage paint(const forms::Window& window, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  app::paintWindow(painter, window, pictures(), size);
  return image;
}

QImage paintThrough(const forms::Window& window, const forms::Viewport& view, QSize size,
                    double density) {
  QImage image(size * density, QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  QPainter painter(&image);
  app::paintList(painter, window.draw(), pictures(), app::Surface{view, size, density});
  return image;
}

unsigned rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

}  // namespace render_support

// Under the address sanitizer: Qt and fontconfig keep caches for the life of the process,
// and the leak checker's tracer dies in a Qt process at exit. Leaks of our own code are
// looked for by the unit tests, which run without Qt.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  // Test discovery runs this binary at build time, where no display may exist.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_RUNTIME_DIR", SPECTRO_RUNTIME_DIR, 0);  // a private folder, unless given one
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  QString error;
  static app::PictureBook book;
  if (!app::installFont(&error) || !book.load(&error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  render_support::book = &book;
  return RUN_ALL_TESTS();
}
