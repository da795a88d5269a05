// Free measurement's page of the notebook: every reading with what stood nearest the hair,
// newest last, then what follows from them.
#include "bench/drawing.h"
#include "bench/lab_bench.h"
#include "bench/views.h"
#include "optics/free_notebook.h"
#include "scene/free_texts.h"
#include "scene/texts.h"

namespace bench {

namespace {

using namespace drawing;
namespace fm = optics::free;
namespace text = scene::text;

// Rules, printed labels, ink for readings and results, and the faint note shown on an empty page.
constexpr Colour kRule = rgb(0xC8, 0xD6, 0xE6);
constexpr Colour kPrint = rgb(0x4A, 0x4F, 0x57);
constexpr Colour kInk = rgb(0x1D, 0x3A, 0x8A);
constexpr Colour kFaint = rgb(0x8C, 0x92, 0x9A);
constexpr double kPoints = 9;
constexpr double kSmallPoints = 8;

// In pixels from the page's top left.
constexpr int kMargin = 8;
constexpr int kBenchNumber = 212;
constexpr int kTitleRow = 7;
constexpr int kReadingsTop = 25;
constexpr int kRowPitch = 13;
constexpr int kReadingRows = 6;
constexpr int kUpperColumn = 190;
constexpr int kLowerColumn = 250;
// The rule under the six reading rows: 25 + 6 × 13 + 1 = 104.
constexpr int kResultsRule = kReadingsTop + kReadingRows * kRowPitch + 1;
// Results are written only while their row starts at or above this, so rows at 107, 120, 133 and
// 146 fit, and a fifth result at 159 is dropped.
constexpr int kBottom = 150;

// Any value that leaves the switch without returning falls through to the nothing-on-hair text.
std::string sightText(const fm::OnHair& sight) {
  switch (sight.sight) {
    case fm::Sight::Face: return std::string(text::kFaceNames[sight.face]);
    case fm::Sight::Line:
      return text::lineText(sight.line, fm::kMercury[std::size_t(sight.line)].wavelength,
                            sight.order);
    case fm::Sight::White: return std::string(text::kWhiteImage);
    case fm::Sight::Nothing: break;
  }
  return std::string(text::kNothingOnHair);
}

}  // namespace

void NotebookPage::drawFree(std::vector<Item>& out, Rect paper) const {
  const forms::Font& family = bench_.window.layout().font;
  // Each text box runs from x to the paper's right edge and is six pixels taller than the font's
  // pixel size.
  const auto write = [&](int x, int y, std::string_view s, Colour colour, double points) {
    out.push_back(textItem({paper.left + pixels(x), paper.top + pixels(y), paper.width - pixels(x),
                            pixels(pixelSize(points) + 6)},
                           s, family, points, colour));
  };
  // A horizontal rule across the page, one margin in from each side.
  const auto rule = [&](int y) {
    const float at = float(paper.top + pixels(y));
    line(out, float(paper.left + pixels(kMargin)), at,
         float(paper.left + paper.width - pixels(kMargin)), at, kRule);
  };
  const fm::Notebook& book = bench_.freeNotebook;
  write(kBenchNumber, kTitleRow, text::benchNumberText(fm::benchText(bench_.apparatus.bench)),
        kPrint, kSmallPoints);
  rule(22);
  // An empty notebook shows only the faint note under the title rule, with no rows and no results.
  if (book.empty()) {
    write(kMargin, kReadingsTop, text::kFreeNotebookEmpty, kFaint, kPoints);
    return;
  }

  // The newest readings that fit.
  const auto& records = book.records();
  // Only the last six records are kept; with 9 records, first is 3 and indices 3 to 8 are drawn at
  // y 25 to 90.
  const std::size_t first = records.size() > kReadingRows ? records.size() - kReadingRows : 0;
  int y = kReadingsTop;
  for (std::size_t i = first; i < records.size(); ++i, y += kRowPitch) {
    const optics::Readings& r = records[i].readings;
    write(kMargin, y, sightText(records[i].sight), kPrint, kPoints);
    write(kUpperColumn, y, text::angleText(r.upper.degrees, r.upper.minutes), kInk, kPoints);
    write(kLowerColumn, y, text::angleText(r.lower.degrees, r.lower.minutes), kInk, kPoints);
  }

  // What follows from them, as far as the page reaches.
  rule(kResultsRule);
  std::vector<std::string> results;
  // Results come in a fixed order: the apex, then the spacing, then one row per measured line.
  // Each is listed only when the notebook can compute it.
  if (const auto apex = book.apex()) results.push_back(text::apexText(apex->phi, apex->apex));
  if (const auto d = book.spacing()) results.push_back(text::spacingText(*d));
  for (const fm::LineWavelength& w : book.wavelengths()) {
    // The deviation is a percentage of the accepted value: a measured 505 against an accepted 500
    // gives 1.
    results.push_back(text::wavelengthText(text::kLineColours[w.line], w.measured, w.accepted,
                                           (w.measured - w.accepted) / w.accepted * 100));
  }
  y = kResultsRule + 3;
  for (const std::string& result : results) {
    // The check comes before writing, so a row that starts past the bottom is never drawn.
    if (y > kBottom) break;
    write(kMargin, y, result, kInk, kPoints);
    y += kRowPitch;
  }
}

}  // namespace bench
