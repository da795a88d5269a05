// Both languages on the bench: every caption the bench shows, at actual size and zoomed,
// keeps clear of the parts the mouse works and of the field of view, except the one part
// it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bench/program.h"
#include "bench_fixture.h"
#include "forms/device.h"
#include "scene/parts.h"
#include "scene/scene.h"

namespace {

namespace part = scene::part;

// A caption and the part it names, which it may touch: a screw's letter its screw, the
// elevation screw's name the screw, a reading caption its vernier window.
const std::pair<std::string_view, std::string_view> kNames[] = {
    {part::elevationCaption, part::elevationScrew}, {part::letterA, part::screwA},
    {part::letterB, part::screwB},                  {part::letterC, part::screwC},
    {part::upperReading, part::upperVernier},       {part::lowerReading, part::lowerVernier},
};

bool names(const forms::Control& caption, const forms::Control& hotspot) {
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const auto& n) {
    return n.first == caption.name() && n.second == hotspot.name();
  });
}

// The controls that take the mouse for a handler of their own: hotspots, not captions,
// and not the whole areas free measurement lays over the bench (the telescope's sweep and
// the enlarged field's cover), which take the mouse only there.
std::vector<const forms::Label*> hotspots(const forms::Window& window) {
  std::set<std::string_view> bound;
  for (const auto& b : bench::benchBindings()) bound.insert(b.key);
  std::vector<const forms::Label*> out;
  for (const auto& c : window.controls()) {
    const auto* label = dynamic_cast<const forms::Label*>(c.get());
    if (!label || !label->Caption.empty() || !bound.count(label->name())) continue;
    if (label->name() == part::telescopeArm || label->name() == part::enlargedField) continue;
    out.push_back(label);
  }
  return out;
}

bool overlap(const forms::DeviceRect& a, const forms::DeviceRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(Languages, NoCaptionCoversAHotspotOrTheFieldOfViewInEitherLanguageAtAnyZoom) {
  for (const scene::text::Language language : scene::text::kLanguages) {
    scene::text::setLanguage(language);
    testing_support::Bench b;
    SCOPED_TRACE(scene::text::current().code);
    for (const double zoom : {1.0, 0.78125, 1.875}) {
      SCOPED_TRACE(zoom);
      const forms::Device device(forms::Viewport{zoom, 0, 0});
      const forms::DeviceRect field = device.box(b.lab.field.bounds());
      for (const auto& c : b.window.controls()) {
        const auto* caption = dynamic_cast<const forms::Label*>(c.get());
        if (!caption || caption->Caption.empty()) continue;
        std::vector<forms::Item> items;
        caption->draw(b.window.layout(), items);
        const auto& text = std::get<forms::TextItem>(items.at(0));
        forms::DeviceRect ink = device.ink(text);
        if (text.halo) {
          const int h = forms::haloOffset(zoom);
          ink = {ink.x - h, ink.y - h, ink.width + 2 * h, ink.height + 2 * h};
        }
        EXPECT_FALSE(overlap(ink, field)) << caption->displayName();
        for (const forms::Label* spot : hotspots(b.window)) {
          if (names(*caption, *spot)) continue;
          EXPECT_FALSE(overlap(ink, device.box(spot->rect)))
              << caption->displayName() << " over " << spot->displayName();
        }
      }
    }
  }
}

}  // namespace
