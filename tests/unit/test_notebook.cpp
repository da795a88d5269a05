// The lab notebook: a left click on a vernier window writes down both windows' readings,
// and the notebook works out the apex angle and the grating's figures from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/report.h"
#include "bench_fixture.h"
#include "optics/notebook.h"
#include "scene/texts.h"

namespace {

using optics::Element;
using optics::MercuryLine;
using testing_support::Bench;

// Every text the notebook's page shows now.
std::vector<std::string> pageTexts(const Bench& b) {
  std::vector<forms::Item> items;
  b.lab.notebookPage.draw(items);
  std::vector<std::string> texts;
  for (const forms::Item& item : items)
    if (const auto* t = std::get_if<forms::TextItem>(&item)) texts.push_back(t->text);
  return texts;
}

bool shows(const Bench& b, const std::string& text) {
  const auto texts = pageTexts(b);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What the page says of the whole experiment, word for word, in each language.
struct Written {
  const char* apex;
  const char* spacing;
  const char* yellow577;  // the wavelength worked out
  const char* yellow579;
  const char* named577;  // the row's name
  const char* named579;
  const char* yellow;  // the colour alone, which no row is named
  const char* clearQuestion;
  const char* empty;
};
const Written& written(scene::text::Language language) {
  static const Written kChinese{
      "φ = 119°58′，顶角 A = 180° − φ = 60°2′",
      "光栅常数 d = λ绿 / sin θ = 2.470 µm，即 404.9 条/mm",
      "λ黄 577.0 = d sin θ = 575.1 nm，公认 577.0 nm，偏差 −0.32%",
      "λ黄 579.1 = d sin θ = 579.3 nm，公认 579.1 nm，偏差 +0.04%",
      "黄 577.0",
      "黄 579.1",
      "黄",
      "清空实验记录中的全部读数吗？清空后无法恢复。",
      "单击读数窗口，记下两个窗口的读数"};
  static const Written kEnglish{
      "φ = 119°58′, apex angle A = 180° − φ = 60°2′",
      "d = λ(green) / sin θ = 2.470 µm, i.e. 404.9 lines/mm",
      "λ(yellow 577.0) = d sin θ = 575.1 nm vs 577.0 nm, −0.32%",
      "λ(yellow 579.1) = d sin θ = 579.3 nm vs 579.1 nm, +0.04%",
      "yellow 577.0",
      "yellow 579.1",
      "yellow",
      "Clear every reading from the lab notebook? This cannot be undone.",
      "Click a vernier window to note both windows' readings"};
  return language == scene::text::Language::English ? kEnglish : kChinese;
}

IN_EACH_LANGUAGE(NotebookInWords);

TEST_P(NotebookInWords, TheWholeExperimentWorksOutTheApexAngleAndTheGrating) {
  const Written& page = written(GetParam());
  Bench b;
  b.openBench();
  ASSERT_TRUE(b.recordTheWholeExperiment());
  ASSERT_TRUE(b.runtime.messages.empty());
  const optics::Notebook& n = b.lab.notebook;

  // The prism. From the first face to the second the upper window turns from 324°13′ to
  // 84°8′, through 360°: 35°47′ + 84°8′ = 119°55′; the lower from 144°21′ to 264°22′,
  // 120°1′. Their mean, phi = (7195′ + 7201′) / 2 = 7198′ = 119°58′, and the apex angle
  // A = 180° − 119°58′ = 60°2′.
  const auto apex = n.apexAngle();
  ASSERT_TRUE(apex);
  EXPECT_EQ(apex->phi, 7198);
  EXPECT_EQ(apex->apex, 3602);
  EXPECT_TRUE(shows(b, page.apex));

  // The grating. Between the same line on either side the telescope turns through twice
  // the diffraction angle, so theta is half the windows' mean turn, a quarter of their sum
  // (a quarter of the mean would halve every angle and double the spacing, to 4.909 µm).
  //   green, 8 and 12:   54°21′ − 28°44′ = 25°37′, 234°15′ − 208°46′ = 25°29′;
  //                      (1537′ + 1529′) / 4 = 766.5′ = 12°46.5′
  //   yellow, 7 and 13:  55°2′ − 27°58′ = 27°4′, 234°50′ − 208°2′ = 26°48′;
  //                      (1624′ + 1608′) / 4 = 808′ = 13°28′
  //   yellow, 6 and 14:  55°8′ − 28°5′ = 27°3′, 235°8′ − 207°55′ = 27°13′;
  //                      (1623′ + 1633′) / 4 = 814′ = 13°34′
  struct Step {
    int step;
    MercuryLine line;
    double theta;
    const char* shown;
  };
  const Step steps[] = {
      {2, MercuryLine::Green546, 766.5, "12°46.5′"},
      {3, MercuryLine::Yellow577, 808, "13°28′"},
      {4, MercuryLine::Yellow579, 814, "13°34′"},
  };
  for (const Step& s : steps) {
    const auto d = n.diffraction(s.step);
    ASSERT_TRUE(d) << "step " << s.step;
    EXPECT_EQ(d->line, s.line) << "step " << s.step;
    EXPECT_EQ(d->theta, s.theta) << "step " << s.step;
    EXPECT_TRUE(shows(b, s.shown)) << s.shown;
  }

  // The spacing from green: sin 12°46.5′ = 0.221123, d = 546.1 nm / 0.221123 = 2469.67 nm,
  // 2.470 µm, and 10^6 / 2469.67 = 404.9 lines a millimetre.
  ASSERT_TRUE(n.spacing());
  EXPECT_NEAR(*n.spacing(), 2469.67, 0.01);
  EXPECT_TRUE(shows(b, page.spacing));

  // The yellow lines: lambda = d sin theta.
  //   2469.67 × sin 13°28′ = 2469.67 × 0.232880 = 575.13 nm; (575.13 − 577.0) / 577.0 = −0.32%
  //   2469.67 × sin 13°34′ = 2469.67 × 0.234577 = 579.33 nm; (579.33 − 579.1) / 579.1 = +0.04%
  struct Yellow {
    int step;
    double measured, accepted, percent;
    const char* shown;
  };
  const Yellow yellows[] = {
      {3, 575.13, 577.0, -0.323, page.yellow577},
      {4, 579.33, 579.1, 0.039, page.yellow579},
  };
  for (const Yellow& y : yellows) {
    const auto w = n.wavelength(y.step);
    ASSERT_TRUE(w) << "step " << y.step;
    EXPECT_NEAR(w->measured, y.measured, 0.01);
    EXPECT_EQ(w->accepted, y.accepted);
    EXPECT_NEAR(w->differencePercent, y.percent, 0.001);
    EXPECT_TRUE(shows(b, y.shown)) << y.shown;
  }
  EXPECT_FALSE(n.wavelength(2)) << "the green line gives the spacing, not a wavelength";
  // The two yellow rows go by their accepted wavelengths.
  EXPECT_TRUE(shows(b, page.named577));
  EXPECT_TRUE(shows(b, page.named579));
  EXPECT_FALSE(shows(b, page.yellow));

  // The clear button asks first; a no leaves everything written.
  b.runtime.answer = false;
  b.click(b.lab.clearButton);
  ASSERT_EQ(b.runtime.messages.size(), 1u);
  EXPECT_EQ(b.runtime.messages[0].prompt, page.clearQuestion);
  EXPECT_TRUE(n.apexAngle());
  // A yes rubs it all out, and the page asks for readings again.
  b.runtime.answer = true;
  b.click(b.lab.clearButton);
  EXPECT_EQ(b.runtime.messages.size(), 2u);
  EXPECT_TRUE(n.empty());
  EXPECT_FALSE(n.apexAngle());
  EXPECT_FALSE(n.spacing());
  EXPECT_TRUE(shows(b, page.empty));
}

TEST(Notebook, WorksOutAFigureOnlyOnceItsReadingsAreThere) {
  const optics::Record firstFace{2, Element::Prism, {{324, 13}, {144, 21}}, {}};
  const optics::Record secondFace{18, Element::Prism, {{84, 8}, {264, 22}}, {}};
  const optics::Record green8{8, Element::Grating, {{54, 21}, {234, 15}}, MercuryLine::Green546};
  const optics::Record green12{12, Element::Grating, {{28, 44}, {208, 46}}, MercuryLine::Green546};
  const optics::Record yellow13{13, Element::Grating, {{27, 58}, {208, 2}}, MercuryLine::Yellow577};
  const optics::Record yellow7{7, Element::Grating, {{55, 2}, {234, 50}}, MercuryLine::Yellow577};
  // The same place, another line on the hair: no diffraction angle from the pair.
  const optics::Record green7{7, Element::Grating, {{55, 2}, {234, 50}}, MercuryLine::Green546};
  struct Case {
    const char* situation;
    std::vector<optics::Record> records;
    bool apex, steps3, spacing, wavelength3;
  };
  const Case cases[] = {
      {"nothing written", {}, false, false, false, false},
      {"the first face alone", {firstFace}, false, false, false, false},
      {"both faces", {firstFace, secondFace}, true, false, false, false},
      {"one side of the yellow line", {yellow13}, false, false, false, false},
      {"the yellow pair without the green", {yellow13, yellow7}, false, true, false, false},
      {"the green on one side only", {yellow13, yellow7, green12}, false, true, false, false},
      {"everything for the yellow line",
       {yellow13, yellow7, green12, green8},
       false,
       true,
       true,
       true},
      {"two lines at one step", {yellow13, green7, green12, green8}, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    optics::Notebook n;
    for (const optics::Record& r : c.records) n.record(r);
    EXPECT_EQ(bool(n.apexAngle()), c.apex);
    EXPECT_EQ(bool(n.diffraction(3)), c.steps3);
    EXPECT_EQ(bool(n.spacing()), c.spacing);
    EXPECT_EQ(bool(n.wavelength(3)), c.wavelength3);
  }
}

TEST(Notebook, WritingAConfigurationAgainReplacesItsReadings) {
  optics::Notebook n;
  n.record({2, Element::Prism, {{324, 13}, {144, 21}}, {}});
  n.record({18, Element::Prism, {{84, 8}, {264, 22}}, {}});
  // Written again with the first face a degree further on in both windows: each window
  // turns a degree less, phi = 118°58′ and the apex angle 61°2′.
  n.record({2, Element::Prism, {{325, 13}, {145, 21}}, {}});
  ASSERT_TRUE(n.find(2, Element::Prism));
  EXPECT_EQ(n.find(2, Element::Prism)->readings.upper, (optics::Angle{325, 13}));
  ASSERT_TRUE(n.apexAngle());
  EXPECT_EQ(n.apexAngle()->apex, 61 * 60 + 2);
  EXPECT_FALSE(n.find(2, Element::Grating)) << "the grating at 2 is another configuration";
}

// Lamp lit, grating on and the telescope turned to a position through real presses.
void gratingAt(Bench& b, int position) {
  b.click(b.lab.lampSwitch);
  b.click(b.lab.gratingInTray);
  b.turnTo(position);
}

TEST(Notebook, AClickWritesDownOnlyWhereTheWindowsRead) {
  {
    Bench b;
    gratingAt(b, 12);
    b.press(b.lab.upperVernier, forms::kRightButton);
    EXPECT_TRUE(b.lab.notebook.empty()) << "a right press is no click";
    // With the lamp off the open windows still read; the green line stays on the hair.
    b.click(b.lab.lampSwitch);
    b.click(b.lab.upperVernier);
    b.click(b.lab.lowerVernier);
    const optics::Record* r = b.lab.notebook.find(12, Element::Grating);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->readings.upper, (optics::Angle{28, 44}));
    EXPECT_EQ(r->readings.lower, (optics::Angle{208, 46}));
    EXPECT_EQ(r->line, MercuryLine::Green546);
    EXPECT_TRUE(shows(b, "28°44′"));
    EXPECT_TRUE(shows(b, "208°46′"));
  }
  {
    // Only the bench's rules open a window; open them where no reading is taken.
    Bench b;
    gratingAt(b, 9);
    b.lab.upperVernier.Visible = b.lab.lowerVernier.Visible = true;
    b.click(b.lab.upperVernier);
    b.click(b.lab.lowerVernier);
    EXPECT_TRUE(b.lab.notebook.empty());
  }
}

}  // namespace

namespace {

// Sets the C library's locale for the scope, as the desktop's toolkit does from the
// environment at start, and puts the old one back.
class ProcessLocale {
 public:
  explicit ProcessLocale(const char* name)
      : old_(std::setlocale(LC_ALL, nullptr)), set_(std::setlocale(LC_ALL, name) != nullptr) {}
  ~ProcessLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool set() const { return set_; }

