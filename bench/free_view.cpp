// What free measurement draws over the bench: the two-way switch, the bench number, the
// telescope at its angle with its fine-adjust screw, and the view into the telescope.
#include <algorithm>
#include <cmath>

#include "bench/drawing.h"
#include "bench/free_field.h"
#include "bench/lab_bench.h"
#include "bench/views.h"
#include "optics/cross_image.h"
#include "optics/free_optics.h"
#include "scene/texts.h"
#include "scene/scene.h"

namespace bench {

namespace {

using namespace drawing;
namespace fm = optics::free;
namespace text = scene::text;

constexpr Colour kChosenLit = rgb(0x3D, 0x6F, 0xC4);
constexpr Colour kChosenShaded = rgb(0x22, 0x4E, 0x9A);
constexpr Colour kChosenPrint = rgb(0xFF, 0xFF, 0xFF);
constexpr double kSwitchPoints = 9;

// The eyepiece's black housing round the field; the field, darkest at its rim; the faintly
// lit hairs; the illuminated cross's little window; the reflected cross.
constexpr Colour kHousingLit = rgb(0x4A, 0x4E, 0x55);
constexpr Colour kHousingShaded = rgb(0x15, 0x16, 0x19);
constexpr Colour kRim = rgb(0x00, 0x00, 0x00);
constexpr Colour kDark = rgb(0x0C, 0x0E, 0x13);
constexpr Colour kHair = rgb(0x6E, 0x6C, 0x60);
constexpr Colour kCrossWindow = rgb(0x12, 0x3A, 0x14);
constexpr Colour kCrossImage = rgb(0xFF, 0x8A, 0x50);
constexpr Colour kWhiteImage = rgb(0xFF, 0xFF, 0xF4);
constexpr double kHousing = 1.2;  // the housing's radius, in the field's
constexpr int kVignetteSteps = 6;
// The hairs and the cross's window where the standard field has them.
constexpr double kUpperHairY = 5400;
constexpr double kMiddleHairY = 6045;
constexpr forms::Rect kCrossWindowRect{12240, 6630, 615, 780};

// The field drawn with its centre at (x, y) and radius r; everything in it is laid out in
// the bench's own field and mapped there.
struct FieldPlace {
  double x, y, scale;
  double mapX(double fx) const { return x + (fx - fm::kFieldCentreX) * scale; }
  double mapY(double fy) const { return y + (fy - fm::kFieldCentreY) * scale; }
  Rect disc(double r) const {
    return {Twips(std::lround(x - r)), Twips(std::lround(y - r)), Twips(std::lround(2 * r)),
            Twips(std::lround(2 * r))};
  }
};

Rect between(double left, double top, double right, double bottom) {
  const Twips l = Twips(std::lround(left)), t = Twips(std::lround(top));
  return {l, t, std::max<Twips>(1, Twips(std::lround(right)) - l),
          std::max<Twips>(1, Twips(std::lround(bottom)) - t)};
}

Colour lineColour(const fm::GratingImage& image) {
  if (image.line < 0) return kWhiteImage;
  const fm::MercuryLine& hg = fm::kMercury[std::size_t(image.line)];
  // Faint lines glow less against the dark; none sinks into it.
  return mix(kDark, rgb(hg.red, hg.green, hg.blue), std::clamp(0.55 + 0.45 * image.intensity, 0.0, 1.0));
}

void stroke(std::vector<Item>& out, const FieldPlace& at, fm::Segment s, Colour colour, int width) {
  const auto cut = fm::clipToField(s);
  if (!cut) return;
  out.push_back(forms::LineItem{float(at.mapX(cut->x1)), float(at.mapY(cut->y1)),
                                float(at.mapX(cut->x2)), float(at.mapY(cut->y2)),
                                std::max(1, int(std::lround(width * at.scale))), colour});
}

}  // namespace

std::vector<FieldImage> slitImagesInField(const LabBench& b) {
  std::vector<FieldImage> images;
  if (!b.gratingOn() || !b.lampLit()) return images;
  const double width = fm::imageWidth(b.slitWidth());
  // A band never narrower than a pixel, cut to the disc at both its edges.
  const double half = std::max(width * fm::kFieldRadius / fm::kHalfField / 2, 7.5);
  for (const fm::GratingImage& image : fm::gratingImages(b.apparatus.spacing)) {
    const double offset = image.angle - b.telescopeDegrees();
    if (!fm::inField(offset)) continue;
    const double centre = fm::fieldX(offset);
    const auto left = fm::lineSpan(centre - half), right = fm::lineSpan(centre + half);
    if (!left || !right) continue;
    images.push_back({offset, centre - half, std::max(left->top, right->top), centre + half,
                      std::min(left->bottom, right->bottom), lineColour(image)});
  }
  return images;
}

namespace {

void drawField(std::vector<Item>& out, const LabBench& b, const FieldPlace& at) {
  const double r = fm::kFieldRadius * at.scale;
  auto housing = fill(at.disc(r * kHousing), kHousingLit);
  housing.shape = forms::ShapeKind::Circle;
  housing.to = kHousingShaded;
  housing.x1 = float(at.x - r), housing.y1 = float(at.y - r);
  housing.x2 = float(at.x + r), housing.y2 = float(at.y + r);
  out.push_back(housing);
  for (int i = 0; i < kVignetteSteps; ++i) {
    auto ring = fill(at.disc(r * (1 - 0.035 * i)), mix(kRim, kDark, double(i) / (kVignetteSteps - 1)));
    ring.shape = forms::ShapeKind::Circle;
    out.push_back(ring);
  }

  // The hairs, and the window of the illuminated cross below them.
  const Rect w = kCrossWindowRect;
  if (const auto top = fm::lineSpan(w.left); top && top->bottom > w.top)
    out.push_back(fill(between(at.mapX(w.left), at.mapY(w.top), at.mapX(w.left + w.width),
                               at.mapY(std::min<double>(w.top + w.height, top->bottom))),
                       kCrossWindow));
  const double edge = fm::kFieldRadius;
  stroke(out, at, {fm::kFieldCentreX, fm::kFieldCentreY - edge, fm::kFieldCentreX, fm::kFieldCentreY + edge}, kHair, 1);
  for (const double y : {kUpperHairY, kMiddleHairY})
    stroke(out, at, {fm::kFieldCentreX - edge, y, fm::kFieldCentreX + edge, y}, kHair, 1);

  for (const FieldImage& i : slitImagesInField(b))
    out.push_back(fill(between(at.mapX(i.left), at.mapY(i.top), at.mapX(i.right), at.mapY(i.bottom)),
                       i.colour));
  const double telescope = b.telescopeDegrees();
  if (b.prismOn()) {
    for (int face = 0; face < 2; ++face) {
      const double offset = fm::crossOffset(telescope, fm::faceNormal(face, b.apparatus.apex));
      if (!fm::inField(offset)) continue;
      const double height = face == 0 ? b.imageHeights.first : b.imageHeights.second;
      const optics::Cross cross = optics::crossAt(fm::fieldX(offset), height);
      for (const optics::Stroke& s : {cross.vertical, cross.horizontal})
        stroke(out, at, {s.x1, s.y1, s.x2, s.y2}, kCrossImage, 2);
    }
  }
}

void drawModeSwitch(std::vector<Item>& out, const LabBench& b) {
  const Rect r = b.modeSwitch.rect;
  const forms::Font& family = b.window.layout().font;
  buttonFace(out, r, pixels(5));
  const Rect inside = inset(r, pixels(1), pixels(1), pixels(1), pixels(1));
  // The standard bench on the left third, free measurement on the rest.
  const Twips split = inside.width / 3;
  const Rect halves[] = {{inside.left, inside.top, split, inside.height},
                         {inside.left + split, inside.top, inside.width - split, inside.height}};
  const std::string_view names[] = {text::current().standardMode, text::current().freeMode};
  for (int i = 0; i < 2; ++i) {
    const bool chosen = (i == 1) == b.freeMode();
    if (chosen) roundedRect(out, inset(halves[i], pixels(1), pixels(1), pixels(1), pixels(1)), pixels(3), kChosenLit, kChosenShaded);
    const Twips width = pixels(int(names[i].size() / 3) * pixelSize(kSwitchPoints));
    out.push_back(textItem({halves[i].left + (halves[i].width - width) / 2, halves[i].top + pixels(4),
                            width + pixels(2), halves[i].height - pixels(4)},
                           names[i], family, kSwitchPoints, chosen ? kChosenPrint : kPrintGrey, chosen));
  }
}

}  // namespace

void FreeView::draw(std::vector<Item>& out) const {
  const LabBench& b = bench_;
  drawModeSwitch(out, b);
  if (!b.freeMode()) return;

  const Rect sw = b.modeSwitch.rect;
  out.push_back(textItem({sw.left, sw.top - pixels(18), sw.width, pixels(16)},
                         text::benchNumberText(fm::benchText(b.apparatus.bench)),
                         b.window.layout().font, kSwitchPoints, kPrintGrey, true));

  // The telescope: the straight-through view's arm, turned about the stage's centre.
  const Rect stage = b.stageArea();
  out.push_back(forms::TurnedImageItem{"telescope_arm", scene::telescopeViews()[scene::kStraightThroughView].picture,
                                       float(stage.left + stage.width / 2.0),
                                       float(stage.top + stage.height / 2.0),
                                       float(b.telescopeDegrees())});
  out.push_back(forms::ImageItem{"fine_screw", b.fineScrew.rect});

  drawField(out, b, {fm::kFieldCentreX, fm::kFieldCentreY, 1});
  if (b.fieldEnlarged) {
    const Rect all = b.enlargedField.rect;
    drawField(out, b, {all.left + all.width / 2.0, all.top + all.height / 2.0, 3});
  }
}

}  // namespace bench
