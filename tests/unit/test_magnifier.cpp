// The magnified vernier window: shown while the pointer rests on a window that reads, gone
// as soon as it moves onto anything else, and set so that reading its drawn scale gives
// the window's caption. It and the notebook keep to their corner of the bench.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "optics/verniers.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace {

using forms::Rect;
using forms::Twips;
using optics::Element;
using testing_support::Bench;

constexpr Twips kPixel = forms::kTwipsPerPixel;

std::vector<forms::Item> magnifierItems(const Bench& b) {
  std::vector<forms::Item> items;
  b.lab.magnifier.draw(items);
  return items;
}

// The lamp lit, the element put on and, with the prism, its faces' images levelled, then
// the telescope turned there: all through real clicks and presses.
void measure(Bench& b, Element element, int position) {
  b.click(b.lab.lampSwitch);
  b.click(element == Element::Prism ? b.lab.prismInTray : b.lab.gratingInTray);
  if (element == Element::Prism) {
    ASSERT_TRUE(b.levelImages());
  }
  b.turnTo(position);
}

TEST(Magnifier, ShowsTheWindowUnderThePointerWhileItReads) {
  Bench b;
  measure(b, Element::Grating, 12);
  EXPECT_FALSE(b.lab.lookingInto());
  EXPECT_TRUE(magnifierItems(b).empty());
  struct Case {
    bench::VernierWindow window;
    optics::Angle reading;
    std::string_view name;
  };
  const Case cases[] = {
      {bench::VernierWindow::Upper, {28, 44}, scene::text::current().upperVernier},
      {bench::VernierWindow::Lower, {208, 46}, scene::text::current().lowerVernier},
  };
  for (const Case& c : cases) {
    b.hover(c.window == bench::VernierWindow::Upper ? b.lab.upperVernier : b.lab.lowerVernier);
    const auto look = b.lab.lookingInto();
    ASSERT_TRUE(look) << c.name;
    EXPECT_EQ(look->window, c.window);
    EXPECT_EQ(look->reading, c.reading);
    bool named = false;
    for (const forms::Item& item : magnifierItems(b))
      if (const auto* t = std::get_if<forms::TextItem>(&item)) named = named || t->text == c.name;
    EXPECT_TRUE(named) << c.name;
  }
  // The captions read as they always did.
  EXPECT_EQ(b.lab.upperReading.Caption, "28°44′");
  EXPECT_EQ(b.lab.lowerReading.Caption, "208°46′");
}

TEST(Magnifier, GoesWhenThePointerMovesOntoAnythingElse) {
  const Rect magnifier = scene::magnifierArea();
  struct Case {
    const char* situation;
    std::function<void(Bench&)> act;
  };
  const Case cases[] = {
      {"the bare bench", [](Bench& b) { b.hoverBackground(); }},
      {"the lamp table", [](Bench& b) { b.hover(b.lab.lampTable); }},
      {"the telescope's picture", [](Bench& b) { b.hover(b.lab.telescopeView(12)); }},
      {"the telescope's handle", [](Bench& b) { b.hover(b.lab.telescopeHandle(12)); }},
      {"the lamp switch", [](Bench& b) { b.hover(b.lab.lampSwitch); }},
      {"the stage", [](Bench& b) { b.hover(b.lab.stage); }},
      {"the notebook's clear button", [](Bench& b) { b.hover(b.lab.clearButton); }},
      {"the magnifier itself",
       [&](Bench& b) { b.window.mouseMove(magnifier.left + 300, magnifier.top + 300); }},
      {"a press on the tray, without a move first",
       [](Bench& b) {
         const auto p = b.pointOn(b.lab.tray);
         b.window.mouseDown(p.x, p.y, forms::kRightButton);
       }},
  };
  for (const Case& c : cases) {
    Bench b;
    measure(b, Element::Grating, 12);
    b.hover(b.lab.upperVernier);
    ASSERT_TRUE(b.lab.lookingInto());
    c.act(b);
    EXPECT_FALSE(b.lab.lookingInto()) << c.situation;
    EXPECT_TRUE(magnifierItems(b).empty()) << c.situation;
  }
}

TEST(Magnifier, ShowsNothingWhereTheWindowTakesNoReading) {
  // Only the bench's rules open a window; open them at 9, where no reading is taken.
  Bench b;
  measure(b, Element::Grating, 9);
  b.lab.upperVernier.Visible = b.lab.lowerVernier.Visible = true;
  for (const forms::Label* window : {&b.lab.upperVernier, &b.lab.lowerVernier}) {
    b.hover(*window);
    EXPECT_FALSE(b.lab.lookingInto()) << window->displayName();
    EXPECT_TRUE(magnifierItems(b).empty()) << window->displayName();
  }
  EXPECT_TRUE(b.lab.upperReading.Visible) << "the caption shows, as it always did";
}

