// The lab notebook: a page of paper on the bench, where a click on a vernier window writes
// down both windows' readings, and which works out the apex angle, the grating's spacing
// and the yellow lines' wavelengths as soon as their readings are there.
#include <algorithm>

#include "bench/drawing.h"
#include "bench/lab_bench.h"
#include "bench/report.h"
#include "bench/views.h"
#include "optics/free_notebook.h"
#include "optics/notebook.h"
#include "optics/verniers.h"
#include "scene/scene.h"
#include "scene/texts.h"
#include "scene/texts.h"

namespace bench {

void LabBench::clearNotebook() {
  if (freeMode() ? freeNotebook.empty() : notebook.empty()) return;
  if (!window.runtime().ask(scene::text::current().clearQuestion, scene::text::current().notebook,
                            scene::text::current().clearNotebook, scene::text::current().cancel))
    return;
  if (freeMode()) {
    freeNotebook.clear();
    return;
  }
  notebook.clear();
  paperwork.keep(notebookJson(notebook));
}

void LabBench::saveReport() {
  paperwork.save(makeReport(notebook, paperwork.now()), readingsCsv(notebook));
}

void LabBench::printReport() { paperwork.print(makeReport(notebook, paperwork.now())); }

namespace {

using namespace drawing;
namespace text = scene::text;

constexpr Twips kCorner = pixels(3);
constexpr Colour kEdge = rgb(0xC9, 0xC2, 0xB4);
constexpr Colour kPaperLit = rgb(0xFF, 0xFE, 0xFA);
constexpr Colour kPaperShaded = rgb(0xEF, 0xEA, 0xDE);
constexpr Colour kRule = rgb(0xC8, 0xD6, 0xE6);
constexpr Colour kPrint = kPrintGrey;
constexpr Colour kInk = rgb(0x1D, 0x3A, 0x8A);
constexpr Colour kFaint = rgb(0x8C, 0x92, 0x9A);
constexpr double kTitlePoints = 10.5;
constexpr double kPoints = 9;
constexpr double kSmallPoints = 8;

// Across the page, in pixels from its left edge, and the gaps after measured texts.
constexpr int kMargin = 8;
constexpr int kLegendGap = 20;  // the order of a pair of readings stands after the title
constexpr int kFaceColumns[] = {56, 190};  // each face's name, then its two readings
constexpr int kNameGap = 4;
constexpr int kSideColumns[] = {96, 186};  // each side's two readings
constexpr int kReadingGap = 3;
constexpr int kSwatch = 32;  // the colour on the hair, and its name
constexpr int kColourName = 44;
constexpr int kThetaColumn = 280;
// Down the page, in pixels from its top edge.
constexpr int kTitleRow = 3;
constexpr int kPrismRow = 25;
constexpr int kApexRow = 39;
constexpr int kGratingRow = 56;  // its headings; a row a step out from the beam below
constexpr int kRowPitch = 14;
constexpr int kSpacingRow = 115;
constexpr int kRulesAbove[] = {22, 54, 112};

// Whole pixels, at least as many as the twips.
int pixelsAbove(Twips twips) { return (twips + forms::kTwipsPerPixel - 1) / forms::kTwipsPerPixel; }

// The widest reading either vernier window can give, at the page's size.
Twips widestReading(const forms::Font& font) {
  Twips widest = 0;
  for (int position = optics::kFirstPosition; position <= optics::kLastPosition; ++position)
    for (const auto element : {optics::Element::Prism, optics::Element::Grating})
      if (const auto r = optics::readings(position, element))
        for (const optics::Angle& a : {r->upper, r->lower})
          widest = std::max(widest, forms::advance(text::angleText(a.degrees, a.minutes), font));
  return widest;
}

// Writing on the page, at places in pixels from its top left corner.
class Page {
 public:
  Page(std::vector<Item>& out, Rect paper, const forms::Font& family)
      : out_(out),
        paper_(paper),
        family_(family),
        readingPitch_(pixelsAbove(widestReading(font())) + kReadingGap) {}

  // The page's face at a size, and how many pixels a text takes in it.
  forms::Font font(double points = kPoints, bool bold = false) const {
    return {family_.family, points, bold};
  }
  int width(std::string_view s, double points = kPoints, bool bold = false) const {
    return pixelsAbove(forms::advance(s, font(points, bold)));
  }

