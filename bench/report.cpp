/*
 * Turns the standard notebook into what leaves the program: a printable report, a CSV of the
 * readings, a report file name, and a JSON text that keeps the notebook between runs. Report and
 * CSV walk the same configuration list, so their rows come in one order and configurations without
 * a record are skipped. The JSON is written by hand and read back by a small parser that takes
 * only the shapes the writer produces, then checked field by field; every mismatch becomes a
 * BadFile, which readNotebookJson turns into a message instead of a notebook.
 */
#include "bench/report.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "bench/describe.h"
#include "optics/spectrum.h"
#include "optics/verniers.h"
#include "scene/texts.h"

#ifndef SPECTROLAB_VERSION
#error "SPECTROLAB_VERSION (the project's version) must be defined by the build"
#endif

namespace bench {

namespace {

namespace text = scene::text;
using optics::Element;
using optics::MercuryLine;
using optics::Notebook;
using optics::Record;

// Each configuration where a reading is taken, in the order the report lists them: the
// prism's two faces, then the grating a step out on the left and on the right of the beam.
struct Configuration {
  Element element;
  int position;
  std::string_view name;
};

// Two prism rows, then for each grating step a row at kStraightThrough minus the step and one at
// plus the step; a step of 1 with the beam at position p gives p-1, then p+1. Names are read from
// the current language on each call, so they follow a language switch.
std::vector<Configuration> configurations() {
  std::vector<Configuration> all = {
      {Element::Prism, optics::kFirstFacePosition, text::current().firstFace},
      {Element::Prism, optics::kSecondFacePosition, text::current().secondFace}};
  for (const int step : optics::kGratingSteps) {
    all.push_back({Element::Grating, optics::kStraightThrough - step, text::current().leftOfBeam});
    all.push_back({Element::Grating, optics::kStraightThrough + step, text::current().rightOfBeam});
  }
  return all;
}

std::string_view elementName(Element element) {
  return element == Element::Prism ? text::current().prism : text::current().grating;
}

// Pads to at least two characters: 7 gives "07" and 12 stays "12".
std::string twoDigits(int value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  std::string s(digits, end);
  return s.size() < 2 ? "0" + s : s;
}

// The year is written as it is; month and day are padded to two digits.
std::string dateText(const ReportTime& t) {
  return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day);
}

// The separator goes in only once out holds something, so leading empty parts vanish: {"", "a",
// "b"} joined with " " gives "a b", while an empty part later on still leaves two separators side
// by side.
std::string joined(std::initializer_list<std::string_view> parts, std::string_view between) {
  std::string out;
  for (const std::string_view part : parts) {
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

}  // namespace

// The two yellow lines share one colour, so they are told apart by their wavelength; every other
// line takes its colour's name.
std::string lineName(MercuryLine line) {
  if (line == MercuryLine::Yellow577 || line == MercuryLine::Yellow579)
    return text::yellowName(optics::wavelength(line));
  return std::string(colourName(line));
}

// Fills the report in a fixed order: header, a readings row per recorded configuration, results
// (apex angle, each step's diffraction angle, spacing), then a wavelength row for each step that
// yields one. The time comes from the caller, so the same notebook and time give the same report.
Report makeReport(const Notebook& notebook, const ReportTime& time) {
  Report report;
  report.title = text::current().reportTitle;
  report.made = joined({text::current().reportMade,
                        dateText(time) + " " + twoDigits(time.hour) + ":" + twoDigits(time.minute)},
                       " ");
  // The version comes from the build; the #error above stops compilation when it is not defined.
  report.program = joined({text::current().reportProgram, "spectrolab", SPECTROLAB_VERSION}, " ");

  report.readingsHeading = text::current().reportReadings;
  report.readings.columns = {std::string(text::current().configuration), std::string(text::current().telescopeAt),
                             std::string(text::current().spectralLine), std::string(text::current().upperVernier),
                             std::string(text::current().lowerVernier)};
  // A record without a line leaves that cell empty.
  for (const Configuration& c : configurations())
    if (const Record* r = notebook.find(c.position, c.element))
      report.readings.rows.push_back(
          {joined({elementName(c.element), c.name}, " "), std::to_string(c.position),
           r->line ? lineName(*r->line) : std::string(),
           text::angleText(r->readings.upper.degrees, r->readings.upper.minutes),
           text::angleText(r->readings.lower.degrees, r->readings.lower.minutes)});

  report.resultsHeading = text::current().reportResults;
  if (const auto apex = notebook.apexAngle())
    report.results.push_back(text::apexText(apex->phi, apex->apex));
  for (const int step : optics::kGratingSteps)
    if (const auto d = notebook.diffraction(step))
      report.results.push_back(text::diffractionText(lineName(d->line), d->theta));
  if (const auto d = notebook.spacing()) report.results.push_back(text::spacingText(*d));
  // With nothing worked out, the results section still gets one line saying so.
  if (report.results.empty()) report.results.emplace_back(text::current().reportNothing);

  report.wavelengthsHeading = text::current().reportWavelengths;
  report.wavelengths.columns = {std::string(text::current().spectralLine), std::string(text::current().measured),
                                std::string(text::current().acceptedValue), std::string(text::current().deviationHeading)};
  for (const int step : optics::kGratingSteps)
    if (const auto w = notebook.wavelength(step))
      report.wavelengths.rows.push_back({lineName(w->line),
                                         text::decimalText(w->measured, 1) + " nm",
                                         text::decimalText(w->accepted, 1) + " nm",
                                         text::decimalText(w->differencePercent, 2, true) + "%"});

  report.signature = text::current().signature;
  return report;
}

// After a fixed prefix, a header from the language's CSV columns, then one row per recorded
// configuration with degrees and minutes in separate fields; every row ends in CR LF.
std::string readingsCsv(const Notebook& notebook) {
  std::string csv = "\xEF\xBB\xBF";
  const auto row = [&csv](std::initializer_list<std::string_view> fields) {
    csv += joined(fields, ",");
    csv += "\r\n";
  };
  std::string header;
  for (const std::string_view column : text::current().csvColumns) {
    if (!header.empty()) header += ",";
    header += column;
  }
  csv += header + "\r\n";
  for (const Configuration& c : configurations())
    if (const Record* r = notebook.find(c.position, c.element)) {
      const optics::Readings& at = r->readings;
      row({elementName(c.element), c.name, std::to_string(c.position),
           r->line ? lineName(*r->line) : std::string(), std::to_string(at.upper.degrees),
           std::to_string(at.upper.minutes), std::to_string(at.lower.degrees),
           std::to_string(at.lower.minutes)});
    }
  return csv;
}

// Only the date, not the time, goes into the name.
std::string reportFileName(const ReportTime& time, std::string_view extension) {
  return std::string(text::current().reportFilePrefix) + dateText(time) + "." + std::string(extension);
}

// --- The kept notebook. ---

namespace {

// Written at the top of every kept notebook and required, exactly, on reading.
constexpr std::string_view kFormat = "spectrolab-notebook";
// Both writing and reading map lines through this table, so a line not listed here would be
// written without a line field.
constexpr std::pair<MercuryLine, std::string_view> kLineKeys[] = {
    {MercuryLine::Violet436, "violet436"},
    {MercuryLine::Green546, "green546"},
    {MercuryLine::Yellow577, "yellow577"},
    {MercuryLine::Yellow579, "yellow579"}};
// The most records a kept file may hold; a longer array is refused before any record is read.
constexpr std::size_t kMostRecords = 64;

// Degrees then minutes as a two-element array, the shape angleFrom reads back.
std::string angleJson(const optics::Angle& a) {
  return "[" + std::to_string(a.degrees) + "," + std::to_string(a.minutes) + "]";
}

// A JSON value, just what the kept notebook needs: objects, arrays, strings, whole
// numbers, true, false and null.
struct Json {
  using Array = std::vector<Json>;
  using Object = std::map<std::string, Json, std::less<>>;
  // Every number is held as a long long, since the parser refuses fractions.
  std::variant<std::nullptr_t, bool, long long, std::string, Array, Object> value;
};

// Everything the reader throws is of this type, and readNotebookJson catches it and returns its
// text.
class BadFile : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Recursive descent over a view of the text; at_ is the byte offset reported in every failure
// message.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // The whole text must be one value, with only whitespace after it.
  Json document() {
    Json value = parse(0);
    skipSpace();
    if (at_ != text_.size()) fail("text after the end");
    return value;
  }

 private:
  // A kept notebook reaches depth 4 (the numbers inside an angle array inside a record inside the
  // records array), so this limit only stops deeper nesting.
  static constexpr int kDeepest = 8;

  [[noreturn]] void fail(std::string_view what) const {
    throw BadFile("not JSON: " + std::string(what) + " at byte " + std::to_string(at_));
  }
  void skipSpace() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }
  bool take(char c) {
    skipSpace();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected '") + c + "'");
  }
  // Skips no space and checks nothing after the word, so "trueX" matches and leaves X for the
  // caller's next check to fail on.
  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  // Chooses the value's kind from its first non-space character; fail never returns, so no path
  // falls off the end.
  Json parse(int depth) {
    if (depth > kDeepest) fail("nested too deep");
    skipSpace();
    if (at_ >= text_.size()) fail("unexpected end");
    const char c = text_[at_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return {string()};
    if (c == '-' || (c >= '0' && c <= '9')) return {number()};
    if (word("true")) return {true};
    if (word("false")) return {false};
    if (word("null")) return {nullptr};
    fail("unexpected character");
  }

  Json object(int depth) {
    expect('{');
    Json::Object members;
    if (take('}')) return {std::move(members)};
    do {
      // string() does not skip space itself, and take(',') leaves at_ just after the comma.
      skipSpace();
      std::string key = string();
      expect(':');
      // A repeated key fails rather than one copy winning; the map does not keep key order.
      if (!members.emplace(std::move(key), parse(depth + 1)).second) fail("a key twice");
    } while (take(','));
    expect('}');
    return {std::move(members)};
  }

  Json array(int depth) {
    expect('[');
    Json::Array elements;
    if (take(']')) return {std::move(elements)};
    do elements.push_back(parse(depth + 1));
    while (take(','));
    expect(']');
    return {std::move(elements)};
  }

  // Whole numbers only: the kept notebook holds nothing else.
  long long number() {
    long long value = 0;
    const auto [end, error] =
        std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
    if (error != std::errc()) fail("a number out of range");
    at_ = std::size_t(end - text_.data());
    if (at_ < text_.size() && std::string_view(".eE").find(text_[at_]) != std::string_view::npos)
      fail("a number that is not whole");
    return value;
  }

  std::string string() {
    if (at_ >= text_.size() || text_[at_] != '"') fail("expected a string");
    ++at_;
    std::string out;
    while (true) {
      if (at_ >= text_.size()) fail("an unterminated string");
      const char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) fail("an unterminated string");
      const char escaped = text_[at_++];
      // The two views line up position by position: 'n' is at index 5 in from, and index 5 in to
      // is a newline.
      const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
      const std::size_t i = from.find(escaped);
      if (i == std::string_view::npos) fail("an escape this file never holds");
      out += to[i];
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Gives the value as T, or throws naming the field when it holds another kind.
template <class T>
const T& as(const Json& value, std::string_view what) {
  if (const T* typed = std::get_if<T>(&value.value)) return *typed;
  throw BadFile(std::string(what) + " has the wrong type");
}

const Json& member(const Json::Object& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) throw BadFile("no \"" + std::string(key) + "\"");
  return it->second;
}

// Both bounds are inclusive: minutes of 60 fail against 0 to 59.
int wholeIn(const Json& value, std::string_view what, int low, int high) {
  const long long n = as<long long>(value, what);
  if (n < low || n > high) throw BadFile(std::string(what) + " out of range");
  return int(n);
}

optics::Angle angleFrom(const Json& value, std::string_view what) {
  const Json::Array& pair = as<Json::Array>(value, what);
  if (pair.size() != 2) throw BadFile(std::string(what) + " is not degrees and minutes");
  return {wholeIn(pair[0], what, 0, 359), wholeIn(pair[1], what, 0, 59)};
}

// The element must be prism or grating, the position in range and one where a reading is taken,
// and a line is allowed only with the grating.
Record recordFrom(const Json& value) {
  const Json::Object& fields = as<Json::Object>(value, "a record");
  Record r;
  const std::string& element = as<std::string>(member(fields, "element"), "element");
  if (element == "prism")
    r.element = Element::Prism;
  else if (element == "grating")
    r.element = Element::Grating;
  else
    throw BadFile("an unknown element");
  r.position = wholeIn(member(fields, "position"), "position", optics::kFirstPosition,
                       optics::kLastPosition);
  if (!optics::readings(r.position, r.element)) throw BadFile("a record where no reading is taken");
  r.readings = {angleFrom(member(fields, "upper"), "upper"),
                angleFrom(member(fields, "lower"), "lower")};
  // Counts the four required fields, plus line when present, so that any extra key makes the size
  // differ and fails; a grating record with its line has five.
  std::size_t known = 4;
  if (const auto line = fields.find("line"); line != fields.end()) {
    if (r.element != Element::Grating) throw BadFile("a line with the prism");
    const std::string& key = as<std::string>(line->second, "line");
    for (const auto& [mercury, name] : kLineKeys)
      if (name == key) r.line = mercury;
    if (!r.line) throw BadFile("an unknown line");
    ++known;
  }
  if (fields.size() != known) throw BadFile("a record with unknown fields");
  return r;
}

}  // namespace

// Records go out in the order records() gives, one per line, with the line key, when there is one,
// between position and angles.
std::string notebookJson(const Notebook& notebook) {
  std::string json = "{\"format\":\"" + std::string(kFormat) +
                     "\",\"version\":" + std::to_string(kNotebookFileVersion) + ",\"records\":[";
  // Empty before the first record, so no comma precedes it.
  const char* comma = "";
  for (const Record& r : notebook.records()) {
    json += comma;
    json += "\n{\"element\":\"";
    json += r.element == Element::Prism ? "prism" : "grating";
    json += "\",\"position\":" + std::to_string(r.position);
    if (r.line)
      for (const auto& [mercury, name] : kLineKeys)
        if (mercury == *r.line) json += ",\"line\":\"" + std::string(name) + "\"";
    json += ",\"upper\":" + angleJson(r.readings.upper) +
            ",\"lower\":" + angleJson(r.readings.lower) + "}";
    comma = ",";
  }
  return json += "]}\n";
}

// The size is checked before any parsing; then format, version, the records array, the top-level
// field count, and each record in turn. A newer version is told apart from a malformed one and
// names both numbers.
std::variant<Notebook, std::string> readNotebookJson(std::string_view text) {
  if (text.size() > kNotebookFileLimit) return std::string("larger than a notebook can be");
  try {
    const Json document = Parser(text).document();
    const Json::Object& top = as<Json::Object>(document, "the file");
    const auto format = top.find("format");
    if (format == top.end() || !std::holds_alternative<std::string>(format->second.value) ||
        std::get<std::string>(format->second.value) != kFormat)
      return std::string("not a notebook of this program");
    const long long version = as<long long>(member(top, "version"), "version");
    if (version > kNotebookFileVersion)
      return "version " + std::to_string(version) + ", newer than this program's " +
             std::to_string(kNotebookFileVersion);
    if (version < 1) return std::string("version out of range");
    const Json::Array& records = as<Json::Array>(member(top, "records"), "records");
    if (records.size() > kMostRecords) return std::string("too many records");
    // format, version and records have all been found by now, so any size other than 3 means extra
    // keys.
    if (top.size() != 3) return std::string("unknown fields");
    Notebook notebook;
    for (const Json& value : records) {
      const Record r = recordFrom(value);
      // A second record for the same position and element is refused rather than replacing the
      // first.
      if (notebook.find(r.position, r.element)) return std::string("a configuration twice");
      notebook.record(r);
    }
    return notebook;
  } catch (const BadFile& e) {
    return std::string(e.what());
  }
}

}  // namespace bench
