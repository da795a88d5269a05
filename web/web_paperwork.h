// The notebook's papers in a page: the save button downloads the readings as CSV and
// readies the print view, whose "Save as PDF" gives the report (a short hint says so);
// the print button opens the browser's print dialog on the print view; the notebook is
// kept in the page's local storage.
#pragma once

#include <string>

#include "bench/paperwork.h"

namespace web {

class WebPaperwork final : public bench::Paperwork {
 public:
  bench::ReportTime now() const override;
  void save(const bench::Report& report, std::string_view readingsCsv) override;
  void print(const bench::Report& report) override;
  void keep(std::string_view notebookJson) override;
};

// The report as the print view's HTML: the same content as the desktop's page, its
// text escaped.
std::string reportHtml(const bench::Report& report);

}  // namespace web
