// Text from the core (UTF-8) for Qt.
#pragma once

#include <QString>
#include <string_view>

namespace app {

inline QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace app
