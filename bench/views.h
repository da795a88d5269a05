// What the bench shows in front of its controls without being one: the lab notebook, and
// the magnified vernier window while the student looks into one. Each is drawn afresh from
// the bench's state whenever the window is drawn, in the free corner the scene keeps for it.
#pragma once

#include <vector>

#include "forms/window.h"

namespace bench {

class LabBench;

// A view of the bench's own state, drawn whenever the window is.
class BenchView : public forms::Overlay {
 public:
  explicit BenchView(const LabBench& bench) : bench_(bench) {}

 protected:
  const LabBench& bench_;
};

// The vernier window under the pointer as a magnifying glass shows it, with the lamp's
// light from the upper left: the divided circle's main scale of brushed metal and the
// vernier against it, their lines engraved, under the lens's rounded frame with the
// window's name.
class Magnifier final : public BenchView {
 public:
  using BenchView::BenchView;
  void draw(std::vector<forms::Item>& out) const override;
};

// The notebook's page: what is written down, what follows from it as soon as it can, and
// the button that clears it.
class NotebookPage final : public BenchView {
 public:
  using BenchView::BenchView;
  void draw(std::vector<forms::Item>& out) const override;

 private:
  // Free measurement's page: each reading with what stood on the hair, and the results.
  void drawFree(std::vector<forms::Item>& out, forms::Rect paper) const;
};

// What free measurement adds to the bench: the two-way switch (in both ways of working),
// and in free measurement the bench number, the telescope at its angle, its fine-adjust
// screw, and the view into the telescope: a dark field with the slit's images in their
// colours or the reflected cross, faint hairs, enlarged over the bench on request.
class FreeView final : public BenchView {
 public:
  using BenchView::BenchView;
  void draw(std::vector<forms::Item>& out) const override;
};

// The switch between the languages, drawn over its hotspot: 中文 | EN, the language that
// shows chosen. The bench and the title each show one.
class LanguageSwitchFace final : public forms::Overlay {
 public:
  LanguageSwitchFace(const forms::Window& window, const forms::Label& spot)
      : window_(window), spot_(spot) {}
  void draw(std::vector<forms::Item>& out) const override;

 private:
  const forms::Window& window_;
  const forms::Label& spot_;
};

}  // namespace bench
