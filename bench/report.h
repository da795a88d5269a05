// What leaves the program: the lab report the student hands in, the raw readings as a
// spreadsheet's CSV, and the notebook kept between runs as JSON, read back strictly.
// Both front ends render the same report; all of it is built here as plain data and text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "optics/notebook.h"

namespace bench {

// When the report was made, in the student's local time.
struct ReportTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

struct ReportTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// One A4 page, from the top: the title, when and with what it was made, the readings of
// each configuration with both windows, the worked results with their formulas, each
// wavelength beside the accepted one, and a line for the student's name and class.
struct Report {
  std::string title;
  std::string made;     // "记录时间 2026-12-13 09:30"
  std::string program;  // "程序 spectrolab 1.0.0"
  std::string readingsHeading;
  ReportTable readings;
  std::string resultsHeading;
  std::vector<std::string> results;
  std::string wavelengthsHeading;
  ReportTable wavelengths;
  std::string signature;
};

// A line's name as the notebook writes it; the yellow ones by their accepted wavelength.
std::string lineName(optics::MercuryLine line);

Report makeReport(const optics::Notebook& notebook, const ReportTime& time);

// The readings, one configuration a row, as UTF-8 with a byte-order mark so that
// spreadsheet programs read the Chinese headings; lines end in CR LF.
std::string readingsCsv(const optics::Notebook& notebook);

// The name the report's file is offered under: "分光计实验记录-2026-12-13.pdf".
std::string reportFileName(const ReportTime& time, std::string_view extension);

// The notebook kept between runs. A file larger than the limit is not read at all.
inline constexpr int kNotebookFileVersion = 1;
inline constexpr std::size_t kNotebookFileLimit = 64 * 1024;
std::string notebookJson(const optics::Notebook& notebook);
// The notebook a kept file holds, or why it cannot be taken: not JSON, not a notebook,
// a version this program does not know, a value of the wrong type or out of range.
std::variant<optics::Notebook, std::string> readNotebookJson(std::string_view text);

}  // namespace bench
