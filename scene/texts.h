// Every text the student can read, in one place: captions, messages, readings, the notebook
// and the report. One table a language holds them all (texts_zh.h, texts_en.h); the code
// asks the table that shows now, and never which language it is.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace scene::text {

using Text = std::string_view;

// What stands on either side of a thing a text names: "视场中有" … "线".
struct Around {
  Text before;
  Text after;
  std::string operator()(std::string_view inside) const {
    std::string text(before);
    return (text += inside) += after;
  }
};

struct Texts {
  // The language's own name on the switch between languages, its code, and the tag a web
  // page's `lang` attribute takes.
  Text languageName;
  Text code;
  Text tag;

  // The experiment's name, as the banner, a browser's tab and the report show it.
  Text experimentName;
  // The instruction text: five numbered steps, an empty line between two steps.
  Text instructions;
  // Lettered into the title picture below the banner.
  Text clickToStart;
  // The lamp switch's caption names what a click will do.
  Text lampOn;
  Text lampOff;
  Text elevationScrew;
  // What the reading captions say until a vernier window is read.
  Text upperReadingAtStart;
  Text lowerReadingAtStart;

  // Message titles and prompts, and the message box's one button.
  Text warning;
  Text hint;
  Text prismAlreadyOn;
  Text gratingAlreadyOn;
  Text putAnElementOn;
  Text levelFirst;
  Text checkThePrism;
  Text ok;
  // Heading of the report of an unexpected error, before the program ends.
  Text errorTitle;

  // The keys, as F1 lists them; and what the mouse's buttons do, which nothing else on the
  // screen tells.
  Text keysTitle;
  Text keys;

  // The parts the keyboard reaches, as a screen reader names them.
  Text lampSwitchName;
  Text slitKnobName;
  Text prismInTrayName;
  Text gratingInTrayName;
  Text stageName;
  Text screwAName;
  Text screwBName;
  Text telescopeName;
  Text upperVernierName;
  Text lowerVernierName;
  Text saveReportName;
  Text printReportName;
  Text clearNotebookName;
  Text titleName;
  Text languageSwitchName;
  // What a screen reader says a part does, and its state.
  Text lampSwitchHint;
  Text saveReportHint;
  Text printReportHint;
  Text languageSwitchHint;
  Text lampIsOn;
  Text lampIsOff;
  Text slitKnobHint;
  Text trayHint;
  Text stageHint;
  Text nothingOnStage;
  Text levellingHint;
  Text telescopeHint;
  Text elevationHint;
  Text imagesLevel;
  Around slitWidth;          // a width in steps
  Around position;           // the telescope's position
  Around imagesApart;        // how far apart two heights stand, in clicks of a screw
  Around fromUpperCrossing;  // in clicks

  // What the field of view shows, as a screen reader says it, and how its sentences join:
  // a list of colours, its clauses, a state and the readings after it.
  Text fieldName;
  Text crossOnUpperCrossing;
  Text crossOffUpperCrossing;
  Text noLinesInField;
  Text listSeparator;
  Text clauseSeparator;
  Text stateSeparator;
  Text slitImageInField;
  Around lineOnHair;     // a colour
  Around linesInField;   // a list of colours

  // The vernier windows' names, as the notebook's formulas write them.
  Text upperVernier;
  Text lowerVernier;
  // And as the magnifier writes them down the lens's narrow side, a character a line.
  Text upperLens;
  Text lowerLens;

  // The lab notebook: its title, its buttons, the line it shows while empty, and the
  // headings of what is written in it.
  Text notebook;
  Text clearNotebook;
  Text saveReport;
  Text printReport;
  Text notebookEmpty;
  Text readingsInOrder;
  Text prism;
  Text firstFace;
  Text secondFace;
  Text grating;
  Text leftOfBeam;
  Text rightOfBeam;
  Text diffractionAngle;
  Text yellow;
  Text green;
  Text violet;
  // A quantity's subscript, a colour or a line: "λ绿", "λ(green)".
  Around subscript;
  // The worked results' words, between the figures.
  Text apexAngle;        // "，顶角 A = 180° − φ = "
  Text spacing;          // "光栅常数 d = λ"
  Text spacingPerMm;     // " µm，即 "
  Text linesPerMm;       // " 条/mm"
  Text accepted;         // " nm，公认 "
  Text deviation;        // " nm，偏差 "
  Text diffraction;      // "衍射角 θ"

  // Before the notebook is cleared, the student is asked; the answers are the clear
  // button's caption and this.
  Text clearQuestion;
  Text cancel;

  // The lab report: one page with the readings, the results worked out from them, and a
  // line for the student's name.
  Text reportTitle;
  Text reportMade;
  Text reportProgram;
  Text reportReadings;
  Text reportResults;
  Text reportWavelengths;
  Text reportNothing;
  Text configuration;
  Text telescopeAt;
  Text spectralLine;
  Text measured;
  Text acceptedValue;
  Text deviationHeading;
  Text signature;
  // The CSV of the readings: its columns.
  std::array<Text, 8> csvColumns;
  // The report's file, named for the day: "分光计实验记录-2026-12-13.pdf".
  Text reportFilePrefix;
  Text pdfFiles;
  Text csvFiles;
  Text saveTitle;
  Text saveFailed;
  Text printFailed;
  Text saveAsPdfHint;

  // Free measurement: the two-way switch between the ways of working, and the question
  // asked on switching with something on the stage or in the notebook, under the title of
  // the bench's other hints.
  Text standardMode;
  Text freeMode;
  Text switchModeQuestion;
  Text yes;
  Text no;
  // The bench number, as the bench and the notebook show it.
  Text benchNumber;
  // Free measurement's notebook.
  Text freeNotebookEmpty;
  Text nothingOnHair;
  Text whiteImage;
  std::array<Text, 2> faceNames;
  // A mercury line by its colour and wavelength, in an order: "绿 546.07 nm +1级".
  std::array<Text, 7> lineColours;
  Around order;
  Text apexFromFaces;
  Text spacingFromGreen;
};

