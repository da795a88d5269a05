#include "app/picture_book.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <cstdio>

#include "app/qt_text.h"
#include "scene/pictures.h"

// The pictures' resources live in a static library: naming them here keeps the linker
// from dropping them.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace app {

bool PictureBook::load(QString* error) {
  initPictureResources();
  for (const scene::Picture& p : scene::pictures()) {
    const QString path = QString::fromStdString(scene::resourcePath(p));
    // The header is enough to know the picture is there and of the right size; decoding
    // them all here would make the title window wait for the bench's pictures.
    QImageReader reader(path);
    if (!reader.canRead() || reader.size() != QSize(p.width, p.height)) {
      *error = "missing or damaged picture " + path + ": " + reader.errorString();
      return false;
    }
    pictures_.insert(qstr(p.key), Entry{path, {}, false});
  }
  for (const scene::CursorPicture& c : scene::cursors()) {
    const QString path = QString::fromStdString(scene::resourcePath(c));
    const QPixmap pixmap(path);
    if (pixmap.isNull()) {
      *error = "missing cursor picture " + path;
      return false;
    }
    cursors_.insert(int(c.cursor), QCursor(pixmap, c.hotX, c.hotY));
  }
  return true;
}

void PictureBook::decode(Entry& entry) {
  entry.decoded = true;
  QImageReader reader(entry.path);
  const QImage image = reader.read();
  if (image.isNull()) {
    // The header was sound at start-up; the data behind it is not.
    std::fprintf(stderr, "spectrolab: damaged picture %s: %s\n", qPrintable(entry.path),
                 qPrintable(reader.errorString()));
    QCoreApplication::exit(3);
    return;
  }
  entry.pixmap = QPixmap::fromImage(image);
}

void PictureBook::decodeAll() const {
  for (Entry& entry : pictures_)
    if (!entry.decoded) decode(entry);
}

void PictureBook::decodeRestSoon() const {
  if (restScheduled_) return;
  restScheduled_ = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [this] { decodeAll(); });
}

const QPixmap& PictureBook::picture(std::string_view key) const {
  const auto it = pictures_.find(qstr(key));
  if (it == pictures_.end()) return none_;
  if (!it->decoded) decode(*it);
  return it->pixmap;
}

QCursor PictureBook::cursor(forms::Cursor cursor) const {
  return cursors_.value(int(cursor), QCursor(Qt::ArrowCursor));
}

}  // namespace app
