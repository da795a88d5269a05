// Executes a window's display list with QPainter, through the viewport that places its
// design area in the client area, at the screen's pixel density.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "app/picture_book.h"
#include "forms/device.h"
#include "forms/display_list.h"
#include "forms/viewport.h"
#include "forms/window.h"

namespace app {

// Where a display list is painted: the viewport, the client area's size in logical pixels,
// and how many device pixels make a logical one.
struct Surface {
  forms::Viewport view;
  QSize size;
  double density = 1;
  forms::Device device() const { return forms::Device(view, density); }
};

QColor toQColor(forms::Colour colour);
// The font at a zoom: its size in pixels at 96 dots per inch, times the zoom.
QFont toQFont(const forms::Font& font, double zoom = 1);
// A rectangle of the design, in logical pixels, its edges on whole device pixels.
QRectF onSurface(const forms::Rect& rect, const Surface& surface);
// Device pixels as the logical pixels that cover them.
QRect logical(const forms::DeviceRect& r, double density);

// Draws the list; with an exposed region, skips the items that lie wholly outside it
// (the painter is expected to be clipped to it). Beyond the design area the window's
// background picture continues, mirrored at every edge so that no seam shows.
void paintList(QPainter& painter, const forms::DisplayList& list, const PictureBook& pictures,
               const Surface& surface, const QRegion& exposed = QRegion());

// The window as it looks now, at actual size from the top left.
void paintWindow(QPainter& painter, const forms::Window& window, const PictureBook& pictures,
                 QSize size);

}  // namespace app