enum class Language { Chinese, English };
inline constexpr Language kLanguages[] = {Language::Chinese, Language::English};

const Texts& texts(Language language);
// The table that shows now; the program's own language, Chinese, until another is chosen.
const Texts& current();
Language language();
void setLanguage(Language language);

// A language by its code, "zh" or "en"; nothing for any other.
std::optional<Language> languageCalled(std::string_view code);
// The language a locale's name asks for: Chinese for zh…, and for C, POSIX or no name at
// all, the program's own language; English for any other.
Language languageOfLocale(std::string_view name);
// The locale's language as the environment gives it, in the usual order: LC_ALL,
// LC_MESSAGES, LANG, then LANGUAGE's first entry. `variable` reads one, empty where unset.
template <class Read>
Language languageOfEnvironment(Read variable) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = variable(name);
    if (!value.empty()) return languageOfLocale(value);
  }
  const std::string priorities = variable("LANGUAGE");
  return languageOfLocale(std::string_view(priorities).substr(0, priorities.find(':')));
}

// A vernier reading as the windows' captions show it: "28°44′".
inline std::string angleText(int degrees, int minutes) {
  return std::to_string(degrees) + "°" + std::to_string(minutes) + "′";
}
// The figures on the magnified scales.
inline std::string scaleFigure(int figure) { return std::to_string(figure); }

// A worked-out angle, from minutes of arc: "12°46.5′", the tenth of a minute shown only
// where it is not nought.
inline std::string workedAngleText(double minutes) {
  const long tenths = std::lround(minutes * 10);
  std::string text = std::to_string(tenths / 600);
  text += "°";
  text += std::to_string(tenths % 600 / 10);
  if (tenths % 10 != 0) (text += ".") += std::to_string(tenths % 10);
  return text += "′";
}

// The digits of a number, rounded to a given count of decimals, with a full stop before the
// decimals whatever the C library's locale says. Infinite is ∞; not a number is —.
std::string fixedDigits(double magnitude, int decimals);

// A number to a given count of decimals; a negative one takes a true minus, and with
// `withSign` a positive one a plus.
inline std::string decimalText(double value, int decimals, bool withSign = false) {
  const std::string digits = fixedDigits(std::fabs(value), decimals);
  const bool nought = digits.find_first_not_of("0.") == std::string::npos;
  std::string text = value < 0 && !nought ? "−" : withSign ? "+" : "";
  return text += digits;
}

// The screen reader's states, with a count in them.
inline std::string slitWidthText(int width) { return current().slitWidth(std::to_string(width)); }
inline std::string positionText(int position) {
  return current().position(std::to_string(position));
}
inline std::string imagesApartText(int clicks) {
  return current().imagesApart(std::to_string(clicks));
}
inline std::string fromUpperCrossingText(int clicks) {
  return current().fromUpperCrossing(std::to_string(clicks));
}
inline std::string lineOnHairText(std::string_view colour) { return current().lineOnHair(colour); }
inline std::string linesInFieldText(std::string_view colours) {
  return current().linesInField(colours);
}

// The prism's apex angle by autocollimation, from phi, the telescope's turn between the
// faces' normals.
inline std::string apexText(double phi, double apex) {
  std::string text = "φ = ";
  text += workedAngleText(phi);
  text += current().apexAngle;
  return text += workedAngleText(apex);
}

// The grating's spacing from the green line, in micrometres and in lines a millimetre.
inline std::string spacingText(double nanometres) {
  const Texts& t = current();
  std::string text(t.spacing);
  text += t.subscript(t.green);
  text += " / sin θ = ";
  text += decimalText(nanometres / 1000, 3);
  text += t.spacingPerMm;
  text += decimalText(1e6 / nanometres, 1);
  return text += t.linesPerMm;
}

// A wavelength worked out from the spacing, beside the accepted one.
inline std::string wavelengthText(std::string_view colour, double measured, double accepted,
                                  double differencePercent) {
  const Texts& t = current();
  std::string text = "λ";
  text += t.subscript(colour);
  text += " = d sin θ = ";
  text += decimalText(measured, 1);
  text += t.accepted;
  text += decimalText(accepted, 1);
  text += t.deviation;
  text += decimalText(differencePercent, 2, true);
  return text += "%";
}

// Each diffraction angle with how it follows from the windows' turns.
inline std::string diffractionText(std::string_view line, double theta) {
  const Texts& t = current();
  std::string text(t.diffraction);
  text += t.subscript(line);
  text += " = (Δ";
  text += t.upperVernier;
  text += " + Δ";
  text += t.lowerVernier;
  text += ") / 4 = ";
  return text += workedAngleText(theta);
}

// A yellow line goes by its accepted wavelength, so that the two stand apart: "黄 577.0".
inline std::string yellowName(double accepted) {
  return (std::string(current().yellow) += " ") += decimalText(accepted, 1);
}

// The bench number, as the bench and the notebook show it.
inline std::string benchNumberText(std::string_view digits) {
  return std::string(current().benchNumber) += digits;
}

// A mercury line seen in free measurement: "绿 546.07 nm +1级".
inline std::string lineText(int line, double wavelength, int order) {
  const Texts& t = current();
  std::string text(t.lineColours[static_cast<std::size_t>(line)]);
  text += " ";
  text += decimalText(wavelength, 2);
  text += " nm";
  return text += t.order(decimalText(order, 0, order > 0));
}

}  // namespace scene::text
