// Draws a window of the forms runtime with QPainter: the background picture, then the
// visible controls from the back-most to the front-most.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "app/picture_book.h"
#include "forms/window.h"

namespace app {

QColor toQColor(forms::Colour colour);
QRect toPixels(const forms::Rect& rect);
// The font a label is drawn in; an empty family means the window's default font.
QFont toQFont(const forms::Font& font, const forms::Font& windowFont);
QString captionText(const std::string& caption);

void paintWindow(QPainter& painter, const forms::Window& window, const PictureBook& pictures,
                 QSize size);

}  // namespace app
