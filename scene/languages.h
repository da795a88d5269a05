// What a language changes in the windows beside its texts, declared once a language: the
// larger boxes its longer captions are laid out in, and the pictures lettered in it. A
// language that declares nothing shows the windows exactly as the scene tables have them.
#pragma once

#include <span>
#include <string_view>

#include "forms/types.h"
#include "scene/texts.h"

namespace scene {

// A caption's box for the language, in place of the scene row's: in free space, over no
// apparatus and no hotspot. Hotspots never move.
struct CaptionBox {
  std::string_view key;
  int index;
  forms::Rect rect;
};

// A picture lettered in the language, in place of the scene row's; an empty picture hides
// the control, and any other shows it.
struct LetteredPicture {
  std::string_view key;
  int index;
  std::string_view picture;
};

struct LanguageLayout {
  std::span<const CaptionBox> boxes;
  std::span<const LetteredPicture> pictures;
};

const LanguageLayout& languageLayout(text::Language language);

}  // namespace scene
