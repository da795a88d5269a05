// Every picture and cursor decoded once at start-up from the program's resources, so
// that painting never meets a missing picture.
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
  // Decodes everything; on failure returns false and says which picture is missing.
  bool load(QString* error);

  const QPixmap& picture(std::string_view key) const;
  QCursor cursor(forms::Cursor cursor) const;

 private:
  QHash<QString, QPixmap> pictures_;
  QHash<int, QCursor> cursors_;
  QPixmap none_;
};

}  // namespace app
