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

using testing_support::Part;

// Every hint caption, named as the tests name it.
struct Hint {
  // The name is what shownHints reports and what the expected lists hold, so it must be spelled
  // exactly as in kAllHints for without() to remove it.
  const char* name;
  Part part;
};
// The order of this table fixes the order of shownHints' result, so every expected list in the
// tests must name its captions in this same order.
const Hint kHints[] = {
    {"lampCaption", PART(lampCaption)},
    {"letterA", PART(letterA)},
    {"letterB", PART(letterB)},
    {"letterC", PART(letterC)},
    {"elevationCaption(0)", PART(elevationCaption(0))},
    {"elevationCaption(1)", PART(elevationCaption(1))},
    {"upperReading", PART(upperReading)},
    {"lowerReading", PART(lowerReading)},
};
// Holds the same names in the same order as kHints, so without() on it yields a list that
// EXPECT_EQ can compare directly with shownHints.
const std::vector<std::string> kAllHints = {
    "lampCaption",         "letterA",      "letterB",     "letterC", "elevationCaption(0)",
    "elevationCaption(1)", "upperReading", "lowerReading"};

// Walks kHints in table order and keeps the name of each caption whose control is visible; a bench
// with none showing gives an empty vector.
std::vector<std::string> shownHints(Bench& b) {
  std::vector<std::string> shown;
  for (const Hint& h : kHints)
    if (b[h.part].Visible) shown.push_back(h.name);
  return shown;
}

// No part stands for the bench's bare surface.
constexpr Part kBareBench = nullptr;
// The kBareBench sentinel goes to hoverBackground instead of being looked up on the bench.
void hover(Bench& b, Part where) {
  if (where == kBareBench)
    b.hoverBackground();
  else
    b.hover(b[where]);
}

// Takes all by value so kAllHints is left untouched, and removes each entry that appears in gone
// while keeping the rest in order. For example, gone {"letterA", "letterB"} leaves six names, with
// lampCaption first and letterC second.
std::vector<std::string> without(std::vector<std::string> all,
                                 const std::vector<std::string>& gone) {
  std::erase_if(all, [&](const std::string& h) { return std::ranges::count(gone, h) > 0; });
  return all;
}

TEST(Hints, WhatAWalkOverTheBenchLeavesShown) {
  struct Row {
    const char* situation;
    // When true, every caption is made visible before the walk, so the row checks which captions
    // the walk hides. When false, the walk starts from a fresh bench's visibility.
    bool allShownBefore;
    std::vector<Part> walk;
    std::vector<std::string> shown;
  };
  // Only the state after the last step is compared. For example, screw a, the stage plate and then
  // screw b leaves letterA and letterB showing, while going on to screw c leaves only letterC.
  const Row rows[] = {
      {"screw a across the stage picture to screw b",
       false,
       {PART(screwA(1)), PART(stagePlate), PART(screwB(1))},
       {"letterA", "letterB"}},
      {"screw a, screw b, on to screw c",
       false,
       {PART(screwA(1)), PART(stagePlate), PART(screwB(1)), PART(stagePlate), PART(screwC(1))},
       {"letterC"}},
      {"screws a, b, c on the table view",
       false,
       {PART(screwA(0)), PART(screwB(0)), PART(screwC(0))},
       {"letterC"}},
      {"switch, then the lamp and table picture", false, {PART(lampSwitch), PART(lampTable)}, {}},
      {"switch, then its own caption", false, {PART(lampSwitch), PART(lampCaption)}, {"lampCaption"}},
      {"bare bench", true, {kBareBench}, {"lampCaption"}},
      {"telescope picture", true, {PART(telescopeView(10))}, {"lampCaption"}},
      {"lamp and table picture", true, {PART(lampTable)}, {}},
      {"telescope hotspot",
       true,
       {PART(telescopeHandle(10))},
       without(kAllHints, {"elevationCaption(0)", "elevationCaption(1)"})},
      {"screw c", true, {PART(screwC(0))}, without(kAllHints, {"letterA", "letterB"})},
      {"stage centre",
       true,
       {PART(stage)},
       without(kAllHints, {"letterA", "letterB", "letterC"})},
      {"places with no hint of their own",
       true,
       {PART(stagePlate), PART(tray), PART(prismInTray), PART(gratingInTray), PART(instructions),
        PART(lampCaption), PART(upperReading)},
       kAllHints},
  };
  // Each row gets its own Bench, so visibility from one walk cannot leak into the next.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Bench b;
    if (r.allShownBefore)
      for (const Hint& h : kHints) b[h.part].Visible = true;
    // Hovers each place in walk order, with no extra moves in between.
    for (Part where : r.walk) hover(b, where);
    // The whole vector is compared, so an extra visible caption fails the row just as a missing
    // one does.
    EXPECT_EQ(shownHints(b), r.shown);
  }
}

