#include "app/picture_book.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include "app/jpeg_reader.h"
#include "app/qt_text.h"
#include "scene/pictures.h"

// The pictures' resources live in a static library: naming them here keeps the linker
// from dropping them.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }
static void initPictureResources() {
  static const bool once = (registerPictureResources(), true);
  (void)once;
}

namespace app {

namespace {
// The side of the largest cursor, in device pixels.
constexpr double kLargestCursor = 256;

// A resource's bytes where they lie in the program's memory, unpacked first if the
// resource compiler packed them; empty if there is no such resource.
QByteArray resourceBytes(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() != QResource::NoCompression)
    return resource.uncompressedData();
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                 resource.size());
}
}  // namespace

QString PictureBook::keyAt(std::string_view key, int scale) {
  return qstr(key) + '@' + QString::number(scale);
}

namespace {

struct Wanted {
  QString key, path;
  scene::Format format;
  QSize size, part;  // the whole picture's pixels; those to decode, or invalid for all
};

// What a window shows first, at a scale: its background as far as its design area
// reaches, its images whole.
QList<Wanted> wantedAhead(const forms::WindowLayout& window, int scale) {
  initPictureResources();
  QList<Wanted> wanted;
  const auto want = [&](std::string_view key, QSize part) {
    for (const scene::Picture& p : scene::pictures())
      if (p.key == key)
        wanted.append({PictureBook::keyAt(key, scale),
                       QString::fromStdString(scene::resourcePath(p, scale)), p.format,
                       QSize(p.width, p.height) * scale, part.isValid() ? part * scale : part});
  };
  if (!window.background.empty())
    want(window.background, QSize(int(window.designWidth / forms::kTwipsPerPixel),
                                  int(window.designHeight / forms::kTwipsPerPixel)));
  for (const forms::ControlRow& row : window.controls)
    if (!row.picture.empty()) want(row.picture, {});
  return wanted;
}

}  // namespace

PicturesAhead::PicturesAhead(const forms::WindowLayout& window, int scale)
    : thread_([wanted = wantedAhead(window, scale), scale](auto toolkitReady) {
        QList<Decoded> decoded;
        // The photographs first, by libjpeg itself: the toolkit's readers are not loaded yet.
        for (const Wanted& w : wanted)
          if (w.format == scene::Format::Jpeg) {
            QImage image = readJpeg(resourceBytes(w.path),
                                    w.part.isValid() ? w.part.boundedTo(w.size) : w.size);
            image.setDevicePixelRatio(scale);
            decoded.append({w.key, std::move(image)});
          }
        if (!toolkitReady()) return decoded;
        for (const Wanted& w : wanted)
          if (w.format != scene::Format::Jpeg)
            decoded.append({w.key, PictureBook::read(w.path, scale, w.part, {})});
        return decoded;
      }) {}

void PicturesAhead::toolkitReady() { thread_.toolkitReady(); }

QList<PicturesAhead::Decoded> PicturesAhead::take() { return thread_.take(); }

void PictureBook::takeAhead() const {
  if (!ahead_) return;
  for (PicturesAhead::Decoded& a : std::exchange(ahead_, nullptr)->take()) {
    const auto it = pictures_.find(a.key);
    // A picture whose data is damaged is decoded again where the damage is reported.
    if (it == pictures_.end() || a.image.isNull() || !it->pixmap.isNull()) continue;
    it->pixmap = QPixmap::fromImage(std::move(a.image));
  }
}

bool PictureBook::load(QString* error) {
  initPictureResources();
  // The header is enough to know a picture is there and of the right size; decoding them
  // all here would make the title window wait for the bench's pictures. It is read where
  // the resource lies, in the program's own memory.
  const auto check = [error](const QString& path, scene::Format format, QSize size) {
    const QByteArray bytes = resourceBytes(path);
    const auto header =
        scene::headerSize(std::string_view(bytes.constData(), std::size_t(bytes.size())), format);
    if (header && QSize(header->width, header->height) == size) return true;
    *error = "missing or damaged picture " + path + ": " +
             (bytes.isEmpty() ? QStringLiteral("not in the program")
              : !header ? QStringLiteral("no header of its format")
                        : QStringLiteral("%1 x %2 pixels, not %3 x %4")
                              .arg(header->width)
                              .arg(header->height)
                              .arg(size.width())
                              .arg(size.height()));
    return false;
  };
  for (const scene::Picture& p : scene::pictures()) {
    for (const int scale : scene::kScales) {
      const QString path = QString::fromStdString(scene::resourcePath(p, scale));
      const QSize size = QSize(p.width, p.height) * scale;
      if (!check(path, p.format, size)) return false;
      pictures_.insert(keyAt(p.key, scale), Entry{path, scale, size, {}});
    }
  }
  for (const scene::CursorPicture& c : scene::cursors()) {
    CursorPictures& pictures = cursors_[int(c.cursor)];
    pictures.hotX = c.hotX;
    pictures.hotY = c.hotY;
    for (const int scale : scene::kScales) {
      const QString path = QString::fromStdString(scene::resourcePath(c, scale));
      const QSize size = QSize(scene::kCursorSize, scene::kCursorSize) * scale;
      if (!check(path, scene::kCursorFormat, size)) return false;
      pictures.at(scale).path = path;
    }
  }
  return true;
}

