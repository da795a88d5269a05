#include "scene/languages.h"

namespace scene {

namespace {

constexpr int kNo = forms::kNoIndex;

constexpr LetteredPicture kEnglishPictures[] = {
    {"Image1", kNo, "banner_en"},
    {"Image2", kNo, "start_en"},
};

constexpr CaptionBox kEnglishBoxes[] = {
    {"Label1", kNo, {9840, 600, 5295, 5415}},
};

constexpr LanguageLayout kChineseLayout{};
constexpr LanguageLayout kEnglishLayout{kEnglishBoxes, kEnglishPictures};

}  // namespace

const LanguageLayout& languageLayout(text::Language language) {
  return language == text::Language::English ? kEnglishLayout : kChineseLayout;
}

}  // namespace scene
