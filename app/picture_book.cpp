#include "app/picture_book.h"

#include <QImage>
#include <QImageReader>

#include "scene/pictures.h"

namespace app {

namespace {
QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

bool PictureBook::load(QString* error) {
  for (const scene::Picture& p : scene::pictures()) {
    const QString path = QString::fromStdString(scene::resourcePath(p));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull() || image.width() != p.width || image.height() != p.height) {
      *error = "missing or damaged picture " + path + ": " + reader.errorString();
      return false;
    }
    pictures_.insert(qstr(p.key), QPixmap::fromImage(image));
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

const QPixmap& PictureBook::picture(std::string_view key) const {
  const auto it = pictures_.constFind(qstr(key));
  return it == pictures_.constEnd() ? none_ : *it;
}

QCursor PictureBook::cursor(forms::Cursor cursor) const {
  return cursors_.value(int(cursor), QCursor(Qt::ArrowCursor));
}

}  // namespace app
