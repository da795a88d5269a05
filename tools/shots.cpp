// spectrolab-shots OUTDIR
//
// Pictures of the program for people who do not build it: a contact sheet of every
// picture and cursor, and the windows as the student sees them after a few typical
// actions. The bench is the real one, driven through its own handlers and painted by the
// program's own painter, offscreen.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/painter.h"
#include "app/picture_book.h"
#include "app/startup.h"
#include "bench/program.h"
#include "forms/runtime.h"
#include "scene/pictures.h"

namespace {

// The bench without a screen: messages are printed, not shown, and the screen is the
// size the screenshots are taken at.
class ShotRuntime : public forms::Runtime {
 public:
  void MsgBox(std::string_view prompt, std::string_view title) override {
    std::fprintf(stderr, "message \"%.*s\": %.*s\n", int(title.size()), title.data(),
                 int(prompt.size()), prompt.data());
  }
  forms::Twips screenWidth() const override { return 1280 * forms::kTwipsPerPixel; }
  forms::Twips screenHeight() const override { return 1024 * forms::kTwipsPerPixel; }
  void windowChanged(forms::Window&, forms::WindowChange) override {}

 protected:
  void reportFailure(std::string_view message) override {
    std::fprintf(stderr, "run-time error: %.*s\n", int(message.size()), message.data());
  }
};

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Everything the bench shows lies in its background picture's 1024 x 768 pixels.
constexpr QSize kBenchArea(1024, 768);

QImage paint(const forms::Window& window, const app::PictureBook& pictures, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  app::paintWindow(painter, window, pictures, size);
  return image;
}

// Presses the telescope until it stands at `position`; false if it cannot get there.
bool turnTo(bench::Form1& f, int position) {
  for (int presses = 0; presses < 40 && f.wangpos != position; ++presses)
    f.tui_MouseDown(f.wangpos < position ? forms::kLeftButton : forms::kRightButton);
  return f.wangpos == position;
}

struct Scenario {
  const char* file;
  std::function<bool(bench::Form1&)> act;  // false: the bench did not get there
};

const Scenario kScenarios[] = {
    {"bench-start", [](bench::Form1&) { return true; }},
    {"bench-grating-lamp-12",
     [](bench::Form1& f) {
       f.Label12_Click();
       f.Label8_Click();
       return turnTo(f, 12);
     }},
    {"bench-prism-2",
     [](bench::Form1& f) {
       f.Label6_Click();
       return turnTo(f, 2);
     }},
    {"bench-prism-18",
     [](bench::Form1& f) {
       f.Label6_Click();
       return turnTo(f, 18);
     }},
    {"bench-telescope-1", [](bench::Form1& f) { return turnTo(f, 1); }},
    {"bench-telescope-10", [](bench::Form1& f) { return turnTo(f, 10); }},
    {"bench-telescope-19", [](bench::Form1& f) { return turnTo(f, 19); }},
};

// Left to right in rows: a picture's name above it, on the bench paper for transparent
// pictures so that their edges are judged where they will lie.
class Sheet {
 public:
  explicit Sheet(int width) : width_(width) {}

  void add(const QString& name, const QImage& picture, bool onPaper) {
    items_.push_back({name, picture, onPaper});
  }
  void newRow() { items_.push_back({}); }

  QImage render(const QFont& font, QRgb paper) const {
    const QFontMetrics metrics(font);
    const int caption = metrics.height() + 4;
    std::vector<QPoint> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Item& item : items_) {
      const bool breaks = item.picture.isNull() ? rowHeight > 0
                                                 : x + item.picture.width() > width_ - kGap &&
                                                       x > kGap;
      if (breaks) {
        x = kGap;
        y += rowHeight + caption + kGap;
        rowHeight = 0;
      }
      places.push_back({x, y + caption});
      if (item.picture.isNull()) continue;
      x += std::max(item.picture.width(), metrics.horizontalAdvance(item.name)) + kGap;
      rowHeight = std::max(rowHeight, item.picture.height());
    }
    QImage sheet(width_, y + rowHeight + caption + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(246, 246, 244));
    QPainter p(&sheet);
    p.setFont(font);
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      if (item.picture.isNull()) continue;
      const QPoint at = places[i];
      p.setPen(QColor(40, 40, 40));
      p.drawText(at - QPoint(0, 5), item.name);
      if (item.onPaper) p.fillRect(QRect(at, item.picture.size()), QColor(paper));
      p.drawImage(at, item.picture);
    }
    return sheet;
  }

 private:
  static constexpr int kGap = 14;
  struct Item {
    QString name;
    QImage picture;
    bool onPaper = false;
  };
  int width_;
  std::vector<Item> items_;
};

// A cursor four times its size with its hot spot ringed, next to the cursor itself.
QImage enlargedCursor(const QImage& cursor, int hotX, int hotY) {
  constexpr int kZoom = 4;
  QImage big = cursor.scaled(cursor.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(230, 0, 120), 1.5));
  p.drawEllipse(QPointF((hotX + 0.5) * kZoom, (hotY + 0.5) * kZoom), kZoom * 1.5, kZoom * 1.5);
  return big;
}

// The paper's grain makes PNG screens half a megabyte each; JPEG keeps them small.
bool save(const QImage& image, const QString& path) {
  const bool ok = image.save(path, "JPEG", 88);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: spectrolab-shots OUTDIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  QString error;
  app::PictureBook pictures;
  if (!QDir().mkpath(out) || !app::installFont(&error) || !pictures.load(&error)) {
    std::fprintf(stderr, "spectrolab-shots: %s\n", qPrintable(error.isEmpty() ? out : error));
    return 1;
  }
  bool ok = true;

  Sheet sheet(1600);
  const QRgb paper = pictures.picture("bench").toImage().pixel(512, 384);
  for (const scene::Picture& p : scene::pictures()) {
    if (p.key == "wang1") sheet.newRow();
    sheet.add(qstr(p.key), pictures.picture(p.key).toImage(), p.transparent);
  }
  sheet.newRow();
  for (const scene::CursorPicture& c : scene::cursors()) {
    const QImage cursor(QString::fromStdString(scene::resourcePath(c)));
    sheet.add(qstr(c.key), cursor, true);
    sheet.add(qstr(c.key) + " x4", enlargedCursor(cursor, c.hotX, c.hotY), true);
  }
  QFont captionFont = QApplication::font();
  captionFont.setPixelSize(14);
  ok = save(sheet.render(captionFont, paper), out + "/contact-sheet.jpg") && ok;

  {
    ShotRuntime runtime;
    bench::Program program(runtime);
    program.start();
    const forms::WindowLayout& title = program.titleWindow.layout();
    ok = save(paint(program.titleWindow, pictures,
                    QSize(title.clientWidth, title.clientHeight) / forms::kTwipsPerPixel),
              out + "/title.jpg") &&
         ok;
  }
  for (const Scenario& s : kScenarios) {
    ShotRuntime runtime;
    bench::Program program(runtime);
    program.start();
    program.form2.Form_MouseDown();  // into the bench, as a press on the title does
    if (!s.act(program.form1) || runtime.halted()) {
      std::fprintf(stderr, "spectrolab-shots: the bench did not reach %s\n", s.file);
      ok = false;
      continue;
    }
    ok = save(paint(program.benchWindow, pictures, kBenchArea),
              out + "/" + QString::fromLatin1(s.file) + ".jpg") &&
         ok;
  }
  return ok ? 0 : 1;
}
