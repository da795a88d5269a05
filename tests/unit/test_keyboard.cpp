// The bench by keyboard: Tab walks the focus order, skipping what is hidden; each key is
// the mouse's events at the focused part, so a key run ends where a mouse run does; the
// focus ring shows only after a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/focus.h"
#include "bench_fixture.h"
#include "optics/spectrum.h"
#include "optics/telescope.h"
#include "scene/texts.h"

namespace {

using forms::Key;
using testing_support::Bench;
namespace text = scene::text;

// The keyboard's overlay is the last the bench adds, after the notebook, the magnifier and
// free measurement's view (which draws the switch on the standard bench too).
constexpr int kRingOwner = forms::overlayOwner(3);

std::string focusedName(const Bench& b) {
  const auto stop = b.lab.keyboard.focusedStop();
  return stop ? std::string(bench::focusOrder()[*stop].name()) : "";
}

// The names Tab (or Shift+Tab) brings, once round.
std::vector<std::string> tabRound(Bench& b, Key key) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < bench::focusOrder().size(); ++i) {
    b.key(key);
    const std::string name = focusedName(b);
    if (!names.empty() && name == names.front()) break;
    names.push_back(name);
  }
  return names;
}

// What the window shows, the focus ring left out.
std::vector<forms::DrawItem> withoutRing(const forms::Window& w) {
  auto items = w.draw().items;
  std::erase_if(items, [](const forms::DrawItem& d) { return d.owner == kRingOwner; });
  return items;
}

std::vector<forms::LineItem> ring(const forms::Window& w) {
  std::vector<forms::LineItem> lines;
  for (const forms::DrawItem& d : w.draw().items)
    if (d.owner == kRingOwner) lines.push_back(std::get<forms::LineItem>(d.item));
  return lines;
}

// The parts that show now, by name.
std::vector<std::string> shownParts(const Bench& b) {
  std::vector<std::string> names;
  for (const auto& part : b.lab.parts())
    if (part.control->Visible) names.push_back(part.name);
  return names;
}

// The notebook's page as drawn: what is written and worked out.
std::vector<forms::Item> notebookPage(const Bench& b) {
  std::vector<forms::Item> items;
  b.lab.notebookPage.draw(items);
  return items;
}

TEST(Keyboard, TheWholeExperimentByKeysEndsWhereTheMouseRunEnds) {
  Bench mouse;
  mouse.openBench();
  ASSERT_TRUE(mouse.recordTheWholeExperiment());

  Bench keys;
  keys.byKeys = true;
  keys.openBench();
  ASSERT_TRUE(keys.program.benchWindow.visible());
  ASSERT_FALSE(keys.program.titleWindow.visible());
  ASSERT_TRUE(keys.recordTheWholeExperiment());

  EXPECT_TRUE(keys.runtime.messages.empty());
  EXPECT_TRUE(keys.lab.notebook.apexAngle());
  EXPECT_TRUE(keys.lab.notebook.spacing());
  EXPECT_TRUE(notebookPage(keys) == notebookPage(mouse));
  EXPECT_EQ(keys.lab.telescopePosition, mouse.lab.telescopePosition);
}