// Reads the magnifier as a student reads it: the engraved lines, a pixel wide, are the
// main scale's above and the vernier's below; a main figure stands over its long line.
// The reading is the main line at or before the vernier's zero and the minutes of the
// vernier line in line with a main line.
std::optional<std::string> readDrawnScale(const std::vector<forms::Item>& items) {
  std::vector<Rect> lines;
  std::vector<const forms::TextItem*> texts;
  for (const forms::Item& item : items) {
    if (const auto* g = std::get_if<forms::GradientItem>(&item))
      if (g->from == g->to && g->rect.width == kPixel && g->rect.height >= 6 * kPixel)
        lines.push_back(g->rect);
    if (const auto* t = std::get_if<forms::TextItem>(&item)) texts.push_back(t);
  }
  if (lines.empty()) return std::nullopt;
  const Twips vernierTop = std::max_element(lines.begin(), lines.end(), [](Rect a, Rect b) {
                             return a.top < b.top;
                           })->top;
  std::vector<Rect> main, vernier;
  for (const Rect& r : lines) (r.top == vernierTop ? vernier : main).push_back(r);
  const auto byX = [](Rect a, Rect b) { return a.left < b.left; };
  std::sort(main.begin(), main.end(), byX);
  std::sort(vernier.begin(), vernier.end(), byX);
  if (main.size() < 2 || vernier.size() != 31) return std::nullopt;

  // One figured line fixes the main scale: every division further is 30′ more.
  const Twips mainTop =
      std::min_element(main.begin(), main.end(), [](Rect a, Rect b) { return a.top < b.top; })->top;
  std::optional<std::pair<Twips, int>> figured;
  for (const Rect& line : main)
    for (const forms::TextItem* t : texts)
      if (!figured && line.top == mainTop && t->rect.top < mainTop && t->rect.left <= line.left &&
          line.left < t->rect.left + t->rect.width)
        figured = {line.left, std::stoi(t->text) * 60};
  if (!figured) return std::nullopt;
  const Twips division = main[1].left - main[0].left;
  const auto minutesAt = [&](Twips x) {
    return figured->second + (x - figured->first) / division * 30;
  };

  std::optional<Twips> before;
  for (const Rect& m : main)
    if (m.left <= vernier.front().left) before = m.left;
  if (!before) return std::nullopt;
  for (int k = 0; k < 30; ++k)
    for (const Rect& m : main)
      if (m.left == vernier[std::size_t(k)].left) {
        const optics::Angle a = optics::angleOf(minutesAt(*before) + k);
        return scene::text::angleText(a.degrees, a.minutes);
      }
  return std::nullopt;
}

TEST(Magnifier, EveryReadingReadsBackFromTheDrawnScale) {
  int read = 0;
  for (int position = optics::kFirstPosition; position <= optics::kLastPosition; ++position)
    for (const Element element : {Element::Prism, Element::Grating}) {
      if (!optics::readings(position, element)) continue;
      Bench b;
      measure(b, element, position);
      for (const auto& [window, caption] :
           {std::pair{&b.lab.upperVernier, &b.lab.upperReading},
            std::pair{&b.lab.lowerVernier, &b.lab.lowerReading}}) {
        b.hover(*window);
        EXPECT_EQ(readDrawnScale(magnifierItems(b)), caption->Caption)
            << window->displayName() << " at position " << position;
        ++read;
      }
    }
  EXPECT_EQ(read, 16);
}

// Whether two rectangles share a twip.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}
bool inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

TEST(Magnifier, ItAndTheNotebookCoverNoControlAndKeepToTheirCorner) {
  Bench b;
  const Rect notebook = scene::notebookArea(), magnifier = scene::magnifierArea();
  const Rect design{0, 0, 1024 * kPixel, 768 * kPixel};
  EXPECT_TRUE(inside(notebook, design));
  EXPECT_TRUE(inside(magnifier, design));
  EXPECT_FALSE(overlap(notebook, magnifier));
  // Every control of the scene, shown or hidden, stays clear of both, but the notebook's
  // own buttons, which lie on its page side by side.
  const forms::Label* buttons[] = {&b.lab.clearButton, &b.lab.printButton, &b.lab.saveButton};
  for (const auto& c : b.window.controls()) {
    if (std::find(std::begin(buttons), std::end(buttons), c.get()) != std::end(buttons)) continue;
    EXPECT_FALSE(overlap(c->bounds(), notebook)) << c->displayName();
    EXPECT_FALSE(overlap(c->bounds(), magnifier)) << c->displayName();
  }
  for (const forms::Label* button : buttons) {
    EXPECT_TRUE(inside(button->rect, notebook)) << button->displayName();
    for (const forms::Label* other : buttons)
      EXPECT_TRUE(other == button || !overlap(button->rect, other->rect));
  }

  // Everything either draws, with the notebook full and the magnifier shown, stays within
  // its corner, its smoothed edges included.
  ASSERT_TRUE(b.recordTheWholeExperiment());
  ASSERT_TRUE(b.lab.lookingInto());
  for (const auto& [overlay, area] :
       {std::pair<const forms::Overlay*, Rect>{&b.lab.notebookPage, notebook},
        std::pair<const forms::Overlay*, Rect>{&b.lab.magnifier, magnifier}}) {
    std::vector<forms::Item> items;
    overlay->draw(items);
    EXPECT_FALSE(items.empty());
    for (const forms::Item& item : items)
      EXPECT_TRUE(inside(forms::reach(item), area)) << "an item reaches out of its corner";
  }
}

}  // namespace
