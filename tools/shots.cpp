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
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desk.h"
#include "app/painter.h"
#include "app/picture_book.h"
#include "app/qt_text.h"
#include "app/report_page.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "driver/driver.h"
#include "optics/free_optics.h"
#include "scene/pictures.h"
#include "scene/texts.h"

namespace {

using app::qstr;

// Messages the bench raised while a scenario was acted, printed rather than shown.
void printMessages(const driver::HeadlessRuntime& runtime) {
  for (const driver::Message& m : runtime.messages)
    std::fprintf(stderr, "message \"%s\": %s\n", m.title.c_str(), m.prompt.c_str());
  for (const std::string& failure : runtime.failures)
    std::fprintf(stderr, "run-time error: %s\n", failure.c_str());
}

// The screen a window is shown on: its size in logical pixels, how many device pixels
// make one, and whether the window is fitted to it or shown at actual size from the top
// left.
struct Screen {
  QSize size;
  double density = 1;
  bool fitted = false;
};
// Everything the bench shows lies in its background picture's 1024 x 768 pixels.
const Screen kBenchArea{{1024, 768}};

QImage paint(const forms::Window& window, const app::PictureBook& pictures, const Screen& screen) {
  QImage image(screen.size * screen.density, QImage::Format_RGB32);
  image.setDevicePixelRatio(screen.density);
  QPainter painter(&image);
  const app::ZoomSetting zoom = screen.fitted ? app::ZoomSetting{} : app::ZoomSetting{1.0};
  const forms::Viewport view =
      zoom.viewport(QSizeF(screen.size), app::designSize(window.layout()));
  app::paintList(painter, window.draw(), pictures, {view, screen.size, screen.density});
  return image;
}

bool gratingAt12(driver::Driver& d) {
  d.lab.switchLamp();
  d.lab.takeGrating();
  return d.turnTo(12);
}

// Free measurement on bench 1234, the lamp lit and the grating on, the telescope between
// the yellow doublet's first-order lines, the field enlarged; the slit widened so many
// clicks from its start.
bool doublet(driver::Driver& d, int widenings) {
  d.lab.startFree(1234);
  d.lab.switchLamp();
  d.lab.takeGrating();
  for (int i = 0; i < widenings; ++i) d.lab.setSlit(forms::kLeftButton);
  const auto at = [&](double nm) {
    return *optics::free::diffractionAngle(nm, 1, d.lab.apparatus.spacing) * 60;
  };
  const int between = int(std::lround((at(576.96) + at(579.07)) / 2));
  return d.turnTelescopeTo(between) && d.press(d.lab.fieldOfView, forms::kLeftButton);
}

struct Scenario {
  const char* file;
  std::function<bool(driver::Driver&)> act;  // false: the bench did not get there
  Screen screen = kBenchArea;
  scene::text::Language language = scene::text::Language::Chinese;
};

const Scenario kScenarios[] = {
    {"bench-start", [](driver::Driver&) { return true; }},
    {"bench-grating-lamp-12", gratingAt12},
    // Fitted to today's screens: a full HD one, and a 2560 x 1440 one at twice the density
    // (as with the scale factor 2), where the finer pictures are drawn.
    {"bench-1920x1080", gratingAt12, {{1920, 1080}, 1, true}},
    {"bench-2560x1440-scale-2", gratingAt12, {{1280, 720}, 2, true}},
    {"bench-prism-2",
     [](driver::Driver& d) {
       d.lab.takePrism();
       return d.turnTo(2);
     }},
    {"bench-prism-18",
     [](driver::Driver& d) {
       d.lab.takePrism();
       return d.turnTo(18);
     }},
    {"bench-telescope-1", [](driver::Driver& d) { return d.turnTo(1); }},
    {"bench-telescope-10", [](driver::Driver& d) { return d.turnTo(10); }},
    {"bench-telescope-19", [](driver::Driver& d) { return d.turnTo(19); }},
    {"vernier-12",
     [](driver::Driver& d) {
       d.lab.switchLamp();
       d.lab.takeGrating();
       return d.turnTo(12) && d.hover(d.lab.upperVernier);
     }},
    {"notebook", [](driver::Driver& d) { return d.recordTheWholeExperiment(); }},
    // In English.
    {"bench-en-1920x1080", gratingAt12, {{1920, 1080}, 1, true}, scene::text::Language::English},
    {"notebook-en", [](driver::Driver& d) { return d.recordTheWholeExperiment(); }, kBenchArea,
     scene::text::Language::English},
    {"free-doublet-split", [](driver::Driver& d) { return doublet(d, 0); }},
    {"free-doublet-merged", [](driver::Driver& d) { return doublet(d, 5); }},
    {"free-prism-face",
     [](driver::Driver& d) {
       d.lab.startFree(1234);
       d.lab.takePrism();
       return d.turnTelescopeTo(int(std::lround(optics::free::faceNormal(1, d.lab.apparatus.apex) * 60)) + 20);
     }},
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

  // The title in each language.
  for (const scene::text::Language language : scene::text::kLanguages) {
    scene::text::setLanguage(language);
    driver::Driver d;
    const forms::Window& titleWindow = d.program.titleWindow;
    const forms::WindowLayout& title = titleWindow.layout();
    const QString suffix = language == scene::text::Language::Chinese ? "" : "-en";
    ok = save(paint(titleWindow, pictures,
                    {QSize(title.clientWidth, title.clientHeight) / forms::kTwipsPerPixel}),
              out + "/title" + suffix + ".jpg") &&
         ok;
  }
  for (const Scenario& s : kScenarios) {
    scene::text::setLanguage(s.language);
    driver::Driver d;
    d.openBench();
    const bool reached = s.act(d);
    printMessages(d.runtime);
    if (!reached || d.runtime.halted()) {
      std::fprintf(stderr, "spectrolab-shots: the bench did not reach %s\n", s.file);
      ok = false;
      continue;
    }
    ok = save(paint(d.window, pictures, s.screen),
              out + "/" + QString::fromLatin1(s.file) + ".jpg") &&
         ok;
  }
  {
    // The whole experiment's report as the save button writes it, for a fixed moment:
    // scripts/shots.sh renders the PDF into report.png.
    driver::Driver d;
    d.openBench();
    d.paperwork.time = {2026, 12, 13, 10, 30};
    if (d.recordTheWholeExperiment() && (d.lab.saveReport(), !d.paperwork.saved.empty())) {
      const QString path = out + QStringLiteral("/report.pdf");
      const auto error = app::writeAtomically(path, app::reportPdf(d.paperwork.saved.back()));
      std::fprintf(error ? stderr : stdout, "%s %s\n", error ? "cannot write" : "wrote",
                   qPrintable(path));
      ok = !error && ok;
    } else {
      std::fprintf(stderr, "spectrolab-shots: the bench did not reach the report\n");
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
