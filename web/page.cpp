// The calls into the page's script: each hands its arguments to the script's object.
#include "web/page.h"

#include <emscripten/emscripten.h>

// Each of these passes its arguments to the matching method on Module.page; text pointers are read
// from the module's memory with UTF8ToString, and numbers go as they are.
EM_JS(void, page_clip, (int x, int y, int w, int h), { Module.page.clip(x, y, w, h); });
EM_JS(void, page_begin, (int view), { Module.page.begin(view); });
EM_JS(void, page_paper, (int x, int y, int w, int h, int mirroredX, int mirroredY),
      { Module.page.paper(x, y, w, h, mirroredX, mirroredY); });
EM_JS(void, page_window, (int x, int y, int w, int h, int back),
      { Module.page.window(x, y, w, h, back); });
EM_JS(void, page_image, (const char* key, int x, int y, int w, int h),
      { Module.page.image(UTF8ToString(key), x, y, w, h); });
EM_JS(void, page_turned_image,
      (const char* key, int x, int y, int w, int h, double px, double py, double degrees),
      { Module.page.turnedImage(UTF8ToString(key), x, y, w, h, px, py, degrees); });
EM_JS(void, page_fill, (int x, int y, int w, int h, int colour),
      { Module.page.fill(x, y, w, h, colour); });
EM_JS(void, page_line, (double x1, double y1, double x2, double y2, int width, int colour),
      { Module.page.line(x1, y1, x2, y2, width, colour); });
// Ellipse and rectangle share page.shape and are told apart by its first argument, true for an
// ellipse.
EM_JS(void, page_ellipse, (int x, int y, int w, int h, int fill, int border, int bw),
      { Module.page.shape(true, x, y, w, h, fill, border, bw); });
EM_JS(void, page_rectangle, (int x, int y, int w, int h, int fill, int border, int bw),
      { Module.page.shape(false, x, y, w, h, fill, border, bw); });
EM_JS(void, page_gradient,
      (int ellipse, int x, int y, int w, int h, double x1, double y1, double x2, double y2,
       int from, int to),
      { Module.page.gradient(ellipse, x, y, w, h, x1, y1, x2, y2, from, to); });
// One line of text per call, placed by its start x and its baseline; the halo and its offset
// travel as ints.
EM_JS(void, page_text,
      (const char* line, int x, int baseline, double em, int bold, int colour, int halo,
       int haloOffset),
      { Module.page.text(UTF8ToString(line), x, baseline, em, bold, colour, halo, haloOffset); });
EM_JS(void, page_end, (), { Module.page.end(); });

// The handler that shows the box waits here, its stack saved, until the box is closed.
EM_ASYNC_JS(void, wait_for_box, (const char* prompt, const char* title, int error),
            { await Module.page.box(UTF8ToString(prompt), UTF8ToString(title), error); });
// A plain function around the asynchronous one, so C++ callers make an ordinary call that returns
// only once the page's box promise settles.
void page_box(const char* prompt, const char* title, int error) {
  wait_for_box(prompt, title, error);
}
EM_ASYNC_JS(int, wait_for_question,
            (const char* prompt, const char* title, const char* yes, const char* no), {
              return await Module.page.question(UTF8ToString(prompt), UTF8ToString(title),
                                                UTF8ToString(yes), UTF8ToString(no));
            });
// Returns what the page's question promise resolves to, as an int.
int page_question(const char* prompt, const char* title, const char* yes, const char* no) {
  return wait_for_question(prompt, title, yes, no);
}
// Writes five ints into fields: year, month counted from 1 (Date counts from 0, hence the +1),
// day, hour and minute, in local time. fields>>2 turns the byte address into a HEAP32 index, so
// fields must point at five aligned ints.
EM_JS(void, page_now, (int* fields), {
  const d = new Date();
  [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes()].forEach(
      (v, i) => { HEAP32[(fields >> 2) + i] = v; });
});
// The CSV goes byte for byte: decoded as text, its byte-order mark would be dropped.
EM_JS(void, page_save,
      (const char* file, const char* csv, int size, const char* html, const char* hint), {
        Module.page.save(UTF8ToString(file), HEAPU8.slice(csv, csv + size), UTF8ToString(html),
                         UTF8ToString(hint));
      });
EM_JS(void, page_print, (const char* title, const char* html),
      { Module.page.print(UTF8ToString(title), UTF8ToString(html)); });
EM_JS(void, page_keep, (const char* json), { Module.page.keep(UTF8ToString(json)); });
// Passes on the reason a kept notebook could not be read.
EM_JS(void, page_set_aside, (const char* why), { Module.page.setAside(UTF8ToString(why)); });
// view is the page's id for a window, 0 or 1, and shown is passed as an int flag.
EM_JS(void, page_show, (int view, int shown), { Module.page.show(view, shown); });
EM_JS(void, page_halt, (), { Module.page.halt(); });
