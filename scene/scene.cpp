/*
 * Describes both windows as compile-time tables of control rows, which the accessors at the end
 * hand out. Small constexpr builders fill only the fields one kind of control uses and leave the
 * rest at their defaults. The telescope table and the notebook rectangles feed both the rows and
 * the area accessors, so a control and the code asking about that area read the same value. Row
 * order runs from front-most to back-most, so it decides which control a press reaches where rows
 * overlap.
 */
#include "scene/scene.h"

#include "scene/pictures.h"
#include "scene/texts_zh.h"

namespace scene {

namespace {

using forms::ControlRow;
using forms::Cursor;
using forms::Font;
using forms::Kind;
using forms::ShapeKind;

constexpr forms::Colour kBlue = 0x00FF0000;
constexpr forms::Colour kBlack = 0x00000000;
// Colours the cross drawn by Line10 and Line11, which meet at (12555, 6495) inside the field of
// view.
constexpr forms::Colour kCrossImage = 0x000040C0;
// kYellow, kGreen and kPurple colour the field's lines. The bench places them in pairs mirrored
// about x = 12555, where Line3 and the hidden white line stand: yellow at 765 and 720 twips to
// either side, green at 480 and purple at 240.
constexpr forms::Colour kYellow = 0x0000FFFF;
constexpr forms::Colour kGreen = 0x0000FF00;
constexpr forms::Colour kPurple = 0x00800080;
constexpr forms::Colour kWhite = 0x00FFFFFF;
// The system's button-face grey, the back colour of a plain window.
constexpr forms::Colour kButtonFace = 0x00F0F0F0;

constexpr std::string_view kSong = "宋体";
constexpr Font kSong12{kSong, 12};
constexpr Font kSong105{kSong, 10.5};
constexpr Font kSong18Bold{kSong, 18, true};
// The windows' default font, used only by the two reading captions.
constexpr Font kWindowFont{kSong, 9};

// One row per position, in position order, so position p sits at index p − 1; tui, wang and
// telescopeViews rely on this. In every row the picture's twips are 15 times its pixels: position
// 1 is 4635 × 6690 twips for 309 × 446 pixels, and position 10 is 3990 × 1065 for 266 × 71.
// Positions 7 and 8 share a hotspot.
constexpr TelescopeView kTelescope[] = {
    {1, {6960, 1800, 855, 1215}, {4540, 320, 4635, 6690}, 309, 446},
    {2, {7440, 1920, 735, 1095}, {5880, 1920, 2355, 3600}, 157, 240},
    {3, {7680, 2040, 735, 1095}, {5680, 1920, 3165, 3885}, 211, 259},
    {4, {8400, 2880, 855, 975}, {5400, 2475, 4695, 3645}, 313, 243},
    {5, {9000, 4200, 975, 735}, {6120, 3840, 4125, 2370}, 275, 158},
    {6, {8640, 4560, 1575, 735}, {6195, 4320, 4140, 2130}, 276, 142},
    {7, {8760, 4680, 1455, 735}, {6320, 4680, 3930, 1530}, 262, 102},
    {8, {8760, 4680, 1455, 735}, {6340, 4780, 3945, 1425}, 263, 95},
    {9, {8520, 5400, 1695, 615}, {6310, 5040, 4095, 1545}, 273, 103},
    {10, {8760, 5880, 1575, 375}, {6365, 5535, 3990, 1065}, 266, 71},
    {11, {8760, 6360, 1575, 375}, {6280, 5640, 4095, 1545}, 273, 103},
    {12, {8520, 6720, 1695, 495}, {6230, 5620, 4140, 2010}, 276, 134},
    {13, {8400, 6720, 1815, 615}, {6220, 5660, 4140, 2070}, 276, 138},
    {14, {8640, 6840, 1575, 615}, {6240, 5685, 4140, 2130}, 276, 142},
    {15, {8640, 7200, 1455, 615}, {6270, 6200, 3840, 1770}, 256, 118},
    {16, {7920, 8040, 1215, 1215}, {5550, 6470, 4215, 2985}, 281, 199},
    {17, {7320, 8640, 975, 1455}, {4440, 5140, 5415, 6450}, 361, 430},
    {18, {7320, 9240, 615, 975}, {5745, 6720, 2370, 3645}, 158, 243},
    {19, {6840, 9000, 855, 1575}, {4440, 5270, 4635, 6690}, 309, 446},
};

// Only the pair at the start position is visible once the bench has loaded; the scene
// itself leaves them all visible and the load handler hides the others.
constexpr ControlRow tui(int i) {
  // i runs from 1 to 19 and doubles as the control-array index, so each tui shares its index with
  // the wang at the same position. Any other i reads outside kTelescope during constant evaluation
  // of kBench, which stops the build.
  return {.kind = Kind::Label, .name = "tui", .index = i, .rect = kTelescope[i - 1].hotspot,
          .cursor = Cursor::PinchingHand};
}
// The telescope picture for position i, its key taken from kTelescopeKeys at the same i − 1 as its
// rectangle.
constexpr ControlRow wang(int i) {
  return {.kind = Kind::Image, .name = "wang", .index = i,
          .rect = kTelescope[i - 1].picture, .picture = kTelescopeKeys[i - 1]};
}
// A label with no caption that only catches presses and shows a cursor, the pointing hand unless
// another is named; visible sets whether it is shown at first.
constexpr ControlRow hotspot(std::string_view name, int index, forms::Rect rect,
                              bool visible, Cursor cursor = Cursor::PointingHand) {
  return {.kind = Kind::Label, .name = name, .index = index, .rect = rect, .cursor = cursor,
          .visible = visible};
}
// A label with a caption, blue unless another colour is given; the two reading captions pass an
// empty Font {} here.
constexpr ControlRow text(std::string_view name, int index, forms::Rect rect,
                           std::string_view caption, Font font, bool visible,
                           forms::Colour colour = kBlue) {
  return {.kind = Kind::Label, .name = name, .index = index, .rect = rect, .caption = caption,
          .font = font, .colour = colour, .visible = visible};
}
// A line between two points in the same twips as the rects, with its thickness carried in
// borderWidth; unlike the other builders it sets no rect.
constexpr ControlRow line(std::string_view name, int index, float x1, float y1, float x2,
                           float y2, forms::Colour colour, int width, bool visible = true) {
  return {.kind = Kind::Line, .name = name, .index = index, .x1 = x1, .y1 = y1, .x2 = x2,
          .y2 = y2, .colour = colour, .visible = visible, .borderWidth = width};
}
constexpr ControlRow image(std::string_view name, forms::Rect rect, std::string_view picture,
                            bool stretch, bool visible) {
  return {.kind = Kind::Image, .name = name, .rect = rect, .picture = picture,
          .stretch = stretch, .visible = visible};
}

// Marks a control that stands alone, whereas names such as tui, color and Label13 appear under
// several indexes as control arrays.
constexpr int kNo = forms::kNoIndex;

constexpr forms::Rect kNotebook{9900, 7995, 5400, 2445};
// Shares the notebook's left edge and width, and starts 60 twips below the notebook's bottom at
// 7995 + 2445 = 10440.
constexpr forms::Rect kMagnifier{9900, 10500, 5400, 990};
// The notebook's buttons along its top edge: clear in the top right corner, print and save
// to its left.
constexpr forms::Rect notebookButton(int fromRight) {
  // Each step left is 690 twips: a 630-twip button and a 60-twip gap. With the notebook's right
  // edge at 9900 + 5400 = 15300, clear runs from 14505 to 15135, 165 short of the edge; print
  // starts at 13815 and save at 13125, all with top 8070.
  return {kNotebook.left + kNotebook.width - 795 - fromRight * 690, kNotebook.top + 75, 630, 270};
}
constexpr forms::Rect kClearNotebook = notebookButton(0);
constexpr forms::Rect kPrintNotebook = notebookButton(1);
constexpr forms::Rect kSaveNotebook = notebookButton(2);
// Free measurement: the two-way switch between the ways of working, in the free strip
// between the stage plate and the notebook; the telescope's fine-adjust screw on the base,
// below and right of the divided circle; where the telescope's arm can be taken hold of as
// it turns; the field of view, which a press enlarges; and, while it is enlarged, the
// whole bench, a press anywhere on which puts it back.
constexpr forms::Rect kModeSwitch{6600, 10800, 2640, 390};
constexpr forms::Rect kFineScrew{7260, 7560, 450, 450};
// Its right edge, 4500 + 5400, meets the notebook's left edge at 9900.
constexpr forms::Rect kTelescopeSweep{4500, 900, 5400, 10500};
// The same rectangle as the grey circle Shape1, so shiye covers the drawn field's bounds.
constexpr forms::Rect kFieldOfView{10800, 5040, 3495, 2415};
// Runs the whole design height but stops at the notebook's left edge. As fangda, the front-most
// row, it takes every press left of the notebook while the view is enlarged, and the notebook's
// buttons stay reachable.
constexpr forms::Rect kBenchLeftOfNotebook{0, 0, kNotebook.left, 768 * forms::kTwipsPerPixel};

// Form1, front-most first.
constexpr ControlRow kBench[] = {
    hotspot("fangda", kNo, kBenchLeftOfNotebook, false),
    hotspot("shiye", kNo, kFieldOfView, false),
    hotspot("tiao", 2, {6720, 2760, 1095, 975}, false),
    text("Label7", 0, {6240, 3480, 2055, 495}, text::kChinese.elevationScrew, kSong105, false),
    line("Line10", kNo, 12555, 6255, 12555, 6755, kCrossImage, 2),
    line("Line11", kNo, 12300, 6495, 12800, 6495, kCrossImage, 2),
    line("color", 7, 13320, 5520, 13320, 6520, kYellow, 1),
    line("color", 6, 13275, 5520, 13275, 6520, kYellow, 1),
    line("color", 5, 13035, 5520, 13035, 6520, kGreen, 1),
    line("color", 3, 12315, 5520, 12315, 6520, kPurple, 1),
    line("color", 4, 12795, 5520, 12795, 6520, kPurple, 1),
    line("color", 2, 12075, 5535, 12075, 6535, kGreen, 1),
    line("color", 1, 11835, 5535, 11835, 6535, kYellow, 1),
    line("color", 0, 11790, 5535, 11790, 6535, kYellow, 1),
    tui(3),
    tui(2),
    tui(1),
    wang(3),
    wang(2),
    hotspot("tiao", 1, {6480, 8640, 1335, 615}, false),
    text("Label7", 1, {5760, 8160, 2055, 495}, text::kChinese.elevationScrew, kSong105, false),
    hotspot("Label14", 1, {4080, 9120, 495, 495}, true),
    hotspot("Label22", kNo, {1560, 6600, 615, 255}, false),
    line("color", 8, 12555, 5520, 12555, 6520, kWhite, 2, false),
    tui(12),
    tui(11),
    tui(9),
    wang(11),
    wang(9),
    tui(8),
    tui(7),
    tui(6),
    tui(13),
    tui(14),
    wang(14),
    wang(13),
    wang(12),
    wang(6),
    wang(7),
    wang(8),
    text("Label17", kNo, {4920, 7560, 1215, 495}, text::kChinese.lowerReadingAtStart, {}, false, kBlack),
    text("Label16", kNo, {4800, 3960, 1215, 495}, text::kChinese.upperReadingAtStart, {}, false, kBlack),
    hotspot("label21", kNo, {5400, 7200, 495, 375}, false, Cursor::Eye),
    hotspot("label20", kNo, {5160, 4440, 615, 375}, false, Cursor::Eye),
    hotspot("Label15", 1, {2520, 8280, 375, 495}, true),
    hotspot("Label13", 1, {4080, 7440, 375, 375}, true),
    text("Label5", kNo, {2160, 8400, 375, 375}, "c", kSong18Bold, false),
    line("Line4", kNo, 12375, 6840, 12755, 6840, kBlack, 1),
    line("Line5", kNo, 12555, 6705, 12555, 7025, kBlack, 1),
    hotspot("Label8", kNo, {3960, 1320, 2295, 1815}, true),
    hotspot("Label12", kNo, {2520, 5520, 375, 375}, true),
    text("Label2", kNo, {2160, 5040, 1095, 495}, text::kChinese.lampOn, kSong105, false),
    hotspot("Label6", kNo, {1440, 1440, 1575, 1815}, true),
    tui(19),
    tui(18),
    tui(17),
    hotspot("Label14", 0, {5640, 6480, 495, 495}, true),
    hotspot("Label15", 0, {4560, 5880, 495, 495}, true),
    text("Label3", kNo, {4320, 7080, 375, 375}, "a", kSong18Bold, false),
    text("Label4", kNo, {4440, 9600, 375, 375}, "b", kSong18Bold, false),
    hotspot("Label13", 0, {5760, 5160, 495, 495}, true),
    hotspot("xianshi", kNo, {5160, 5640, 855, 855}, true),
    {.kind = Kind::Shape, .name = "Shape2", .rect = {12240, 6630, 615, 780},
     .colour = kGreen, .outline = kBlack, .shape = ShapeKind::Rectangle},
    line("Line2", kNo, 11385, 6045, 13685, 6045, kBlack, 2),
    line("Line1", kNo, 11685, 5400, 13385, 5400, kBlack, 2),
    wang(18),
    tui(16),
    tui(5),
    tui(4),
    tui(15),
    tui(10),
    image("gongd", {1425, 6120, 180, 150}, "glow", true, true),
    wang(19),
    wang(1),
    wang(5),
    wang(10),
    wang(16),
    image("san", {5280, 5640, 795, 900}, "prism", false, false),
    wang(15),
    wang(4),
    wang(17),
    image("guang", {4800, 5280, 1500, 1500}, "grating", false, false),
    image("Image3", {240, 4200, 6915, 3570}, "lamp_table", false, true),
    image("Image2", {2520, 7320, 2505, 2400}, "stage", false, true),
    line("Line3", kNo, 12555, 5040, 12555, 6360, kBlack, 2),
    {.kind = Kind::Shape, .name = "Shape1", .rect = {10800, 5040, 3495, 2415},
     .colour = 0x00C0C0C0, .outline = 0x00808080, .shape = ShapeKind::Circle},
    image("Image5", {720, 840, 2760, 3000}, "cloth", true, false),
    image("Image4", {3360, 840, 3360, 3000}, "cloth", true, false),
    image("Image1", {720, 840, 6000, 3000}, "tray", false, true),
    text("Label1", kNo, {9840, 600, 5295, 5415}, text::kChinese.instructions, kSong12, true),
    // The notebook's buttons; the bench draws the notebook and the buttons' faces.
    hotspot("qingkong", kNo, kClearNotebook, true),
    hotspot("moshi", kNo, kModeSwitch, true),
    hotspot("weitiao", kNo, kFineScrew, false, Cursor::PinchingHand),
    hotspot("zhuanbi", kNo, kTelescopeSweep, false, Cursor::PinchingHand),
    hotspot("dayin", kNo, kPrintNotebook, true),
    hotspot("baocun", kNo, kSaveNotebook, true),
};

// Form2: the banner over the laboratory photo.
constexpr ControlRow kTitle[] = {
    {.kind = Kind::Image, .name = "Image1", .rect = {2040, 600, 5580, 810}, .picture = "banner",
     .cursor = Cursor::PointingHand},
};

// The client size differs from the design size, which is the bench texture's 1024 × 768 pixels in
// twips; pictureSize lets the layout look up the pixel size of any picture key.
constexpr forms::WindowLayout kBenchWindow{
    .caption = "Form1", .clientWidth = 4680, .clientHeight = 3195,
    // The bench texture's 1024 x 768 pixels hold every control.
    .designWidth = 1024 * forms::kTwipsPerPixel, .designHeight = 768 * forms::kTwipsPerPixel,
    .background = "bench", .backColour = kButtonFace, .cursor = Cursor::Arrow,
    .font = kWindowFont, .pictureSize = &pictureSize, .controls = kBench};

// Unlike the bench, its design size equals its client size, 9075 × 6645 twips, and it is centred;
// the window and its one control, the banner, both use the pointing hand.
constexpr forms::WindowLayout kTitleWindow{
    .caption = "Form2", .clientWidth = 9075, .clientHeight = 6645,
    .designWidth = 9075, .designHeight = 6645,
    .background = "laboratory", .backColour = kButtonFace, .cursor = Cursor::PointingHand,
    .font = kWindowFont, .centred = true, .pictureSize = &pictureSize, .controls = kTitle};

}  // namespace

// Each accessor hands out a namespace-scope constant, so a returned reference or span stays valid
// for the whole run.
const forms::WindowLayout& benchWindow() { return kBenchWindow; }
const forms::WindowLayout& titleWindow() { return kTitleWindow; }
std::span<const TelescopeView> telescopeViews() { return kTelescope; }
forms::Rect notebookArea() { return kNotebook; }
forms::Rect magnifierArea() { return kMagnifier; }

}  // namespace scene