  void write(int x, int y, std::string_view s, Colour colour, double points = kPoints,
             bool bold = false) const {
    out_.push_back(textItem({paper_.left + pixels(x), paper_.top + pixels(y),
                             paper_.width - pixels(x), pixels(pixelSize(points) + 6)},
                            s, family_, points, colour, bold));
  }
  void readings(int x, int y, const optics::Readings& r) const {
    write(x, y, text::angleText(r.upper.degrees, r.upper.minutes), kInk);
    write(x + readingPitch_, y, text::angleText(r.lower.degrees, r.lower.minutes), kInk);
  }
  void rule(int y) const {
    const float at = float(paper_.top + pixels(y));
    line(out_, float(paper_.left + pixels(kMargin)), at,
         float(paper_.left + paper_.width - pixels(kMargin)), at, kRule);
  }
  void swatch(int x, int y, Colour colour) const {
    const Rect r{paper_.left + pixels(x), paper_.top + pixels(y), pixels(9), pixels(9)};
    out_.push_back(fill(r, kPrint));
    out_.push_back(fill(inset(r, pixels(1), pixels(1), pixels(1), pixels(1)), colour));
  }

 private:
  std::vector<Item>& out_;
  Rect paper_;
  const forms::Font& family_;
  int readingPitch_;  // from one reading of a pair to the next
};

// The colour the field of view draws a mercury line in.
Colour lineColour(const LabBench& bench, optics::MercuryLine line) {
  for (int i = 0; i < optics::kSpectralLines; ++i)
    if (optics::mercuryLine(i) == line) return bench.spectrumLine(i).colour;
  return kPrint;
}

// A two-character caption, centred on the button.
void drawButton(std::vector<Item>& out, const forms::Label& button, std::string_view caption,
                const forms::Font& family) {
  const Rect r = button.rect;
  buttonFace(out, r, pixels(4));
  const Twips width = forms::advance(caption, {family.family, kPoints});
  out.push_back(
      textItem({r.left + (r.width - width) / 2, r.top + pixels(1), width + pixels(2), r.height},
               caption, family, kPoints, kPrint));
}

}  // namespace

void NotebookPage::draw(std::vector<Item>& out) const {
  using optics::Element;
  const optics::Notebook& notebook = bench_.notebook;
  const Rect paper = standing(scene::notebookArea());
  shadow(out, paper, kCorner);
  roundedRect(out, paper, kCorner, kEdge, kEdge);
  roundedRect(out, inset(paper, pixels(1), pixels(1), pixels(1), pixels(1)), kCorner - pixels(1),
              kPaperLit, kPaperShaded);
  const Page page(out, paper, bench_.window.layout().font);
  page.write(kMargin, kTitleRow, text::current().notebook, kPrint, kTitlePoints, true);
  page.write(kMargin + page.width(text::current().notebook, kTitlePoints, true) + kLegendGap, kTitleRow + 4,
             text::current().readingsInOrder, kFaint, kSmallPoints);
  const forms::Font& font = bench_.window.layout().font;
  drawButton(out, bench_.clearButton, text::current().clearNotebook, font);
  // The report, printed or saved, is the standard notebook's: free measurement shows no
  // buttons for it.
  if (bench_.freeMode()) return drawFree(out, paper);
  drawButton(out, bench_.printButton, text::current().printReport, font);
  drawButton(out, bench_.saveButton, text::current().saveReport, font);
  for (const int y : kRulesAbove) page.rule(y);

  // The prism: both faces' readings, then the apex angle.
  page.write(kMargin, kPrismRow, text::current().prism, kPrint);
  const int faces[] = {optics::kFirstFacePosition, optics::kSecondFacePosition};
  const std::string_view faceNames[] = {text::current().firstFace, text::current().secondFace};
  for (int i = 0; i < 2; ++i) {
    page.write(kFaceColumns[i], kPrismRow, faceNames[i], kPrint);
    if (const optics::Record* r = notebook.find(faces[i], Element::Prism))
      page.readings(kFaceColumns[i] + page.width(faceNames[i]) + kNameGap, kPrismRow, r->readings);
  }
  if (const auto apex = notebook.apexAngle())
    page.write(kFaceColumns[0], kApexRow, text::apexText(apex->phi, apex->apex), kInk);

  // The grating: a row a step out from the straight-through beam, both sides' readings,
  // the colour on the hair and the diffraction angle; then the spacing and wavelengths.
  page.write(kMargin, kGratingRow, text::current().grating, kPrint);
  page.write(kSideColumns[0], kGratingRow, text::current().leftOfBeam, kPrint);
  page.write(kSideColumns[1], kGratingRow, text::current().rightOfBeam, kPrint);
  page.write(kThetaColumn, kGratingRow, text::current().diffractionAngle, kPrint);
  int row = kGratingRow;
  for (const int step : optics::kGratingSteps) {
    row += kRowPitch;
    const int sides[] = {optics::kStraightThrough - step, optics::kStraightThrough + step};
    bool named = false;
    for (int i = 0; i < 2; ++i) {
      const optics::Record* r = notebook.find(sides[i], Element::Grating);
      if (!r) continue;
      page.readings(kSideColumns[i], row, r->readings);
      if (named || !r->line) continue;
      page.swatch(kSwatch, row + 4, lineColour(bench_, *r->line));
      page.write(kColourName, row, lineName(*r->line), kPrint);
      named = true;
    }
    if (const auto d = notebook.diffraction(step))
      page.write(kThetaColumn, row, text::workedAngleText(d->theta), kInk);
  }
  row = kSpacingRow;
  if (const auto d = notebook.spacing()) page.write(kMargin, row, text::spacingText(*d), kInk);
  for (const int step : optics::kGratingSteps)
    if (const auto w = notebook.wavelength(step)) {
      row += kRowPitch;
      page.write(
          kMargin, row,
          text::wavelengthText(lineName(w->line), w->measured, w->accepted, w->differencePercent),
          kInk);
    }
  if (notebook.empty()) page.write(kMargin, kSpacingRow, text::current().notebookEmpty, kFaint);
}

namespace {

// In free measurement, down the page: the readings from under the rule, the newest that
// fit, then what follows from them as far as the page reaches; the bench number beside
// the title.
constexpr int kBenchNumber = 212;
constexpr int kFreeRowPitch = 13;
constexpr int kReadingsTop = 25;
constexpr int kReadingRows = 6;
constexpr int kUpperColumn = 190;
constexpr int kLowerColumn = 250;
constexpr int kResultsRule = kReadingsTop + kReadingRows * kFreeRowPitch + 1;
constexpr int kLastRow = 150;

std::string sightText(const optics::free::OnHair& sight) {
  namespace fm = optics::free;
  switch (sight.sight) {
    case fm::Sight::Face: return std::string(text::current().faceNames[sight.face]);
    case fm::Sight::Line:
      return text::lineText(sight.line, fm::kMercury[std::size_t(sight.line)].wavelength,
                            sight.order);
    case fm::Sight::White: return std::string(text::current().whiteImage);
    case fm::Sight::Nothing: break;
  }
  return std::string(text::current().nothingOnHair);
}

}  // namespace

void NotebookPage::drawFree(std::vector<Item>& out, Rect paper) const {
  namespace fm = optics::free;
  const Page page(out, paper, bench_.window.layout().font);
  const fm::Notebook& book = bench_.freeNotebook;
  page.write(kBenchNumber, kTitleRow + 4,
             text::benchNumberText(fm::benchText(bench_.apparatus.bench)), kPrint, kSmallPoints);
  page.rule(kRulesAbove[0]);
  if (book.empty()) {
    page.write(kMargin, kReadingsTop, text::current().freeNotebookEmpty, kFaint);
    return;
  }

  const auto& records = book.records();
  const std::size_t first = records.size() > kReadingRows ? records.size() - kReadingRows : 0;
  int y = kReadingsTop;
  for (std::size_t i = first; i < records.size(); ++i, y += kFreeRowPitch) {
    const optics::Readings& r = records[i].readings;
    page.write(kMargin, y, sightText(records[i].sight), kPrint);
    page.write(kUpperColumn, y, text::angleText(r.upper.degrees, r.upper.minutes), kInk);
    page.write(kLowerColumn, y, text::angleText(r.lower.degrees, r.lower.minutes), kInk);
  }

  page.rule(kResultsRule);
  std::vector<std::string> results;
  if (const auto apex = book.apex()) results.push_back(text::apexText(apex->phi, apex->apex));
  if (const auto d = book.spacing()) results.push_back(text::spacingText(*d));
  for (const fm::LineWavelength& w : book.wavelengths())
    results.push_back(text::wavelengthText(text::current().lineColours[w.line], w.measured, w.accepted,
                                           (w.measured - w.accepted) / w.accepted * 100));
  y = kResultsRule + 3;
  for (const std::string& result : results) {
    if (y > kLastRow) break;
    page.write(kMargin, y, result, kInk);
    y += kFreeRowPitch;
  }
}

}  // namespace bench