TEST(Keyboard, TabWalksThePartsThatShowInReadingOrder) {
  Bench b;
  b.openBench();
  const std::vector<std::string> atStart = {
      std::string(text::current().lampSwitchName),    std::string(text::current().prismInTrayName),
      std::string(text::current().gratingInTrayName), std::string(text::current().stageName),
      std::string(text::current().screwAName),        std::string(text::current().screwBName),
      std::string(text::current().telescopeName),     std::string(text::current().saveReportName),
      std::string(text::current().printReportName),   std::string(text::current().clearNotebookName)};
  EXPECT_EQ(tabRound(b, Key::Tab), atStart);

  // Round again to the first; Shift+Tab from there goes round the other way.
  ASSERT_EQ(focusedName(b), text::current().lampSwitchName);
  auto backwards = tabRound(b, Key::BackTab);
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(backwards, atStart);

  // The lamp lit brings the slit knob; the prism on, at a face, the elevation screw and the
  // vernier windows once the images are level.
  b.click(b.lab.lampSwitch);
  b.click(b.lab.prismInTray);
  b.turnTo(optics::kFirstFacePosition);
  ASSERT_TRUE(b.levelImages());
  const std::vector<std::string> atTheFirstFace = {
      std::string(text::current().lampSwitchName),   std::string(text::current().slitKnobName),
      std::string(text::current().prismInTrayName),  std::string(text::current().gratingInTrayName),
      std::string(text::current().stageName),        std::string(text::current().screwAName),
      std::string(text::current().screwBName),       std::string(text::current().telescopeName),
      std::string(text::current().elevationScrew),   std::string(text::current().upperVernierName),
      std::string(text::current().lowerVernierName), std::string(text::current().saveReportName),
      std::string(text::current().printReportName),  std::string(text::current().clearNotebookName)};
  while (focusedName(b) != text::current().clearNotebookName) b.key(Key::Tab);
  EXPECT_EQ(tabRound(b, Key::Tab), atTheFirstFace);
}

// A key on a part and the mouse's press there leave the bench alike, from the same start:
// the mouse hovers the part and presses it, the keyboard focuses it and presses the key.
TEST(Keyboard, EachKeyIsTheMouseAtThePart) {
  struct Case {
    const char* situation;
    testing_support::Part part;
    Key key;
    int button;  // the mouse's press that the key stands for
  };
  const Case cases[] = {
      {"lamp switch, Enter", PART(lampSwitch), Key::Enter, forms::kLeftButton},
      {"slit knob, Left", PART(slitKnob), Key::Left, forms::kLeftButton},
      {"slit knob, Right", PART(slitKnob), Key::Right, forms::kRightButton},
      {"prism in the tray, Enter", PART(prismInTray), Key::Enter, forms::kLeftButton},
      {"screw a, Left", PART(screwA(0)), Key::Left, forms::kLeftButton},
      {"screw b, Right", PART(screwB(0)), Key::Right, forms::kRightButton},
      {"telescope, Left", PART(telescopeHandle(optics::kFirstFacePosition)), Key::Left,
       forms::kLeftButton},
      {"telescope, Right", PART(telescopeHandle(optics::kFirstFacePosition)), Key::Right,
       forms::kRightButton},
      {"elevation screw, Left", PART(elevationScrew(2)), Key::Left, forms::kLeftButton},
      {"upper vernier, Enter", PART(upperVernier), Key::Enter, forms::kLeftButton},
      {"stage, Enter", PART(stage), Key::Enter, forms::kLeftButton},
  };
  const auto lit = [](Bench& b) {
    b.openBench();
    b.click(b.lab.lampSwitch);
    b.click(b.lab.prismInTray);
    b.turnTo(optics::kFirstFacePosition);
    ASSERT_TRUE(b.levelImages());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Bench byMouse, byKey;
    lit(byMouse);
    lit(byKey);
    byMouse.hover(byMouse[c.part]);
    byMouse.press(byMouse[c.part], c.button);
    const auto order = bench::focusOrder();
    const auto stop = std::find_if(order.begin(), order.end(), [&](const bench::FocusStop& s) {
      return s.standing(byKey.lab) == &byKey[c.part];
    });
    ASSERT_TRUE(byKey.lab.keyboard.focus(std::size_t(stop - order.begin())));
    byKey.key(c.key);
    // The keyboard's pointer rests where the focus went, so hover the mouse's there too.
    if (const auto* now = byKey.lab.keyboard.focused(); now && now != &byKey[c.part]) {
      const auto& parts = byKey.lab.parts();
      const auto it = std::find_if(parts.begin(), parts.end(),
                                   [now](const auto& p) { return p.control == now; });
      ASSERT_NE(it, parts.end());
      for (const auto& p : byMouse.lab.parts())
        if (p.name == it->name) byMouse.hover(*p.control);
    }
    EXPECT_EQ(shownParts(byKey), shownParts(byMouse));
    EXPECT_TRUE(withoutRing(byKey.window) == withoutRing(byMouse.window));
    EXPECT_EQ(byKey.runtime.messages, byMouse.runtime.messages);
    EXPECT_EQ(byKey.lab.telescopePosition, byMouse.lab.telescopePosition);
    EXPECT_EQ(byKey.lab.imageHeights.first, byMouse.lab.imageHeights.first);
    EXPECT_EQ(byKey.lab.notebook.empty(), byMouse.lab.notebook.empty());
  }
}

