// JPEG photographs decoded by libjpeg itself, for use before the application object exists:
// the toolkit's own reader is a plugin, loaded only once it does.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace app {

// The pixels the toolkit's reader gives for a colour JPEG, clipped to `part` from its top
// left, as 32-bit RGB: the same libjpeg, the same settings, only as many rows and columns
// decoded as the part needs. Null for a picture it cannot read, one not in colour, or one
// smaller than the part.
QImage readJpeg(const QByteArray& bytes, QSize part);

}  // namespace app