 private:
  std::string old_;
  bool set_;
};

TEST(Notebook, FiguresKeepTheirFullStopUnderALocaleWithADecimalComma) {
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(name);
    Bench b;
    b.openBench();
    ASSERT_TRUE(b.recordTheWholeExperiment());
    const ProcessLocale locale(name);
    if (!locale.set()) GTEST_SKIP() << name << " is not installed (scripts/setup.sh test installs it)";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5") << "the locale does not change the C library's numbers";

    EXPECT_TRUE(shows(b, "光栅常数 d = λ绿 / sin θ = 2.470 µm，即 404.9 条/mm"));
    EXPECT_TRUE(shows(b, "λ黄 577.0 = d sin θ = 575.1 nm，公认 577.0 nm，偏差 −0.32%"));
    // And so does the report on paper.
    const bench::Report report = bench::makeReport(b.lab.notebook, {2026, 12, 13, 9, 30});
    EXPECT_EQ(report.wavelengths.rows.at(0),
              (std::vector<std::string>{"黄 577.0", "575.1 nm", "577.0 nm", "−0.32%"}));
  }
}

TEST(Notebook, DecimalsRoundAndSpellEveryMagnitude) {
  struct Case {
    double value;
    int decimals;
    bool withSign;
    const char* text;
  };
  const Case cases[] = {
      {2.46967, 3, false, "2.470"},   {0.0391, 2, true, "+0.04"},     {-0.3234, 2, true, "−0.32"},
      {-0.001, 2, true, "+0.00"},     {404.94, 1, false, "404.9"},    {0.04, 3, false, "0.040"},
      {12.5, 0, false, "13"},         {1e20, 1, false, "100000000000000000000.0"},
      {INFINITY, 1, false, "∞"},      {NAN, 3, false, "—"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scene::text::decimalText(c.value, c.decimals, c.withSign), c.text) << c.value;
}

}  // namespace
