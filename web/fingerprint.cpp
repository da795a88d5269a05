/*
 * Turns the bench's state into one line of JSON that two sides can compare text for text.
 * fingerprint writes the windows' visibility, the language code, a fixed table of variables, each
 * control with its visibility and, for labels and lines, caption or coordinates, then both drawing
 * lists through drawingJson. There each drawing item becomes one string: its owner, then the words
 * and numbers Describe writes for its kind. textSteps writes only the text items, as a device
 * places them.
 */
#include "web/fingerprint.h"

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <variant>

#include "scene/texts.h"

namespace web {

namespace {

// Numbers as both sides print them, whatever their C library.
std::string number(double v) {
  // Nine significant digits in %g form: 12 prints as 12, 0.5 as 0.5, 1234567891.5 as
  // 1.23456789e+09.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// A string for JSON; captions hold no control characters but line breaks.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    // A quote or backslash gets a backslash before it; only CR and LF become escapes, and every
    // other character goes through unchanged.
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
  // A bool goes to std::to_string as an int, so the flags read 1 or 0, not true or false.
  out += std::to_string(lab.titleWindow.visible());
  out += ",\"benchShown\":";
  out += std::to_string(lab.window.visible());
  out += ",\"language\":" + quoted(std::string(scene::text::current().code));
  // Each value is widened to double so one loop prints them all; whole numbers such as bench 1234
  // still print without a decimal point.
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
      {"notebookRecords", double(lab.notebook.records().size())},
  };
  for (const auto& [name, value] : variables) {
    out += ",\"";
    out += name;
    out += "\":";
    out += number(value);
  }
  out += ",\"controls\":{";
  // Empty before the first control and a comma after it, so the object never opens with a comma.
  const char* comma = "";
  for (const auto& [name, c] : lab.parts()) {
    out += comma;
    out += quoted(name);
    out += ":[";
    out += std::to_string(c->Visible);
    comma = ",";
    // A label adds its caption and a line its ends and border width; any other control's array
    // holds its visibility alone.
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
  out += "},\"benchDrawing\":";
  out += drawingJson(lab.window.draw());
  out += ",\"titleDrawing\":";
  out += drawingJson(lab.titleWindow.draw());
  return out + "}";
}

namespace {

// One item in words and numbers, every field of it.
class Describe {
 public:
  explicit Describe(std::string& out) : out_(out) {}
  void operator()(const forms::ImageItem& i) const {
    word("image");
    word(i.picture);
    rect(i.rect);
    numbers({double(i.stretch)});
  }
  void operator()(const forms::TurnedImageItem& i) const {
    word("turned");
    word(i.picture);
    rect(i.rect);
    numbers({i.pivotX, i.pivotY, i.degrees});
  }
  void operator()(const forms::LineItem& l) const {
    word("line");
    numbers({l.x1, l.y1, l.x2, l.y2, double(l.width), double(l.colour)});
  }
  void operator()(const forms::ShapeItem& s) const {
    word("shape");
    rect(s.rect);
    numbers({double(s.shape), double(s.fill), double(s.border)});
  }
  void operator()(const forms::GradientItem& g) const {
    word("gradient");
    rect(g.rect);
    numbers({double(g.shape), double(g.from), double(g.to), g.x1, g.y1, g.x2, g.y2});
  }
  void operator()(const forms::TextItem& t) const {
    word("text");
    rect(t.rect);
    word(t.font.family);
    numbers({t.font.points, double(t.font.bold), double(t.colour)});
    word("ink");
    rect(t.ink);
    // The halo's tokens appear only when there is a halo, and each line follows a | token, so
    // items differ in token count.
    if (t.halo) {
      word("halo");
      numbers({double(*t.halo)});
    }
    for (const forms::TextLine& line : t.lines) {
      word("|");
      word(line.text);
      numbers({double(line.width)});
    }
  }

 private:
  void word(std::string_view w) const { (out_ += ' ').append(w); }
  void rect(const forms::Rect& r) const {
    numbers({double(r.left), double(r.top), double(r.width), double(r.height)});
  }
  void numbers(std::initializer_list<double> values) const {
    for (const double v : values) word(number(v));
  }
  std::string& out_;
};

}  // namespace

std::string drawingJson(const forms::DisplayList& list) {
  std::string out = "[";
  // The first element describes the list itself: its back colour, design width and design height.
  std::string item = "window";
  for (const double v : {double(list.backColour), double(list.designWidth),
                         double(list.designHeight)})
    (item += ' ') += number(v);
  out += quoted(item);
  for (const forms::DrawItem& d : list.items) {
    item = std::to_string(d.owner);
    std::visit(Describe(item), d.item);
    (out += ',') += quoted(item);
  }
  return out += "]";
}

}  // namespace web

namespace web {

std::string textSteps(const forms::DisplayList& list, const forms::Device& device) {
  std::string out = "[";
  const auto numbers = [&](std::initializer_list<double> values) {
    const char* comma = "";
    // std::exchange hands out the separator and sets it to a comma, so each call's first value
    // goes bare.
    for (const double v : values) (out += std::exchange(comma, ",")) += number(v);
  };
  for (const forms::DrawItem& d : list.items) {
    const auto* text = std::get_if<forms::TextItem>(&d.item);
    if (!text) continue;
    const forms::DeviceRect box = device.ink(*text);
    // More than the opening bracket means an earlier object was written, which needs a comma
    // before this one.
    out += out.size() > 1 ? ",{\"text\":" : "{\"text\":";
    out += quoted(text->text);
    out += ",\"em\":";
    numbers({device.em(text->font)});
    out += ",\"bold\":";
    numbers({double(text->font.bold)});
    out += ",\"halo\":";
    if (text->halo)
      numbers({double(*text->halo)});
    else
      out += "null";
    out += ",\"off\":";
    numbers({double(forms::haloOffset(device.scale()))});
    out += ",\"box\":[";
    numbers({double(box.x), double(box.y), double(box.width), double(box.height)});
    out += "],\"lines\":[";
    for (std::size_t i = 0; i < text->lines.size(); ++i) {
      out += i ? ",[" : "[";
      out += quoted(text->lines[i].text);
      out += ',';
      // Every line starts at the same x, the device's edge for the text's left, with the baseline
      // for its own index.
      numbers({double(device.edgeX(text->rect.left)), double(device.baseline(*text, int(i)))});
      out += ']';
    }
    out += "]}";
  }
  return out += "]";
}

}  // namespace web
