/*
 * Turns a report into HTML for the page's print view and hands the notebook's papers to the page's
 * script. reportHtml builds headings, paragraphs and two tables through element and table, and
 * every text goes through escaped. save and print name their file from the page's local time,
 * which now reads, and keep passes the notebook's JSON on.
 */
#include "web/web_paperwork.h"

#include "scene/texts.h"
#include "web/page.h"

namespace web {

namespace {

// Replaces the four characters that carry meaning in HTML markup and passes every other byte
// through, UTF-8 included: a<b becomes a&lt;b.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Only the text is escaped; the tag and class are written as given.
std::string element(std::string_view tag, std::string_view text, std::string_view cls = {}) {
  std::string out = "<" + std::string(tag);
  if (!cls.empty()) out += " class=\"" + std::string(cls) + "\"";
  return out + ">" + escaped(text) + "</" + std::string(tag) + ">";
}

// A header row from the column names, then one row for each entry of rows, with each row's cells
// written however many there are.
std::string table(const bench::ReportTable& t) {
  std::string out = "<table><thead><tr>";
  for (const std::string& column : t.columns) out += element("th", column);
  out += "</tr></thead><tbody>";
  for (const auto& row : t.rows) {
    out += "<tr>";
    for (const std::string& cell : row) out += element("td", cell);
    out += "</tr>";
  }
  return out + "</tbody></table>";
}

}  // namespace

std::string reportHtml(const bench::Report& r) {
  std::string html = element("h1", r.title) + element("p", r.made + "\u2003" + r.program, "made");
  html += element("h2", r.readingsHeading) + table(r.readings);
  html += element("h2", r.resultsHeading);
  for (const std::string& line : r.results) html += element("p", line, "result");
  html += element("h2", r.wavelengthsHeading) + table(r.wavelengths);
  return html + element("p", r.signature, "signature");
}

bench::ReportTime WebPaperwork::now() const {
  // The page fills the five fields as year, month, day, hour and minute.
  int t[5] = {};
  page_now(t);
  return {t[0], t[1], t[2], t[3], t[4]};
}

void WebPaperwork::save(const bench::Report& report, std::string_view readingsCsv) {
  // The CSV goes with its size because a string_view need not end in a null character.
  page_save(bench::reportFileName(now(), "csv").c_str(), readingsCsv.data(),
            int(readingsCsv.size()), reportHtml(report).c_str(),
            std::string(scene::text::current().saveAsPdfHint).c_str());
}

void WebPaperwork::print(const bench::Report& report) {
  std::string name = bench::reportFileName(now(), "pdf");
  name.resize(name.size() - 4);  // the browser's "Save as PDF" adds its own suffix
  page_print(name.c_str(), reportHtml(report).c_str());
}

void WebPaperwork::keep(std::string_view notebookJson) {
  page_keep(std::string(notebookJson).c_str());
}

}  // namespace web
