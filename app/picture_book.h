// Every picture and cursor of the program's resources, at actual size and at twice that.
// Start-up checks that each is there at its size by reading its header only. A cursor is
// decoded when first needed; a picture when it is first painted, only as much of it as its
// window shows, and the pictures the other windows will show are decoded once the first
// window is up, while the student looks at the title. So the title window waits for
// nothing else, painting never meets a missing picture, a screen that needs one scale
// never decodes the other, and a picture no shown window needs can be let go.
#pragma once

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <iterator>
#include <string_view>

#include "app/beside_toolkit.h"
#include "forms/layout.h"
#include "forms/types.h"
#include "scene/pictures.h"

namespace app {

// What the first window shows (its background as far as its design area reaches, its
// images whole), decoded on a thread of its own at the scale the screen will likely need,
// while the toolkit starts and the windows are set up: the book it is handed to then finds
// them decoded at the first paint (and decodes itself whatever it finds missing, or at
// another scale). Made before the application object: the photographs are decoded at
// once, the window's other pictures once the toolkit is ready, since its readers are
// loaded only then. It holds no pixmap, which only the application object's lifetime
// allows.
class PicturesAhead {
 public:
  // Starts; done with, it waits for the thread, which decodes nothing more if the toolkit
  // never was ready.
  PicturesAhead(const forms::WindowLayout& window, int scale);
  // The application object exists: the toolkit's readers may be loaded.
  void toolkitReady();

  struct Decoded {
    QString key;  // the picture's key and scale, as the book keys it
    QImage image;  // null if it could not be decoded
  };
  // Everything decoded, once the thread is done; the toolkit is then ready. Empty after
  // the first call.
  QList<Decoded> take();

 private:
  BesideToolkit<QList<Decoded>> thread_;
};

class PictureBook {
 public:
  // The pictures `ahead` decodes are taken when a picture is first asked for; it must
  // outlive the book.
  explicit PictureBook(PicturesAhead* ahead = nullptr) : ahead_(ahead) {}
  // Checks every picture and cursor; on failure returns false and says which
  // picture is missing.
  bool load(QString* error);
  // Decodes every picture of a scale (1 or 2) not decoded yet.
  void decodeAll(int scale = 1) const;
  // Decodes these pictures at a scale as soon as the event loop has nothing to do.
  void decodeSoon(const QStringList& keys, int scale) const;
  // Lets the decoded pixels of a picture go, at every scale; it is decoded again if it
  // is painted again.
  void release(std::string_view key) const;

  // The picture drawn at a scale, 1 or 2: the finer one has twice the pixels each way.
  // With a part (in actual-size pixels from the top left), at least that part of it.
  const QPixmap& picture(std::string_view key, int scale = 1, QSize part = {}) const;
  // A picture's key at a scale, as the book keys it.
  static QString keyAt(std::string_view key, int scale);
  // A cursor drawn `zoom` times its actual size on a screen of this pixel density.
  QCursor cursor(forms::Cursor cursor, double zoom = 1, double density = 1) const;

 private:
  struct Entry {
    QString path;
    int scale = 1;
    QSize size;  // the whole picture's pixels
    QPixmap pixmap;  // empty until decoded; maybe only a part from the top left
    bool damaged = false;  // reported once; never decoded again
  };
  static void decode(Entry& entry, QSize part = {});
  // Says which picture's data is damaged, and ends the program with status 3.
  static void reportDamaged(const QString& path, const QString& problem);
  // The picture at a path, drawn at a scale, as far as `part` reaches (whole if invalid),
  // given its whole size if known; null if it cannot be read, and then why.
  static QImage read(const QString& path, int scale, QSize part, QSize size,
                     QString* problem = nullptr);
  friend class PicturesAhead;
  // Hands what the pictures ahead decoded to the pictures they are of, once.
  void takeAhead() const;
  mutable PicturesAhead* ahead_;
  // Filled in as pictures are decoded, behind a const interface: painting only reads.
  mutable QHash<QString, Entry> pictures_;
  struct CursorPictures {
    static_assert(scene::kScales[1] == scene::kScales[0] + 1, "the scales are 1 and 2");
    struct Picture {
      QString path;
      QImage image;  // null until first needed
    };
    Picture picture[std::size(scene::kScales)];  // one a scale, in the order of kScales
    Picture& at(int scale) { return picture[scale - scene::kScales[0]]; }
    int hotX = 0, hotY = 0;
  };
  mutable QHash<int, CursorPictures> cursors_;
  QPixmap none_;
};

// The scale of pictures to draw at a zoom on a screen of a pixel density: the finer one
// whenever the pictures would otherwise be enlarged.
inline int pictureScale(double zoom, double density) { return zoom * density > 1 ? 2 : 1; }

}  // namespace app
