// What the C++ side asks of the page's script (web/page.js): the drawing steps of one
// frame in device pixels, the message box, and which view shows. Colours are 0xRRGGBB.
#pragma once

extern "C" {

// A frame: the rectangles it redraws (none: the whole canvas), then where the design area
// and the window lie; the paper is drawn under the clip, and the window's back colour
// inside its own rectangle, to which the items that follow are clipped.
void page_clip(int x, int y, int width, int height);
void page_begin(int view, int designX, int designY, int designW, int designH, int windowX,
                int windowY, int windowW, int windowH, int backColour);
void page_image(const char* key, int x, int y, int width, int height);
// A picture over the box, turned about a point by an angle in degrees, clockwise.
void page_turned_image(const char* key, int x, int y, int width, int height, double pivotX,
                       double pivotY, double degrees);
void page_fill(int x, int y, int width, int height, int colour);
void page_line(double x1, double y1, double x2, double y2, int width, int colour);
void page_ellipse(int x, int y, int width, int height, int fill, int border, int borderWidth);
void page_rectangle(int x, int y, int width, int height, int fill, int border, int borderWidth);
// A smooth-edged rectangle or ellipse filled with a gradient along (x1, y1)-(x2, y2).
void page_gradient(int ellipse, int x, int y, int width, int height, double x1, double y1,
                   double x2, double y2, int from, int to);
// Lines one em (`pixels`) apart from the top of the box, each baseline `baseline` of an em
// below its line's top, wrapped at the box's width and never clipped.
void page_text(const char* text, int x, int y, int width, int height, double pixels,
               double baseline, int bold, int colour);
void page_end();

// Shows a modal box in the page and returns once it is closed.
void page_box(const char* prompt, const char* title, int error);
// Asks a question in a modal box and returns 1 for the first answer, 0 for the second.
int page_ask(const char* prompt, const char* title, const char* yes, const char* no);
// A view was shown or hidden.
void page_show(int view, int shown);
// The program has ended: the page takes no more input.
void page_halt();
}
