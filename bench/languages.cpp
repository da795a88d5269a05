// Speaking another language: both windows told again in it at once, their captions' boxes
// and lettered pictures as the language lays them out; and the switch's face.
#include "scene/languages.h"

#include "bench/drawing.h"
#include "bench/program.h"
#include "bench/views.h"
#include "scene/texts.h"

namespace bench {

namespace {

using scene::text::Language;

template <class Declared>
bool declares(const Declared& d, const forms::Control& c) {
  return d.key == c.name() && d.index == c.index();
}

// Each caption of a window in the box the language gives it, else the scene row's; each
// picture some language letters as this one letters it, else as the scene row has it.
void layOut(forms::Window& window, Language language,
            scene::WindowLayoutChanges scene::LanguageLayout::*inWindow) {
  const scene::WindowLayoutChanges& changes = scene::languageLayout(language).*inWindow;
  const auto rows = window.layout().controls;
  const auto& controls = window.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const forms::ControlRow& row = rows[i];
    if (auto* label = dynamic_cast<forms::Label*>(controls[i].get())) {
      label->rect = row.rect;
      for (const scene::CaptionBox& box : changes.boxes)
        if (declares(box, *label)) label->rect = box.rect;
    }
    auto* image = dynamic_cast<forms::Image*>(controls[i].get());
    if (!image) continue;
    bool lettered = false;
    for (const Language any : scene::text::kLanguages)
      for (const scene::LetteredPicture& p : (scene::languageLayout(any).*inWindow).pictures)
        lettered = lettered || declares(p, *image);
    if (!lettered) continue;
    image->picture = row.picture;
    image->Visible = row.visible;
    for (const scene::LetteredPicture& p : changes.pictures)
      if (declares(p, *image)) {
        image->picture = p.picture;
        image->Visible = !p.picture.empty();
      }
  }
}

}  // namespace

void Program::speak(Language language) {
  scene::text::setLanguage(language);
  layOut(benchWindow, language, &scene::LanguageLayout::bench);
  layOut(titleWindow, language, &scene::LanguageLayout::title);
  lab.retell();
}

void Program::speakOther() {
  speak(scene::text::language() == Language::Chinese ? Language::English : Language::Chinese);
}

void LanguageSwitchFace::draw(std::vector<forms::Item>& out) const {
  if (!spot_.Visible) return;
  const std::string_view names[2] = {scene::text::texts(Language::Chinese).languageName,
                                     scene::text::texts(Language::English).languageName};
  drawing::twoWaySwitch(out, spot_.rect, names, scene::text::language() == Language::English,
                        window_.layout().font, 0.5);
}

}  // namespace bench
