// How large the windows are drawn: fitted to the screen, or at a zoom the student fixes
// with --zoom (1 is actual size, 15 twips a pixel).
#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

#include "forms/layout.h"
#include "forms/viewport.h"

namespace app {

struct ZoomSetting {
  std::optional<double> fixed;  // none: fit the screen

  // The viewport for a window whose design area is `design` logical pixels, in a client
  // area of `client` logical pixels.
  forms::Viewport viewport(QSizeF client, QSizeF design) const {
    if (fixed) return forms::fixedZoom(*fixed);
    return forms::fitted(client.width(), client.height(), design.width(), design.height());
  }
};

// A window's design area in logical pixels at actual size.
inline QSizeF designSize(const forms::WindowLayout& layout) {
  return QSizeF(layout.designWidth, layout.designHeight) / forms::kTwipsPerPixel;
}

// "fit", or a zoom from 0.25 to 8; none for anything else.
inline std::optional<ZoomSetting> parseZoom(const QString& text) {
  if (text == QLatin1String("fit")) return ZoomSetting{};
  bool ok = false;
  const double zoom = text.toDouble(&ok);
  if (!ok || !(zoom >= 0.25 && zoom <= 8)) return std::nullopt;
  return ZoomSetting{zoom};
}

}  // namespace app
