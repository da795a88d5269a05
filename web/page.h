// What the C++ side asks of the page's script (web/page.js): the drawing steps of one
// frame in device pixels, the message box, and which view shows. Colours are 0xRRGGBB.
#pragma once

extern "C" {

// A frame: the rectangles it redraws (none: the whole canvas), its start on a view's canvas,
// the paper's copies under the clip (mirrored across the width, the height or both), then
// where the window lies: its back colour inside its own rectangle, to which the items that
// follow are clipped.
void page_clip(int x, int y, int width, int height);
void page_begin(int view);
void page_paper(int x, int y, int width, int height, int mirroredX, int mirroredY);
void page_window(int x, int y, int width, int height, int backColour);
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
// One line of text from x at its baseline, in the bundled face at `em` pixels; with a halo
// colour (-1 for none), first drawn in it `haloOffset` pixels off in the eight directions.
void page_text(const char* line, int x, int baseline, double em, int bold, int colour,
               int haloColour, int haloOffset);
void page_end();

// Shows a modal box in the page and returns once it is closed.
void page_box(const char* prompt, const char* title, int error);
// A modal question with two answers; 1 for the first (yes), 0 for the other.
int page_question(const char* prompt, const char* title, const char* yes, const char* no);

// The notebook's papers: the local time (year, month, day, hour, minute); the readings
// downloaded as a CSV file and the print view readied, with a hint how to get the PDF;
// the print view printed; the notebook kept in local storage.
void page_now(int* fields);
void page_save(const char* fileName, const char* csv, int csvSize, const char* reportHtml,
               const char* hint);
void page_print(const char* title, const char* reportHtml);
void page_keep(const char* json);
// The kept notebook could not be taken: it is set aside under a key of its own.
void page_set_aside(const char* why);
// A view was shown or hidden.
void page_show(int view, int shown);
// The program has ended: the page takes no more input.
void page_halt();
}
