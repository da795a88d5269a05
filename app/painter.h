// Draws a window of the forms runtime with QPainter: the background picture, then the
// visible controls from the back-most to the front-most.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "app/picture_book.h"
#include "forms/window.h"

namespace app {

QColor toQColor(forms::Colour colour);
QRect toPixels(const forms::Rect& rect);
// The font a label is drawn in; an empty family means the window's default font.
QFont toQFont(const forms::Font& font, const forms::Font& windowFont);
QString captionText(const std::string& caption);

// The pixels a control can touch when it is drawn: empty for one that draws nothing (a
// hotspot). Generous by a pixel or two, never short.
QRect paintedRect(const forms::Control& control);

// Draws the window; with an exposed region, skips the controls that lie wholly outside
// it (the painter is expected to be clipped to it).
void paintWindow(QPainter& painter, const forms::Window& window, const PictureBook& pictures,
                 QSize size, const QRegion& exposed = QRegion());

}  // namespace app
