// Every picture and cursor of the program's resources. Start-up checks that each picture
// is there at its size by reading its header only, and decodes the cursors; a picture is
// decoded when it is first painted, and the rest once the first window has been painted,
// while the student looks at the title. So the title window does not wait for the
// bench's thirty pictures, and painting never meets a missing picture.
#pragma once

#include <QCursor>
#include <QHash>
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
  // Decodes every picture not decoded yet.
  void decodeAll() const;
  // After the first call, decodes the rest as soon as the event loop has nothing to do.
  void decodeRestSoon() const;

  const QPixmap& picture(std::string_view key) const;
  QCursor cursor(forms::Cursor cursor) const;

 private:
  struct Entry {
    QString path;
    QPixmap pixmap;
    bool decoded = false;
  };
  static void decode(Entry& entry);

  // Filled in as pictures are decoded, behind a const interface: painting only reads.
  mutable QHash<QString, Entry> pictures_;
  mutable bool restScheduled_ = false;
  QHash<int, QCursor> cursors_;
  QPixmap none_;
};

}  // namespace app
