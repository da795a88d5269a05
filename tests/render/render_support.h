// Painting windows offscreen: one application for the whole run, with the program's own
// font and pictures, and a window painted into an image the size of the test screen.
#pragma once

#include <QColor>
#include <QImage>

#include "app/picture_book.h"
#include "app/painter.h"
#include "forms/window.h"

namespace render_support {

const app::PictureBook& pictures();
QImage paint(const forms::Window& window, QSize size = {1280, 1024});
// The window as a screen of `size` logical pixels at this pixel density shows it, through
// the viewport; the image has the screen's device pixels.
QImage paintThrough(const forms::Window& window, const forms::Viewport& view, QSize size,
                    double density = 1);
// The colour at a pixel as 0xRRGGBB, for readable comparisons.
unsigned rgbAt(const QImage& image, int x, int y);

// The field of view's colours as painted.
constexpr unsigned kFieldGrey = 0xC0C0C0;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kYellow = 0xFFFF00;
constexpr unsigned kPurple = 0x800080;
constexpr unsigned kCrossImage = 0xC04000;

}  // namespace render_support
