/*
 * Lays a report out on one A4 portrait page with fixed millimetre margins, writing from the top
 * down: a centred title and subtitle, a rule, a readings table, the result lines, a wavelengths
 * table, and a signature line pinned near the page's foot. Sheet keeps a running y in device
 * units; each line, space and table moves it down. paintReport sets the page layout before
 * painting, and reportPdf runs it into an in-memory PDF.
 */
#include "app/report_page.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "app/qt_text.h"

namespace app {

namespace {

// Grey shades: text ink, rule lines, the header row's fill, and the subtitle's fainter text.
const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kRule(0x70, 0x70, 0x70);
const QColor kShade(0xEE, 0xEE, 0xEE);
const QColor kFaint(0x55, 0x55, 0x55);

// Writes down the page from its top, in millimetres from the printable area's corner.
class Sheet {
 public:
  Sheet(QPainter& painter, double width) : p_(painter), width_(width) {}

  QFont font(double points, bool bold = false) const {
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }

  // A line of text across the page; `align` places it.
  void line(const std::string& text, double points, bool bold = false,
            Qt::Alignment align = Qt::AlignLeft, const QColor& colour = kInk) {
    p_.setFont(font(points, bold));
    p_.setPen(colour);
    // Each line takes 1.25 times the font's own height, and y_ moves by that amount so the next
    // line starts below it.
    const double height = lineHeight(points);
    p_.drawText(QRectF(0, y_, width_, height), int(align | Qt::AlignVCenter), qstr(text));
    y_ += height;
  }

  // Millimetres become device units through unit(); at 300 dpi one millimetre is about 11.8 units.
  void space(double mm) { y_ += mm * unit(); }

  // The rule is drawn at the current y but does not move it, so callers follow it with space().
  void rule(double thickness = 0.3) {
    p_.setPen(QPen(kRule, thickness * unit()));
    p_.drawLine(QPointF(0, y_), QPointF(width_, y_));
  }

  // A table with a shaded header row; columns share the width by their weights.
  void table(const bench::ReportTable& table, const std::vector<double>& weights, double points) {
    double total = 0;
    for (const double w : weights) total += w;
    std::vector<double> xs{0};
    // Column edges come from the weights: for {3, 2, 2, 2, 2} the total is 11, so the first column
    // gets 3/11 of the width, and xs ends up with six edges.
    for (const double w : weights) xs.push_back(xs.back() + width_ * w / total);
    const double height = lineHeight(points) * 1.5;
    const auto row = [&](const std::vector<std::string>& cells, bool header) {
      if (header) p_.fillRect(QRectF(0, y_, width_, height), kShade);
      p_.setFont(font(points, header));
      p_.setPen(kInk);
      // Cells beyond the last column are dropped, and text is inset by 2 mm on each side of its
      // column.
      for (std::size_t i = 0; i < cells.size() && i + 1 < xs.size(); ++i)
        p_.drawText(QRectF(xs[i] + 2 * unit(), y_, xs[i + 1] - xs[i] - 4 * unit(), height),
                    int(Qt::AlignLeft | Qt::AlignVCenter), qstr(cells[i]));
      p_.setPen(QPen(kRule, 0.2 * unit()));
      p_.drawLine(QPointF(0, y_ + height), QPointF(width_, y_ + height));
      y_ += height;
    };
    const double top = y_;
    p_.setPen(QPen(kRule, 0.2 * unit()));
    p_.drawLine(QPointF(0, top), QPointF(width_, top));
    row(table.columns, true);
    for (const auto& cells : table.rows) row(cells, false);
    p_.setPen(QPen(kRule, 0.2 * unit()));
    // The vertical lines are drawn after the rows so they run from the top rule down to the last
    // row's bottom, with one at every edge, the outer ones included.
    for (const double x : xs) p_.drawLine(QPointF(x, top), QPointF(x, y_));
  }

  double y() const { return y_; }
  // moveTo never moves upward: if the content has already passed the target, the next line simply
  // follows it.
  void moveTo(double y) { y_ = std::max(y_, y); }
  // Device units in a millimetre.
  double unit() const { return p_.device()->logicalDpiY() / 25.4; }

 private:
  double lineHeight(double points) const {
    return QFontMetricsF(font(points), p_.device()).height() * 1.25;
  }

  QPainter& p_;
  double width_;
  double y_ = 0;
};

}  // namespace

bool paintReport(QPagedPaintDevice& device, const bench::Report& report) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // This is the printable area in device units at the device's own dpi. Its width spans the table
  // columns and rules, and its height places the foot line.
  const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
  Sheet sheet(painter, area.width());

  sheet.line(report.title, 17, true, Qt::AlignHCenter);
  sheet.space(2);
  sheet.line(report.made + "    " + report.program, 9, false, Qt::AlignHCenter, kFaint);
  sheet.space(3);
  sheet.rule(0.5);
  sheet.space(6);

  sheet.line(report.readingsHeading, 12.5, true);
  sheet.space(2);
  sheet.table(report.readings, {3, 2, 2, 2, 2}, 10.5);
  sheet.space(8);

  sheet.line(report.resultsHeading, 12.5, true);
  sheet.space(2);
  for (const std::string& result : report.results) {
    sheet.line(result, 10.5);
    sheet.space(1);
  }
  sheet.space(7);

  sheet.line(report.wavelengthsHeading, 12.5, true);
  sheet.space(2);
  sheet.table(report.wavelengths, {2, 3, 2, 2}, 10.5);

  // The line for the pen, at the foot of the page.
  sheet.moveTo(area.height() - 14 * sheet.unit());
  sheet.rule();
  sheet.space(4);
  sheet.line(report.signature, 11);
  return painter.end();
}

QByteArray reportPdf(const bench::Report& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(300);
  writer.setTitle(qstr(report.title));
  writer.setCreator(QStringLiteral("spectrolab"));
  // If painting fails to begin or to end, the caller gets an empty array rather than a partial
  // document.
  if (!paintReport(writer, report)) return {};
  return bytes;
}

}  // namespace app
