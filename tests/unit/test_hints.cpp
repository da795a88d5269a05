// The captions that name screws and switches while the pointer rests on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_fixture.h"
#include "scene/texts.h"

namespace {

using testing_support::Bench;

struct Ref {
  const char* name;
  int index = forms::kNoIndex;
};

// Every hint caption, in the order the test names them.
const Ref kHints[] = {{"Label2"},    {"Label3"},    {"Label4"},  {"Label5"},
                      {"Label7", 0}, {"Label7", 1}, {"Label16"}, {"Label17"}};
const std::vector<std::string> kAllHints = {"Label2",    "Label3",    "Label4",  "Label5",
                                            "Label7(0)", "Label7(1)", "Label16", "Label17"};

std::vector<std::string> shownHints(const Bench& b) {
  std::vector<std::string> shown;
  for (const Ref& h : kHints)
    if (b.visible(h.name, h.index)) shown.push_back(b.control(h.name, h.index).displayName());
  return shown;
}

// "Form" stands for the bench's bare surface.
void hover(Bench& b, const Ref& where) {
  if (std::string_view(where.name) == "Form")
    b.hoverBackground();
  else
    b.hover(where.name, where.index);
}

std::vector<std::string> without(std::vector<std::string> all,
                                 const std::vector<std::string>& gone) {
  std::erase_if(all, [&](const std::string& h) { return std::ranges::count(gone, h) > 0; });
  return all;
}

TEST(Hints, WhatAWalkOverTheBenchLeavesShown) {
  struct Row {
    const char* situation;
    bool allShownBefore;
    std::vector<Ref> walk;
    std::vector<std::string> shown;
  };
  const Row rows[] = {
      {"screw a across the stage picture to screw b",
       false,
       {{"Label13", 1}, {"Image2"}, {"Label14", 1}},
       {"Label3", "Label4"}},
      {"screw a, screw b, on to screw c",
       false,
       {{"Label13", 1}, {"Image2"}, {"Label14", 1}, {"Image2"}, {"Label15", 1}},
       {"Label5"}},
      {"screws a, b, c on the table view",
       false,
       {{"Label13", 0}, {"Label14", 0}, {"Label15", 0}},
       {"Label5"}},
      {"switch, then the lamp and table picture", false, {{"Label12"}, {"Image3"}}, {}},
      {"switch, then its own caption", false, {{"Label12"}, {"Label2"}}, {"Label2"}},
      {"bare bench", true, {{"Form"}}, {"Label2"}},
      {"telescope picture", true, {{"wang", 10}}, {"Label2"}},
      {"lamp and table picture", true, {{"Image3"}}, {}},
      {"telescope hotspot", true, {{"tui", 10}}, without(kAllHints, {"Label7(0)", "Label7(1)"})},
      {"screw c", true, {{"Label15", 0}}, without(kAllHints, {"Label3", "Label4"})},
      {"stage centre", true, {{"xianshi"}}, without(kAllHints, {"Label3", "Label4", "Label5"})},
      {"places with no hint of their own",
       true,
       {{"Image2"}, {"Image1"}, {"Label6"}, {"Label8"}, {"Label1"}, {"Label2"}, {"Label16"}},
       kAllHints},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Bench b;
    if (r.allShownBefore)
      for (const Ref& h : kHints) b.control(h.name, h.index).Visible = true;
    for (const Ref& where : r.walk) hover(b, where);
    EXPECT_EQ(shownHints(b), r.shown);
  }
}

TEST(Hints, TheLampCaptionNamesWhatTheSwitchWillDo) {
  Bench b;
  b.click("Label12");
  b.hover("Label12");
  EXPECT_TRUE(b.visible("Label2"));
  EXPECT_EQ(b.lab.lampCaption.Caption, scene::text::kLampOff);
}

TEST(Hints, TheElevationScrewCaptionGoesByTheTelescopePosition) {
  struct Row {
    int position;
    int hotspot;  // tiao(1) lies by the lower positions, tiao(2) by the upper ones
    std::vector<std::string> shown;
  };
  const Row rows[] = {
      {2, 2, {"Label7(0)"}},
      {3, 2, {"Label7(0)"}},
      {17, 1, {"Label7(1)"}},
      {18, 1, {"Label7(1)"}},
      {2, 1, {"Label7(0)"}},  // by the position, not by the hotspot
      {4, 2, {}},
      {16, 1, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "position " << r.position << ", tiao " << r.hotspot);
    Bench b;
    b.placeTelescope(r.position);
    b.lab.elevationScrew(r.hotspot).Visible = true;
    b.hover("tiao", r.hotspot);
    EXPECT_EQ(shownHints(b), r.shown);
  }
}

TEST(Hints, TheTelescopeTakesTheElevationScrewCaptionAway) {
  for (Ref telescope : {Ref{"wang", 2}, Ref{"tui", 2}}) {
    SCOPED_TRACE(telescope.name);
    Bench b;
    b.placeTelescope(2);
    b.lab.elevationScrew(2).Visible = true;
    b.hover("tiao", 2);
    ASSERT_TRUE(b.visible("Label7", 0));
    hover(b, telescope);
    EXPECT_TRUE(shownHints(b).empty());
  }
}

// Everything a handler could touch, except the hints' visibility.
std::vector<std::string> stateBesidesHints(const Bench& b) {
  std::vector<std::string> state;
  for (const auto& c : b.window.controls()) {
    std::ostringstream s;
    s << c->displayName();
    bool hint = false;
    for (const Ref& h : kHints) hint = hint || c.get() == &b.control(h.name, h.index);
    if (!hint) s << (c->Visible ? " shown" : " hidden");
    if (auto* label = dynamic_cast<const forms::Label*>(c.get())) s << ' ' << label->Caption;
    if (auto* line = dynamic_cast<const forms::Line*>(c.get()))
      s << ' ' << line->X1 << ',' << line->Y1 << ',' << line->X2 << ',' << line->Y2 << " w"
        << line->BorderWidth;
    state.push_back(s.str());
  }
  const bench::LabBench& f = b.lab;
  std::ostringstream vars;
  vars << f.telescopePosition << ' ' << f.spectrumAnchor << ' ' << f.spectrumTop << ' ' << f.firstFaceX << ' ' << f.imageHeights.first << ' '
       << f.secondFaceX << ' ' << f.imageHeights.second;
  state.push_back(vars.str());
  return state;
}

TEST(Hints, MovingTheMouseChangesNothingButTheHints) {
  Bench b;
  // Lamp lit, prism on at 2 and the elevation screw reachable; the faces are not level,
  // so the vernier windows, whose hover sets a reading, stay closed.
  b.placeTelescope(2);
  b.lab.elevationScrew(2).Visible = true;
  b.click("Label12");
  b.click("Label6");
  ASSERT_FALSE(b.visible("label20"));
  const auto before = stateBesidesHints(b);

  // Sweep the whole background picture, 1024 x 768 pixels, every 10 pixels.
  for (forms::Twips y = 0; y < 768 * 15; y += 150)
    for (forms::Twips x = 0; x < 1024 * 15; x += 150) b.window.mouseMove(x, y);

  EXPECT_EQ(stateBesidesHints(b), before);
  EXPECT_TRUE(b.runtime.messages.empty());
  EXPECT_TRUE(b.runtime.failures.empty());
}

}  // namespace