// One click lights the lamp; the hovered caption then reads lampOff, the action the next click
// would take.
TEST(Hints, TheLampCaptionNamesWhatTheSwitchWillDo) {
  Bench b;
  b.click(b.lab.lampSwitch);
  b.hover(b.lab.lampSwitch);
  EXPECT_TRUE(b.lab.lampCaption.Visible);
  EXPECT_EQ(b.lab.lampCaption.Caption, scene::text::current().lampOff);
}

TEST(Hints, TheElevationScrewCaptionGoesByTheTelescopePosition) {
  struct Row {
    int position;
    int hotspot;  // elevation screw 1 lies by the lower positions, 2 by the upper ones
    std::vector<std::string> shown;
  };
  // Positions 2 and 3 show caption 0, and positions 17 and 18 show caption 1. Positions 4 and 16
  // show none, which marks where each range ends.
  const Row rows[] = {
      {2, 2, {"elevationCaption(0)"}},
      {3, 2, {"elevationCaption(0)"}},
      {17, 1, {"elevationCaption(1)"}},
      {18, 1, {"elevationCaption(1)"}},
      {2, 1, {"elevationCaption(0)"}},  // by the position, not by the hotspot
      {4, 2, {}},
      {16, 1, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "position " << r.position << ", elevation screw " << r.hotspot);
    Bench b;
    b.placeTelescope(r.position);
    // The screw is made visible by hand so the hover reaches it whatever the bench would otherwise
    // show.
    b.lab.elevationScrew(r.hotspot).Visible = true;
    b.hover(b.lab.elevationScrew(r.hotspot));
    EXPECT_EQ(shownHints(b), r.shown);
  }
}

TEST(Hints, TheTelescopeTakesTheElevationScrewCaptionAway) {
  // Runs once for the telescope view and once for its handle, both at position 2.
  for (Part telescope : {Part{PART(telescopeView(2))}, Part{PART(telescopeHandle(2))}}) {
    Bench b;
    b.placeTelescope(2);
    b.lab.elevationScrew(2).Visible = true;
    b.hover(b.lab.elevationScrew(2));
    // Makes sure the caption is really showing first; otherwise the empty check below would pass
    // without testing anything.
    ASSERT_TRUE(b.lab.elevationCaption(0).Visible);
    hover(b, telescope);
    EXPECT_TRUE(shownHints(b).empty());
  }
}

// Everything a handler could touch, except the hints' visibility.
std::vector<std::string> stateBesidesHints(Bench& b) {
  // One string per control, in the window's control order, so two snapshots compare entry by
  // entry.
  std::vector<std::string> state;
  for (const auto& c : b.window.controls()) {
    std::ostringstream s;
    s << c->displayName();
    bool hint = false;
    // A control counts as a hint when its address matches any part in kHints.
    for (const Hint& h : kHints) hint = hint || c.get() == &b[h.part];
    // Hint visibility is left out because hovering is expected to change it.
    if (!hint) s << (c->Visible ? " shown" : " hidden");
    if (auto* label = dynamic_cast<const forms::Label*>(c.get())) s << ' ' << label->Caption;
    if (auto* line = dynamic_cast<const forms::Line*>(c.get()))
      s << ' ' << line->X1 << ',' << line->Y1 << ',' << line->X2 << ',' << line->Y2 << " w"
        << line->BorderWidth;
    state.push_back(s.str());
  }
  // Adds the bench's position and face measurements, which a handler could also change.
  const bench::LabBench& f = b.lab;
  std::ostringstream vars;
  vars << f.telescopePosition << ' ' << f.firstFaceX << ' ' << f.imageHeights.first << ' '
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
  b.click(b.lab.lampSwitch);
  b.click(b.lab.prismInTray);
  // An open vernier window would set a reading on hover and so change the state, so the test must
  // start with it closed.
  ASSERT_FALSE(b.lab.upperVernier.Visible);
  // Snapshot taken after setup, so only changes made by the mouse sweep can fail the comparison.
  const auto before = stateBesidesHints(b);

  // Sweep the whole background picture, 1024 x 768 pixels, every 10 pixels.
  for (forms::Twips y = 0; y < 768 * 15; y += 150)
    for (forms::Twips x = 0; x < 1024 * 15; x += 150) b.window.mouseMove(x, y);

  EXPECT_EQ(stateBesidesHints(b), before);
  // A hover must raise no message box and record no failure either.
  EXPECT_TRUE(b.runtime.messages.empty());
  EXPECT_TRUE(b.runtime.failures.empty());
}

}  // namespace