TEST(Keyboard, FocusFollowsThePartToWhatNowStandsForIt) {
  Bench b;
  b.openBench();
  // The telescope's handle moves with each press: the focus and the ring go with it.
  ASSERT_TRUE(b.focusOn(b.lab.telescopeHandle(optics::kStartPosition)));
  b.key(Key::Left);
  ASSERT_NE(b.lab.telescopePosition, optics::kStartPosition);
  EXPECT_EQ(b.lab.keyboard.focused(), &b.lab.telescopeHandle(b.lab.telescopePosition));
  const auto lines = ring(b.window);
  ASSERT_FALSE(lines.empty());
  const forms::Rect handle = b.lab.telescopeHandle(b.lab.telescopePosition).bounds();
  EXPECT_LT(lines.front().x1, float(handle.left));
  EXPECT_GT(lines.front().x2, float(handle.left + handle.width));

  // The slit knob goes when the mouse puts the lamp out: no ring round nothing, and the
  // next key finds the focus on the part after it.
  b.click(b.lab.lampSwitch);
  ASSERT_TRUE(b.focusOn(b.lab.slitKnob));
  b.click(b.lab.lampSwitch);
  EXPECT_TRUE(ring(b.window).empty());
  b.key(Key::Enter);
  EXPECT_FALSE(b.lab.prismOn());
  EXPECT_EQ(b.lab.keyboard.focused(), &b.lab.prismInTray);
  EXPECT_FALSE(ring(b.window).empty());
}

TEST(Keyboard, FocusOnAVernierWindowLooksIntoItAndEnterWritesItDown) {
  Bench b;
  b.openBench();
  b.click(b.lab.lampSwitch);
  b.click(b.lab.prismInTray);
  b.turnTo(optics::kFirstFacePosition);
  ASSERT_TRUE(b.levelImages());
  ASSERT_TRUE(b.focusOn(b.lab.upperVernier));
  ASSERT_TRUE(b.lab.lookingInto());
  EXPECT_TRUE(b.lab.upperReading.Visible);
  EXPECT_TRUE(b.lab.notebook.empty());
  b.key(Key::Enter);
  EXPECT_TRUE(b.lab.notebook.find(optics::kFirstFacePosition, optics::Element::Prism));
}

TEST(Keyboard, TheRingShowsAfterAKeyAndGoesWithAPressOfTheMouse) {
  Bench b;
  b.openBench();
  const auto before = b.window.draw().items;
  b.click(b.lab.lampSwitch);
  EXPECT_TRUE(ring(b.window).empty());
  b.key(Key::Tab);
  // Two tones, each round the part.
  const auto lines = ring(b.window);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_NE(lines[0].colour, lines[4].colour);
  b.click(b.lab.lampSwitch);
  EXPECT_TRUE(ring(b.window).empty());
  // The keys' focus stays where it was, and the ring returns with the next key.
  b.key(Key::Right);
  EXPECT_EQ(ring(b.window).size(), 12u);
}

TEST(Keyboard, F1ListsTheKeysAndCtrlQEndsTheProgramFromEitherWindow) {
  for (const bool onTitle : {true, false}) {
    SCOPED_TRACE(onTitle ? "title" : "bench");
    Bench b;
    if (!onTitle) b.openBench();
    b.key(Key::Help);
    ASSERT_EQ(b.runtime.messages.size(), 1u);
    EXPECT_EQ(b.runtime.messages[0].prompt, text::current().keys);
    EXPECT_NE(b.runtime.messages[0].prompt.find("右键"), std::string::npos);
    EXPECT_TRUE(b.program.running());
    b.key(Key::Quit);
    EXPECT_FALSE(b.program.running());
    EXPECT_TRUE(b.runtime.failures.empty());
  }
}

}  // namespace
