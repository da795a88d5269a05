// The two languages: which one the locale asks for, and switching while the experiment
// runs, which tells every text again and leaves the experiment, the notebook and the
// boxes' meaning alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bench/describe.h"
#include "bench/focus.h"
#include "bench_fixture.h"
#include "scene/texts.h"
#include "scene/texts_zh.h"

namespace {

using scene::text::Language;
using testing_support::Bench;
namespace text = scene::text;

TEST(Languages, TheLocaleChoosesByTheFirstVariableSetChineseForZhCAndPosix) {
  struct Case {
    std::map<std::string, std::string> environment;
    Language language;
  };
  const Case cases[] = {
      {{}, Language::Chinese},
      {{{"LANG", ""}}, Language::Chinese},
      {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
      {{{"LANG", "zh_TW"}}, Language::Chinese},
      {{{"LANG", "zh"}}, Language::Chinese},
      {{{"LANG", "C"}}, Language::Chinese},
      {{{"LANG", "POSIX"}}, Language::Chinese},
      {{{"LANG", "C.UTF-8"}}, Language::Chinese},
      {{{"LANG", "de_DE.UTF-8"}}, Language::English},
      {{{"LANG", "en_GB.UTF-8"}}, Language::English},
      {{{"LANG", "Cy_GB"}}, Language::English},  // a name that only starts like C
      {{{"LANG", "zhx"}}, Language::English},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
      {{{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, Language::Chinese},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
      {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, Language::English},  // empty is unset
      {{{"LANGUAGE", "en_GB:zh"}}, Language::English},
      {{{"LANGUAGE", "zh_CN:en"}}, Language::Chinese},
      {{{"LANG", "C"}, {"LANGUAGE", "en_GB:zh"}}, Language::Chinese},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_CN"}}, Language::English},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(text::languageOfEnvironment([&](const char* name) {
                const auto it = c.environment.find(name);
                return it == c.environment.end() ? std::string() : it->second;
              }),
              c.language)
        << shown;
  }
  EXPECT_EQ(text::languageCalled("zh"), Language::Chinese);
  EXPECT_EQ(text::languageCalled("en"), Language::English);
  for (const char* code : {"", "EN", "de", "zh_CN", "english"})
    EXPECT_EQ(text::languageCalled(code), std::nullopt) << code;
}

// What the student reads on the bench, and what the experiment is.
struct Told {
  std::vector<std::string> captions;  // every caption, hidden ones too
  std::vector<std::string> names;     // the parts as a reader names them
};
Told told(const Bench& b) {
  Told t;
  for (const auto& c : b.window.controls())
    if (const auto* label = dynamic_cast<const forms::Label*>(c.get()))
      t.captions.push_back(label->Caption);
  for (const bench::ReadPart& part : bench::readParts(b.program, b.window))
    t.names.emplace_back(part.name);
  return t;
}

TEST(Languages, SwitchingRetellsEveryCaptionAndKeepsTheExperimentAndTheNotebook) {
  // By a click on the switch, and by Ctrl+L.
  for (const bool byChord : {false, true}) {
    SCOPED_TRACE(byChord ? "Ctrl+L" : "a click");
    Bench b;
    b.openBench();
    b.click(b.lab.lampSwitch);
    b.click(b.lab.prismInTray);
    b.turnTo(optics::kFirstFacePosition);
    ASSERT_TRUE(b.levelImages());
    b.click(b.lab.upperVernier);  // the first face's readings in the notebook
    b.hover(b.lab.screwA(0));     // the screws' letters show
    ASSERT_FALSE(b.lab.notebook.empty());
    const Told chinese = told(b);
    const auto heights = b.lab.imageHeights;
    const auto records = b.lab.notebook.records();
    const auto page = b.window.draw().items;

    if (byChord)
      ASSERT_TRUE(b.window.keyDown('L', 2));
    else
      b.click(b.lab.languageSwitch);
    ASSERT_EQ(text::language(), Language::English);
    const text::Texts& en = text::texts(Language::English);
    EXPECT_EQ(b.lab.instructions.Caption, en.instructions);
    EXPECT_EQ(b.lab.lampCaption.Caption, en.lampOff);
    EXPECT_EQ(b.lab.elevationCaption(0).Caption, en.elevationScrew);
    EXPECT_EQ(b.lab.elevationCaption(1).Caption, en.elevationScrew);
    EXPECT_EQ(b.lab.lowerReading.Caption, en.lowerReadingAtStart);
    const Told english = told(b);
    // Every caption that words something changed; only the screws' letters, the readings
    // and the hotspots' empty captions stay.
    ASSERT_EQ(english.captions.size(), chinese.captions.size());
    for (std::size_t i = 0; i < english.captions.size(); ++i) {
      const std::string& was = chinese.captions[i];
      if (english.captions[i] != was) continue;
      EXPECT_TRUE(was.size() <= 1 || was.find("°") != std::string::npos) << was;
    }
    for (std::size_t i = 0; i < english.names.size(); ++i)
      EXPECT_NE(english.names[i], chinese.names[i]);
    EXPECT_TRUE(b.lab.prismOn());
    EXPECT_TRUE(b.lab.lampLit());
    EXPECT_EQ(b.lab.telescopePosition, optics::kFirstFacePosition);
    EXPECT_EQ(b.lab.imageHeights.first, heights.first);
    EXPECT_EQ(b.lab.imageHeights.second, heights.second);
    EXPECT_EQ(b.lab.notebook.records(), records);
    EXPECT_NE(b.window.draw().items, page) << "the bench looks the same";

    // The next box comes in English.
    b.click(b.lab.prismInTray);
    ASSERT_FALSE(b.runtime.messages.empty());
    EXPECT_EQ(b.runtime.messages.back().prompt, en.prismAlreadyOn);

    // And back: every caption as it was.
    b.click(b.lab.languageSwitch);
    EXPECT_EQ(told(b).captions, chinese.captions);
    EXPECT_EQ(told(b).names, chinese.names);
  }
}

// The title speaks the language chosen before it, and switches too, by its own switch or
// by Ctrl+L; the bench behind it follows.
TEST(Languages, TheTitleSwitchesTooAndTheBenchFollows) {
  text::setLanguage(Language::English);
  Bench b;
  EXPECT_EQ(b.lab.instructions.Caption, text::texts(Language::English).instructions);
  EXPECT_EQ(b.lab.lampCaption.Caption, text::texts(Language::English).lampOn);
  ASSERT_TRUE(b.program.titleWindow.keyDown('L', 2));
  EXPECT_EQ(text::language(), Language::Chinese);
  EXPECT_EQ(b.lab.instructions.Caption, text::kChinese.instructions);
  EXPECT_TRUE(b.program.titleWindow.visible()) << "a switch is no start";
  bench::pressPart(b.program, b.program.titleWindow, 1);
  EXPECT_EQ(text::language(), Language::English);
  EXPECT_TRUE(b.program.titleWindow.visible());
}

}  // namespace
