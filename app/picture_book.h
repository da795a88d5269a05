// Every picture and cursor of the program's resources, at actual size and at twice that.
// Start-up checks that each picture is there at its size by reading its header only, and
// decodes the cursors; a picture is decoded when it is first painted, and the rest of its
// scale once the first window has been painted, while the student looks at the title. So
// the title window does not wait for the bench's thirty pictures, painting never meets a
// missing picture, and a screen that needs only one scale never decodes the other.
#pragma once

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <string_view>

#include "forms/types.h"

namespace app {

class PictureBook {
 public:
  // Checks every picture and decodes the cursors; on failure returns false and says which
  // picture is missing.
  bool load(QString* error);
  // Decodes every picture of a scale (1 or 2) not decoded yet.
  void decodeAll(int scale = 1) const;
  // After the first call, decodes the rest of the scale as soon as the event loop has
  // nothing to do.
  void decodeRestSoon(int scale) const;

  // The picture drawn at a scale, 1 or 2: the finer one has twice the pixels each way.
  const QPixmap& picture(std::string_view key, int scale = 1) const;
  // A cursor drawn `zoom` times its actual size on a screen of this pixel density.
  QCursor cursor(forms::Cursor cursor, double zoom = 1, double density = 1) const;

 private:
  struct Entry {
    QString path;
    QPixmap pixmap;
    bool decoded = false;
  };
  static void decode(Entry& entry);
  static QString keyAt(std::string_view key, int scale);

  // Filled in as pictures are decoded, behind a const interface: painting only reads.
  mutable QHash<QString, Entry> pictures_;
  mutable bool restScheduled_[3] = {};
  struct CursorPictures {
    QImage image[3];  // by scale, 1 and 2
    int hotX = 0, hotY = 0;
  };
  QHash<int, CursorPictures> cursors_;
  QPixmap none_;
};

// The scale of pictures to draw at a zoom on a screen of a pixel density: the finer one
// whenever the pictures would otherwise be enlarged.
inline int pictureScale(double zoom, double density) { return zoom * density > 1 ? 2 : 1; }

}  // namespace app
