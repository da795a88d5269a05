// The lab report on paper: one A4 page drawn with QPainter in the bundled font, the same
// for a PDF file and for a printer.
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>

#include "bench/report.h"

namespace app {

// Sets the device to A4 and draws the report on its first page; false if the device
// cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const bench::Report& report);
// The report as a PDF file's bytes; empty if it could not be drawn.
QByteArray reportPdf(const bench::Report& report);

}  // namespace app
