// The view through the telescope: placing the cross image and the spectrum lines, and
// the rules that decide what of it is seen for the present state of the bench.
#include <array>
#include <initializer_list>

#include "bench/form1.h"
#include "forms/number.h"

namespace bench {

namespace {

// How far right of the anchor each coloured line stands: mirror-symmetric about
// anchor + 770, the yellow pairs 50 twips apart.
constexpr std::array<int, 8> kLineOffsets = {0, 50, 290, 530, 1010, 1250, 1490, 1540};

// The X1 range in which a coloured line can be seen in the field.
constexpr float kBandLeft = 11640;
constexpr float kBandRight = 13440;

bool between(int value, int low, int high) { return value >= low && value <= high; }
bool isOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (value == v) return true;
  return false;
}

}  // namespace

void Form1::shizi(double hx, double hy) {
  Line10.X1 = forms::toSingle(hx);
  Line10.X2 = forms::toSingle(hx);
  Line10.Y1 = forms::toSingle(hy - 250);
  Line10.Y2 = forms::toSingle(hy + 250);
  // The horizontal stroke takes the length and the midpoint of the vertical one as set.
  Line11.X1 = forms::toSingle(Line10.X1 - (double(Line10.Y2) - Line10.Y1) / 2);
  Line11.X2 = forms::toSingle(Line10.X1 + (double(Line10.Y2) - Line10.Y1) / 2);
  Line11.Y1 = forms::toSingle((double(Line10.Y1) + Line10.Y2) / 2);
  Line11.Y2 = forms::toSingle((double(Line10.Y1) + Line10.Y2) / 2);
}

void Form1::guangpu(double gx, double gy) {
  for (int i = 0; i <= 7; ++i) {
    const double v = gx + kLineOffsets[static_cast<std::size_t>(i)];
    color(i).X1 = forms::toSingle(v);
    color(i).X2 = forms::toSingle(v);
    // The elevation screw tilts the whole telescope: the lines move with the cross.
    color(i).Y1 = forms::toSingle(gy);
    color(i).Y2 = forms::toSingle(gy + 1000);
  }
}

void Form1::showspectrum() {
  const auto showHalf = [this](int first, int lowPosition, int highPosition) {
    for (int i = first; i <= first + 3; ++i) {
      color(i).Visible = between(wangpos, lowPosition, highPosition) && gongd.Visible &&
                         guang.Visible;
      if (color(i).X1 > kBandRight)
        color(i).Visible = false;
      else if (color(i).X1 < kBandLeft)
        color(i).Visible = false;
    }
  };
  showHalf(0, 11, 15);
  showHalf(4, 5, 9);
  color(8).Visible = wangpos == 10 && gongd.Visible && guang.Visible;
}

void Form1::showcross() {
  const bool seen = isOneOf(wangpos, {1, 2, 3, 17, 18, 19}) && san.Visible;
  Line10.Visible = seen;
  Line11.Visible = seen;
}

void Form1::placecross() {
  if (between(wangpos, 17, 19))
    shizi(hx2, hy2);
  else if (between(wangpos, 1, 3))
    shizi(hx1, hy1);
}

void Form1::setcrossx() {
  // One position step moves the image 500 twips; at 2 and 18 it stands on the hair.
  switch (wangpos) {
    case 1: hx1 = 12055; break;
    case 2: hx1 = 12555; break;
    case 3: hx1 = 13055; break;
    case 17: hx2 = 12055; break;
    case 18: hx2 = 12555; break;
    case 19: hx2 = 13055; break;
    default: break;
  }
}

void Form1::showwindows() {
  const bool prismMeasurement = san.Visible && isOneOf(wangpos, {2, 18}) && hy1 == hy2;
  const bool gratingMeasurement =
      gongd.Visible && guang.Visible && isOneOf(wangpos, {6, 7, 8, 12, 13, 14});
  label21.Visible = prismMeasurement || gratingMeasurement;
  label20.Visible = prismMeasurement || gratingMeasurement;
}

}  // namespace bench
