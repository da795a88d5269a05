// Text laid out by the core from the measure of the bundled face; what two drawing lists
// differ in; the paper's copies in the margins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/device.h"
#include "forms/display_list.h"

namespace {

using forms::kTwipsPerPixel;

constexpr forms::Font kFont{"Song", 9};  // 12 pixels: a Chinese character is 12 wide
constexpr forms::Twips px(int n) { return n * kTwipsPerPixel; }

std::vector<std::string> linesOf(std::string_view text, forms::Twips width) {
  std::vector<std::string> lines;
  for (const forms::TextLine& line : forms::breakLines(text, kFont, width))
    lines.push_back(line.text);
  return lines;
}

TEST(TextLayout, BreaksWhereAChineseTextMayAndWhereTheLineIsFull) {
  const forms::Twips abc = forms::advance("ab c", kFont), abc3 = forms::advance("abc", kFont);
  struct Case {
    const char* situation;
    std::string text;
    forms::Twips width;
    std::vector<std::string> lines;
  } cases[] = {
      {"between any two Chinese characters", "一二三四", px(24), {"一二", "三四"}},
      {"a line exactly full", "一二三", px(36), {"一二三"}},
      {"closing punctuation never starts a line", "一二，三", px(24), {"一", "二，", "三"}},
      {"opening punctuation never ends one", "一（二三", px(24), {"一", "（二", "三"}},
      {"a Latin word stays whole, the space hangs", "ab cd", abc, {"ab", "cd"}},
      {"a word wider than the line breaks where it is full", "abcdef", abc3, {"abc", "def"}},
      {"between Latin and Chinese", "ab一二", px(24), {"ab", "一二"}},
      {"an empty paragraph takes a line", "一\n\n二", px(100), {"一", "", "二"}},
      {"a line holds one character at least", "一二", px(5), {"一", "二"}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.situation;
}

TEST(TextLayout, LinesKnowTheirWidthAndTheInkBoxHoldsThemAll) {
  const std::vector<forms::TextLine> lines = forms::breakLines("一二 \nab", kFont, px(100));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, px(24)) << "a trailing space is not part of the width";
  EXPECT_EQ(lines[1].width, forms::advance("ab", kFont));
  const forms::Rect box = forms::inkBox({px(10), px(10), px(100), px(40)}, lines, kFont);
  EXPECT_LE(box.left, px(10));
  EXPECT_GE(box.left + box.width, px(10 + 24));
  EXPECT_LE(box.top, px(10));
  EXPECT_GT(box.top + box.height, px(10 + 12 + 10)) << "the second line's ink lies below 1.9 em";
  EXPECT_LT(box.top + box.height, px(10 + 24 + 6));
}

TEST(TextLayout, AnOverflowingTextReachesAsFarAsItsInk) {
  // A word too wide for its label's rectangle: its repaint area is its ink, not the label.
  const forms::TextItem text = forms::layOut({0, 0, px(10), px(12)}, "一二三", kFont, 0);
  EXPECT_EQ(text.lines.size(), 3u);
  const forms::Rect reach = forms::reach(text);
  EXPECT_GE(reach.top + reach.height, px(3 * 12) - px(2));
  const forms::TextItem word = forms::layOut({0, 0, px(10), px(12)}, "abc", kFont, 0);
  EXPECT_GE(forms::reach(word).width, forms::advance("a", kFont));
}

TEST(Changes, NameTheItemsOfEveryOwnerThatLooksDifferentOldAndNew) {
  const forms::Item a = forms::ShapeItem{{0, 0, 10, 10}}, b = forms::ShapeItem{{20, 0, 10, 10}};
  forms::DisplayList before{.items = {{0, a}, {1, a}, {forms::overlayOwner(0), b}}};
  forms::DisplayList now = before;
  EXPECT_TRUE(forms::changes(before, now).items.empty());
  EXPECT_FALSE(forms::changes(before, now).everything);

  now.items[1].item = b;  // control 1 moved
  now.items.pop_back();   // the overlay drew nothing
  const forms::Changes changed = forms::changes(before, now);
  EXPECT_FALSE(changed.everything);
  ASSERT_EQ(changed.items.size(), 3u);
  EXPECT_EQ(*changed.items[0], b);  // where the overlay was
  EXPECT_EQ(*changed.items[1], a);  // where control 1 was
  EXPECT_EQ(*changed.items[2], b);  // where it is now

  now = before;
  now.items.insert(now.items.begin(), {forms::kWindowItem, a});
  EXPECT_TRUE(forms::changes(before, now).everything) << "the window's own items changed";
  now = before;
  now.backColour = 1;
  EXPECT_TRUE(forms::changes(before, now).everything) << "the back colour changed";
}

TEST(PaperTiles, CoverTheRoomMirroredEveryOtherCopyAndKeepThePictureInPlace) {
  const forms::DeviceRect picture{100, 50, 40, 30};
  const forms::DeviceRect room{0, 0, 250, 120};
  const std::vector<forms::PaperTile> tiles = forms::paperTiles(picture, room);
  int covered = 0;
  for (const forms::PaperTile& t : tiles) {
    covered += t.rect.width * t.rect.height;
    // Neighbours share an edge, each the other's mirror image across it.
    const int i = (t.rect.x - picture.x) / picture.width,
              j = (t.rect.y - picture.y) / picture.height;
    EXPECT_EQ(t.mirroredX, i % 2 != 0);
    EXPECT_EQ(t.mirroredY, j % 2 != 0);
    if (i == 0 && j == 0) {
      EXPECT_EQ(t.rect, picture);
    }
  }
  // From the column left of the room to the one past it: every pixel once, no gaps.
  EXPECT_EQ(tiles.front().rect.x, 100 - 3 * 40);
  EXPECT_EQ(tiles.front().rect.y, 50 - 2 * 30);
  EXPECT_EQ(covered, 7 * 40 * 5 * 30);
}

TEST(Device, RoundsEveryEdgeThroughWholeDesignPixelsAndTextByItsWholePixelEm) {
  const forms::Device d(forms::Viewport{1.40625, 0.5, 0}, 2);
  // Pixel 100 of the design (1507 twips is still in it) starts 0.5 + 140.625 logical pixels
  // in, 282.25 device pixels; pixel 200 at 563.5, which rounds away from nought.
  EXPECT_EQ(d.edgeX(1507), 282);
  EXPECT_EQ(d.box({1500, 0, 1500, 150}), (forms::DeviceRect{282, 0, 282, 28}));
  // A 9-point font is 12 pixels, 16.875 zoomed: drawn 17 logical pixels tall, 34 device ones.
  EXPECT_EQ(d.em(kFont), 34);
  EXPECT_EQ(d.penWidth(1), 3);
}

}  // namespace
