// Speaking another language: both windows told again in it at once, their captions' boxes
// and lettered pictures as the language lays them out; and the switch's face.
#include "bench/drawing.h"
#include "bench/program.h"
#include "bench/views.h"
#include "scene/languages.h"
#include "scene/pictures.h"
#include "scene/texts.h"

namespace bench {

namespace {

using scene::text::Language;

template <class Declared>
bool declares(const Declared& d, const forms::Control& c) {
  return d.key == c.name() && d.index == c.index();
}

// Whether the build draws a picture; no picture at all hides its control.
bool drawn(std::string_view picture) {
  if (picture.empty()) return true;
  for (const scene::Picture& p : scene::pictures())
    if (p.key == picture) return true;
  return false;
}

// Each caption in the box the language gives it, else the scene row's; each picture some
// language letters as this one letters it, else as the scene row has it. A lettered picture
// the build does not draw leaves the row's in place.
void layOut(forms::Window& window, Language language) {
  const scene::LanguageLayout& layout = scene::languageLayout(language);
  const auto rows = window.layout().controls;
  const auto& controls = window.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const forms::ControlRow& row = rows[i];
    if (auto* label = dynamic_cast<forms::Label*>(controls[i].get())) {
      label->rect = row.rect;
      for (const scene::CaptionBox& box : layout.boxes)
        if (declares(box, *label)) label->rect = box.rect;
    }
    auto* image = dynamic_cast<forms::Image*>(controls[i].get());
    if (!image) continue;
    bool lettered = false;
    for (const Language any : scene::text::kLanguages)
      for (const scene::LetteredPicture& p : scene::languageLayout(any).pictures)
        lettered = lettered || declares(p, *image);
    if (!lettered) continue;
    image->picture = row.picture;
    image->Visible = row.visible;
    for (const scene::LetteredPicture& p : layout.pictures)
      if (declares(p, *image) && drawn(p.picture)) {
        image->picture = p.picture;
        image->Visible = !p.picture.empty();
      }
  }
}

}  // namespace

void Program::speak(Language language) {
  scene::text::setLanguage(language);
  layOut(benchWindow, language);
  layOut(titleWindow, language);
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