QImage PictureBook::read(const QString& path, int scale, QSize part, QSize size,
                         QString* problem) {
  // Read from the file rather than by its name: given the name, the reader marks an "@2x"
  // picture's scale on a copy of its pixels.
  QFile file(path);
  QImageReader reader(&file);
  // Only the rows and columns that will be seen: a JPEG then decodes less.
  if (part.isValid() && !size.isValid()) size = reader.size();
  if (part.isValid() && size.isValid() &&
      (part.width() < size.width() || part.height() < size.height()))
    reader.setClipRect(QRect(QPoint(0, 0), part.boundedTo(size)));
  QImage image = reader.read();
  if (image.isNull() && problem) *problem = reader.errorString();
  image.setDevicePixelRatio(scale);
  return image;
}

void PictureBook::reportDamaged(const QString& path, const QString& problem) {
  // The header was sound at start-up; the data behind it is not.
  std::fprintf(stderr, "spectrolab: damaged picture %s: %s\n", qPrintable(path),
               qPrintable(problem));
  QCoreApplication::exit(3);
}

void PictureBook::decode(Entry& entry, QSize part) {
  QString problem;
  QImage image = read(entry.path, entry.scale, part, entry.size, &problem);
  if (image.isNull()) {
    reportDamaged(entry.path, problem);
    entry.damaged = true;
    return;
  }
  // Handed over, not copied: a picture's pixels are held once.
  entry.pixmap = QPixmap::fromImage(std::move(image));
}

void PictureBook::decodeAll(int scale) const {
  for (const scene::Picture& p : scene::pictures()) picture(p.key, scale);
}

void PictureBook::decodeSoon(const QStringList& keys, int scale) const {
  QTimer::singleShot(0, QCoreApplication::instance(), [this, keys, scale] {
    for (const QString& key : keys) picture(key.toStdString(), scale);
  });
}

void PictureBook::release(std::string_view key) const {
  for (const int scale : scene::kScales) {
    const auto it = pictures_.find(keyAt(key, scale));
    if (it != pictures_.end()) it->pixmap = QPixmap();
  }
}

const QPixmap& PictureBook::picture(std::string_view key, int scale, QSize part) const {
  takeAhead();
  const auto it = pictures_.find(keyAt(key, scale));
  if (it == pictures_.end() || it->damaged) return none_;
  const QSize wanted = part.isValid() ? (part * scale).boundedTo(it->size) : it->size;
  const QSize have = it->pixmap.size();
  if (it->pixmap.isNull() || have.width() < wanted.width() || have.height() < wanted.height())
    decode(*it, wanted);
  return it->pixmap;
}

QCursor PictureBook::cursor(forms::Cursor cursor, double zoom, double density) const {
  const auto it = cursors_.find(int(cursor));
  if (it == cursors_.end()) return QCursor(Qt::ArrowCursor);
  // An X server takes cursors of a few hundred pixels at most: a larger zoom or density
  // gets the largest cursor, not a failed request.
  zoom = std::min(zoom, kLargestCursor / (scene::kCursorSize * density));
  const int scale = pictureScale(zoom, density);
  CursorPictures::Picture& picture = it->at(scale);
  // Decoded when first needed: most are needed only once the bench shows.
  if (picture.image.isNull()) {
    QString problem;
    picture.image = read(picture.path, 1, {}, {}, &problem);
    if (picture.image.isNull()) {
      reportDamaged(picture.path, problem);
      return QCursor(Qt::ArrowCursor);
    }
  }
  const QImage& image = picture.image;
  const int side = std::max(1, int(std::lround(scene::kCursorSize * zoom * density)));
  QPixmap pixmap = QPixmap::fromImage(
      side == image.width() ? image
                            : image.scaled(side, side, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
  pixmap.setDevicePixelRatio(density);
  // Hot spots are given in actual-size pixels; a cursor's are in logical pixels.
  return QCursor(pixmap, int(std::lround(it->hotX * zoom)), int(std::lround(it->hotY * zoom)));
}

}  // namespace app
