// Executes a window's display list with QPainter, at actual size: 15 twips a pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "app/picture_book.h"
#include "forms/display_list.h"
#include "forms/window.h"

namespace app {

QColor toQColor(forms::Colour colour);
QRect toPixels(const forms::Rect& rect);
QFont toQFont(const forms::Font& font);

// The pixels an item can touch: generous by a pixel or two, never short.
QRect pixelsReached(const forms::Item& item);

// Draws the list; with an exposed region, skips the items that lie wholly outside it
// (the painter is expected to be clipped to it).
void paintList(QPainter& painter, const forms::DisplayList& list, const PictureBook& pictures,
               QSize size, const QRegion& exposed = QRegion());

// The window as it looks now.
void paintWindow(QPainter& painter, const forms::Window& window, const PictureBook& pictures,
                 QSize size, const QRegion& exposed = QRegion());

}  // namespace app
