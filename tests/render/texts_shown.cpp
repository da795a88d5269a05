/*
 * Collects every text either window can show by having each captioned label lay out every wording
 * it can take at its own rectangle, keeping the text items that come out, and then adding the text
 * items the notebook page and magnifier overlays draw. The lamp caption also gets its off wording,
 * and both reading labels get every vernier reading. One bench supplies both windows. The overlays
 * are drawn only after the bench has been driven into the right state, so the order of the keep
 * calls decides which pages and magnifier views are captured.
 */
#include "texts_shown.h"

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "optics/verniers.h"
#include "scene/texts.h"

namespace render_support {

// Walks every telescope position for both the prism and the grating. A position where
// optics::readings gives nothing adds no reading; each one that does adds two texts, upper then
// lower.
std::vector<std::string> everyReading() {
  std::vector<std::string> readings;
  for (int position = optics::kFirstPosition; position <= optics::kLastPosition; ++position)
    for (const auto element : {optics::Element::Prism, optics::Element::Grating})
      if (const auto r = optics::readings(position, element))
        for (const optics::Angle& a : {r->upper, r->lower})
          readings.push_back(scene::text::angleText(a.degrees, a.minutes));
  return readings;
}

std::vector<ShownText> everyTextShown() {
  std::vector<ShownText> shown;
  testing_support::Bench b;
  const std::vector<std::string> readings = everyReading();
  for (const forms::Window* window : {&b.lab.titleWindow, &b.window})
    for (const auto& c : window->controls()) {
      const auto* label = dynamic_cast<const forms::Label*>(c.get());
      if (!label || label->Caption.empty()) continue;
      std::vector<std::string> captions{label->Caption};
      if (label == &b.lab.lampCaption) captions.emplace_back(scene::text::current().lampOff);
      if (label == &b.lab.upperReading || label == &b.lab.lowerReading)
        captions.insert(captions.end(), readings.begin(), readings.end());
      for (const std::string& caption : captions) {
        const forms::ControlRow row{.kind = forms::Kind::Label,
                                    .rect = label->rect,
                                    .caption = caption,
                                    .font = label->font,
                                    .colour = label->foreColour};
        std::vector<forms::Item> items;
        // std::get assumes that everything a label draws is a TextItem; any other item kind would
        // throw.
        forms::Label(row).draw(window->layout(), items);
        for (forms::Item& item : items)
          shown.push_back({c->displayName(), std::get<forms::TextItem>(item), label->rect});
      }
    }
  const auto keep = [&](const char* where, const forms::Overlay& overlay) {
    std::vector<forms::Item> items;
    overlay.draw(items);
    for (forms::Item& item : items)
      if (auto* t = std::get_if<forms::TextItem>(&item)) shown.push_back({where, *t, {}});
  };
  keep("the empty notebook", b.lab.notebookPage);
  // The notebook is kept a second time only after the whole experiment is recorded, so the filled
  // page is captured; a failed recording is reported but the page is still kept.
  EXPECT_TRUE(b.recordTheWholeExperiment());
  keep("the notebook", b.lab.notebookPage);
  for (const forms::Label* window : {&b.lab.upperVernier, &b.lab.lowerVernier}) {
    b.hover(*window);
    keep("the magnifier", b.lab.magnifier);
  }
  return shown;
}

}  // namespace render_support
