// How large the windows are drawn: fitted to the screen, or at a zoom the student fixes
// with --zoom (1 is actual size, 15 twips a pixel).
#pragma once

#include <QSizeF>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "forms/layout.h"
#include "forms/viewport.h"

namespace app {

struct ZoomSetting {
  std::optional<double> fixed;  // none: fit the screen

  // The viewport for a window whose design area is `design` logical pixels, in a client
  // area of `client` logical pixels.
  forms::Viewport viewport(QSizeF client, QSizeF design) const {
    if (fixed) return forms::fixedZoom(*fixed, client.width(), client.height(), design.width(),
                                       design.height());
    return forms::fitted(client.width(), client.height(), design.width(), design.height());
  }

  // Whether a design area of `design` logical pixels lies wholly in `room` at this zoom.
  bool fitsIn(QSizeF room, QSizeF design) const {
    return !fixed || (design.width() * *fixed <= room.width() &&
                      design.height() * *fixed <= room.height());
  }
};

// A window's design area in logical pixels at actual size.
inline QSizeF designSize(const forms::WindowLayout& layout) {
  return QSizeF(layout.designWidth, layout.designHeight) / forms::kTwipsPerPixel;
}

// "fit", or a zoom from 0.25 to 8 written as a plain number ("2", "1.5"); none for
// anything else, a number with spaces or a sign around it included.
inline std::optional<ZoomSetting> parseZoom(std::string_view text) {
  if (text == "fit") return ZoomSetting{};
  double zoom = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), zoom,
                                            std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !(zoom >= 0.25 && zoom <= 8))
    return std::nullopt;
  return ZoomSetting{zoom};
}

}  // namespace app
