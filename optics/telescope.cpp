// Turning the telescope round the stage, and bringing up to date everything that
// depends on where it points.
#include <array>

#include "bench/form1.h"

namespace bench {

namespace {

// A press turns one position in its direction, until the telescope reaches its bound.
// Without the grating nothing is to be seen between 5, 10 and 15, so from the two
// positions named here the telescope jumps five instead.
struct Turn {
  int button;
  int bound;      // the last position in this direction
  int direction;  // +1: towards 19
  std::array<int, 2> jumpsFrom;
};
constexpr std::array<Turn, 2> kTurns = {{
    {forms::kRightButton, 1, -1, {10, 15}},
    {forms::kLeftButton, 19, +1, {10, 5}},
}};
constexpr int kJump = 5;

// Where the coloured lines are laid out from at positions 5 to 15, relative to the
// anchor at 10. 9 and 11 break the pattern on purpose: their sign puts the half's outer
// lines beyond the edge of the field.
constexpr int kFirstLitPosition = 5;
constexpr std::array<int, 11> kAnchorFromGx0 = {
    -770 - 300,  // 5
    -770,        // 6
    -720,        // 7
    -480,        // 8
    +250,        // 9
    0,           // 10
    -250,        // 11
    +480,        // 12
    +720,        // 13
    +770,        // 14
    +770 + 300,  // 15
};

// At the positions outside 5 to 15 the lines are laid out from 0, far left of the
// field, where no rule shows them.
int spectrumAnchor(int wangpos, int gx0) {
  const int i = wangpos - kFirstLitPosition;
  if (i < 0 || i >= static_cast<int>(kAnchorFromGx0.size())) return 0;
  return gx0 + kAnchorFromGx0[static_cast<std::size_t>(i)];
}

}  // namespace

void Form1::tui_MouseDown(int Button) {
  // 1. The elevation screw's captions go as soon as the telescope is touched.
  Label7(0).Visible = false;
  Label7(1).Visible = false;

  // 2. Turn, if the button and the bound allow it.
  for (const Turn& turn : kTurns) {
    if (Button != turn.button || wangpos == turn.bound) continue;
    wang(wangpos).Visible = false;
    tui(wangpos).Visible = false;
    const bool jumps =
        !guang.Visible && (wangpos == turn.jumpsFrom[0] || wangpos == turn.jumpsFrom[1]);
    wangpos += turn.direction * (jumps ? kJump : 1);
    wang(wangpos).Visible = true;
    tui(wangpos).Visible = true;
    break;
  }

  // 3. The screw letters go too.
  Label3.Visible = false;
  Label4.Visible = false;
  Label5.Visible = false;

  // 4.
  setcrossx();

  // 5. The lines are laid out at every position, even where none can be seen.
  guangpu(spectrumAnchor(wangpos, gx0), gy0);

  // 6.
  showspectrum();
  showcross();
  placecross();
  showwindows();

  // 7.
  showtiao();
}

void Form1::showtiao() {
  // The upper hotspot lies by the telescope at 1 to 3, the lower one by 17 to 19. Each
  // is only ever shown here; the way between the two passes 4 or 16, which hides both.
  if (wangpos >= 1 && wangpos <= 3) {
    tiao(2).Visible = true;
  } else if (wangpos >= 17 && wangpos <= 19) {
    tiao(1).Visible = true;
  } else {
    tiao(1).Visible = false;
    tiao(2).Visible = false;
  }
}

}  // namespace bench
