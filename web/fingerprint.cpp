#include "web/fingerprint.h"

#include <cstdio>

namespace web {

namespace {

// Numbers as both sides print them, whatever their C library.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// A string for JSON; captions hold no control characters but line breaks.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\r' || c == '\n') {
      out += c == '\r' ? "\\r" : "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string fingerprint(const bench::LabBench& lab) {
  std::string out = "{\"titleShown\":";
  out += std::to_string(lab.titleWindow.visible());
  out += ",\"benchShown\":";
  out += std::to_string(lab.window.visible());
  const std::pair<const char*, double> variables[] = {
      {"telescopePosition", lab.telescopePosition},
      {"firstFaceX", lab.firstFaceX},
      {"secondFaceX", lab.secondFaceX},
      {"firstImageHeight", lab.imageHeights.first},
      {"secondImageHeight", double(lab.imageHeights.second)},
      {"free", double(lab.freeMode())},
      {"bench", double(lab.apparatus.bench)},
      {"telescopeAngle", double(lab.telescopeAngle)},
      {"fieldEnlarged", double(lab.fieldEnlarged)},
  };
  for (const auto& [name, value] : variables) {
    out += ",\"";
    out += name;
    out += "\":";
    out += number(value);
  }
  out += ",\"controls\":{";
  const char* comma = "";
  for (const auto& [name, c] : lab.parts()) {
    out += comma;
    out += quoted(name);
    out += ":[";
    out += std::to_string(c->Visible);
    comma = ",";
    if (const auto* label = dynamic_cast<const forms::Label*>(c)) {
      out += ',';
      out += quoted(label->Caption);
    }
    if (const auto* line = dynamic_cast<const forms::Line*>(c))
      for (const double v : {double(line->X1), double(line->Y1), double(line->X2), double(line->Y2),
                             double(line->BorderWidth)})
        (out += ',') += number(v);
    out += "]";
  }
  return out + "}}";
}

}  // namespace web
