#include "bench/form1.h"

#include "forms/number.h"

namespace bench {

using forms::Image;
using forms::Label;
using forms::Line;

Form1::Form1(forms::Window& window, forms::Window& title)
    : window(window),
      title(title),
      Label1(window.control<Label>("Label1")),
      Label2(window.control<Label>("Label2")),
      Label3(window.control<Label>("Label3")),
      Label4(window.control<Label>("Label4")),
      Label5(window.control<Label>("Label5")),
      Label7(window.array<Label>("Label7")),
      Label16(window.control<Label>("Label16")),
      Label17(window.control<Label>("Label17")),
      Label6(window.control<Label>("Label6")),
      Label8(window.control<Label>("Label8")),
      Label12(window.control<Label>("Label12")),
      Label22(window.control<Label>("Label22")),
      xianshi(window.control<Label>("xianshi")),
      Label13(window.array<Label>("Label13")),
      Label14(window.array<Label>("Label14")),
      Label15(window.array<Label>("Label15")),
      tiao(window.array<Label>("tiao")),
      label20(window.control<Label>("label20")),
      label21(window.control<Label>("label21")),
      tui(window.array<Label>("tui")),
      wang(window.array<Image>("wang")),
      Image1(window.control<Image>("Image1")),
      Image2(window.control<Image>("Image2")),
      Image3(window.control<Image>("Image3")),
      Image4(window.control<Image>("Image4")),
      Image5(window.control<Image>("Image5")),
      san(window.control<Image>("san")),
      guang(window.control<Image>("guang")),
      gongd(window.control<Image>("gongd")),
      Line10(window.control<Line>("Line10")),
      Line11(window.control<Line>("Line11")),
      color(window.array<Line>("color")) {}

void Form1::Form_Load() {
  // 1-2. The bench waits behind the title window.
  window.Hide();
  title.Show();

  // 3.
  gy0 = 5520;
  gx0 = 11790;
  wangpos = 10;

  // 4. Cover the whole screen.
  window.setTop(0);
  window.setLeft(0);
  window.setWidth(window.runtime().screenWidth());
  window.setHeight(window.runtime().screenHeight());

  // 5. Both faces' cross images start from the scene's horizontal stroke, the second
  //    one 1000 twips higher, so the student has to level them.
  hx1 = forms::toSingle((Line11.X2 + Line11.X1) / 2.0);
  hy1 = Line11.Y1;
  hx2 = forms::toSingle((Line11.X2 + Line11.X1) / 2.0);
  hy2 = forms::toInteger(Line11.Y1 - 1000.0);

  // 6-7. Only the telescope at the start position.
  for (int i = 1; i <= 19; ++i) {
    wang(i).Visible = false;
    tui(i).Visible = false;
  }
  wang(wangpos).Visible = true;
  tui(wangpos).Visible = true;

  // 8. Lamp off, no cross image.
  gongd.Visible = false;
  Line10.Visible = false;
  Line11.Visible = false;

  // 9. The coloured lines hang from gy0, 1000 twips long.
  for (int i = 0; i <= 7; ++i) {
    color(i).Visible = false;
    color(i).Y1 = static_cast<float>(gy0);
    color(i).Y2 = static_cast<float>(gy0 + 1000);
  }
}

void Form1::Form_Unload() {
  // The title window is only hidden; unloading it leaves no window, and the program ends.
  title.Unload();
}

}  // namespace bench
