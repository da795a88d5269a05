// What the bench asks of the platform for the notebook's papers: the time a report is
// made, somewhere to save it or a printer to print it on, and a place to keep the
// notebook between runs. The front ends do the files, the dialogs and the printing; the
// bench decides what is on the paper.
#pragma once

#include <string_view>

#include "bench/report.h"

namespace bench {

class Paperwork {
 public:
  virtual ~Paperwork() = default;

  virtual ReportTime now() const = 0;
  // Offers the report, or the readings as CSV, to be saved where the student chooses; a
  // failure is told in a message box and changes nothing.
  virtual void save(const Report& report, std::string_view readingsCsv) = 0;
  virtual void print(const Report& report) = 0;
  // The notebook changed: keep it as this JSON. Where nothing can be kept, nothing is.
  virtual void keep(std::string_view notebookJson) = 0;
};

}  // namespace bench
