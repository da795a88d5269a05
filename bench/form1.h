// The bench window: its seven variables, its controls by name, and its handlers. The
// handlers are spread over bench/ (start-up, lamp, stage, hints) and optics/ (the field
// of view, the telescope, the screws, the vernier windows).
#pragma once

#include <cstdint>

#include "forms/window.h"

namespace bench {

class Form1 {
 public:
  Form1(forms::Window& window, forms::Window& title);

  // --- The experiment's variables. Every value stored is a whole number. ---
  int wangpos = 0;  // telescope position, 1 to 19
  int gx0 = 0;      // spectrum anchor at position 10
  int gy0 = 0;      // top of the spectrum lines
  float hx1 = 0;    // centre of the first face's cross image (positions 1 to 3)
  float hy1 = 0;
  float hx2 = 0;  // centre of the second face's cross image (positions 17 to 19)
  std::int16_t hy2 = 0;

  // --- Start-up and shutdown (bench/form1.cpp). ---
  void Form_Load();
  void Form_Unload();

  // --- The field of view (optics/field_of_view.cpp). ---
  void shizi(double hx, double hy);    // places the cross image centred on (hx, hy)
  void guangpu(double gx, double gy);  // lays the coloured lines out from the anchor gx
  void setcrossx();
  void showspectrum();
  void showcross();
  void placecross();
  void showwindows();

  // --- The telescope (optics/telescope.cpp). ---
  void tui_MouseDown(int Button);
  void showtiao();

  // --- The levelling screws and the elevation screw (optics/screws.cpp). ---
  void Label13_MouseDown(int Button);
  void Label14_MouseDown(int Button);
  void tiao_MouseDown(int Button);

  // --- The vernier windows (optics/verniers.cpp). ---
  void label20_MouseMove();
  void label21_MouseMove();

  // --- The lamp and the slit (bench/lamp.cpp). ---
  void Label12_Click();
  void Label22_MouseDown(int Button);
  void Label22_Click();

  // --- The prism, the grating and the stage (bench/stage.cpp). ---
  void Label6_Click();
  void Label8_Click();
  void xianshi_Click();

  // --- Hover hints (bench/hints.cpp). ---
  void Form_MouseMove();
  void Image3_MouseMove();
  void wang_MouseMove();
  void tui_MouseMove();
  void Label12_MouseMove();
  void Label13_MouseMove();
  void Label14_MouseMove();
  void Label15_MouseMove();
  void xianshi_MouseMove();
  void tiao_MouseMove();

  forms::Window& window;
  forms::Window& title;

  // --- Controls. ---
  forms::Label& Label1;
  forms::Label& Label2;
  forms::Label& Label3;
  forms::Label& Label4;
  forms::Label& Label5;
  forms::ControlArray<forms::Label> Label7;
  forms::Label& Label16;
  forms::Label& Label17;
  forms::Label& Label6;
  forms::Label& Label8;
  forms::Label& Label12;
  forms::Label& Label22;
  forms::Label& xianshi;
  forms::ControlArray<forms::Label> Label13;
  forms::ControlArray<forms::Label> Label14;
  forms::ControlArray<forms::Label> Label15;
  forms::ControlArray<forms::Label> tiao;
  forms::Label& label20;
  forms::Label& label21;
  forms::ControlArray<forms::Label> tui;
  forms::ControlArray<forms::Image> wang;
  forms::Image& Image1;
  forms::Image& Image2;
  forms::Image& Image3;
  forms::Image& Image4;
  forms::Image& Image5;
  forms::Image& san;
  forms::Image& guang;
  forms::Image& gongd;
  forms::Line& Line10;
  forms::Line& Line11;
  forms::ControlArray<forms::Line> color;
};

}  // namespace bench
