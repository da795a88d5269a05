#include "scene/languages.h"

namespace scene {

namespace {

constexpr int kNo = forms::kNoIndex;

constexpr LetteredPicture kEnglishPictures[] = {
    {"Image1", kNo, "banner_en"},
    {"Image2", kNo, "start_en"},
};

// The English instructions take more lines: a box a little wider, to the bench's right
// edge, which ends above the telescope's handles and the field of view. The elevation
// screw's name takes two lines.
constexpr CaptionBox kEnglishBoxes[] = {
    {"Label1", kNo, {9840, 600, 5445, 3600}},
    // Its two lines end clear of the telescope's handle at position 17 below.
    {"Label7", 1, {5760, 8040, 2055, 495}},
};

constexpr LanguageLayout kChineseLayout{};
constexpr LanguageLayout kEnglishLayout{kEnglishBoxes, kEnglishPictures};

}  // namespace

const LanguageLayout& languageLayout(text::Language language) {
  return language == text::Language::English ? kEnglishLayout : kChineseLayout;
}

}  // namespace scene
