// Start-up as the user sees it, from outside the process: the time from just before exec
// to the X server's MapNotify for the program's first window (found by its _NET_WM_PID),
// and to the moment one-pixel reads at that window's centre find it painted. Programs
// alternate run by run, so that all of them see the same load on a shared machine.
//
//   perf_outside LABEL RUNS NAME=COMMAND...     (the first program is the floor)
//
// COMMAND is a program and its arguments, separated by spaces. Run on an X server without
// a window manager (the window is then a child of the root). Before the timed runs one
// untimed run of each program waits until its window has settled and reads its centre:
// that colour is what "painted" means in the timed runs. The floor (perf/floor.cpp) is
// given the size of the measured program's first window in PERF_FLOOR_SIZE, as device
// pixels, and so fills a window of that size.
//
// A program that links first_paint.cpp also writes the time its own first paint ended
// (SPECTRO_FIRST_PAINT_FD); it stays up (SPECTRO_FIRST_PAINT_STAY) until the pixels are
// read. That in-process figure is printed beside the outside one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "perf/measure.h"

namespace {

using perf::median;
using perf::monotonicNs;

struct Program {
  std::string name;
  std::vector<std::string> command;
  uint32_t painted = 0;  // the settled colour at the window's centre
  std::vector<double> mapMs, paintMs, insideMs, peakMb;
};

struct Run {
  double mapMs = 0, paintMs = 0, insideMs = -1, peakMb = 0;
  uint16_t width = 0, height = 0;
  uint32_t first = 0, last = 0;  // the centre's colour when mapped, and at the end
};

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "perf_outside: no X display\n");
      std::exit(2);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    pidAtom_ = atom ? atom->atom : XCB_NONE;
    std::free(atom);
    xcb_flush(connection_);
  }
  ~Display() { xcb_disconnect(connection_); }

  // The next window mapped on the root whose _NET_WM_PID is `pid`, or none by the deadline.
  xcb_window_t waitForMap(pid_t pid, long long deadline) {
    while (monotonicNs() < deadline) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (!event) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&fd, 1, 5);
        continue;
      }
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      if (pidOf(window) == uint32_t(pid)) return window;
    }
    return XCB_NONE;
  }

  bool size(xcb_window_t window, uint16_t& width, uint16_t& height) {
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!g) return false;
    width = g->width;
    height = g->height;
    std::free(g);
    return true;
  }

  // The colour of one pixel of the window, or false once the window is gone.
  bool pixel(xcb_window_t window, int16_t x, int16_t y, uint32_t& colour) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u),
        nullptr);
    if (!image) return false;
    colour = 0;
    std::memcpy(&colour, xcb_get_image_data(image),
                std::min<size_t>(sizeof colour, size_t(xcb_get_image_data_length(image))));
    colour &= 0xffffff;
    std::free(image);
    return true;
  }

 private:
  uint32_t pidOf(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
      pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t pidAtom_ = XCB_NONE;
};

// One start: exec, the map, then reads at the centre every quarter millisecond until it
// shows `painted`; with `settle`, waits that long instead and reads the settled colour.
bool startOnce(Display& display, const Program& p, const std::string& floorSize, bool settle,
               Run& run) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const long long start = monotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    const int inside = dup(fds[1]);  // without O_CLOEXEC: the program writes to it
    setenv("SPECTRO_FIRST_PAINT_FD", std::to_string(inside).c_str(), 1);
    setenv("SPECTRO_FIRST_PAINT_STAY", "1", 1);
    if (!floorSize.empty()) setenv("PERF_FLOOR_SIZE", floorSize.c_str(), 1);
    if (!std::getenv("PERF_SHOW_OUTPUT")) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
    }
    std::vector<char*> argv;
    for (const std::string& a : p.command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  bool ok = false;
  const xcb_window_t window = display.waitForMap(pid, start + 20'000'000'000LL);
  if (window != XCB_NONE && display.size(window, run.width, run.height)) {
    run.mapMs = double(monotonicNs() - start) / 1e6;
    const int16_t x = int16_t(run.width / 2), y = int16_t(run.height / 2);
    ok = display.pixel(window, x, y, run.first);
    if (settle) {
      usleep(1'500'000);
      ok = ok && display.pixel(window, x, y, run.last);
    } else {
      const long long deadline = start + 20'000'000'000LL;
      for (run.last = run.first; ok && run.last != p.painted; usleep(250)) {
        ok = display.pixel(window, x, y, run.last) && monotonicNs() < deadline;
        if (ok && run.last == p.painted) run.paintMs = double(monotonicNs() - start) / 1e6;
      }
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakMb = double(usage.ru_maxrss) / 1024.0;
  char text[64] = {};
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  if (read(fds[0], text, sizeof text - 1) > 0)
    run.insideMs = double(std::atoll(text) - start) / 1e6;
  close(fds[0]);
  if (!ok) std::fprintf(stderr, "perf_outside: %s: no window painted\n", p.name.c_str());
  return ok;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const perf::Arguments args =
      perf::arguments(argc, argv, 2, "FLOOR=COMMAND PROGRAM=COMMAND...");
  const std::string& label = args.label;
  const int runs = args.runs;
  std::vector<Program> programs;
  for (const perf::Named& p : args.programs)
    programs.push_back({p.name, words(p.command), 0, {}, {}, {}, {}});
  Display display;

  // Untimed: the measured program's window size (the floor's size), then every program's
  // settled centre.
  std::string floorSize;
  Program& floor = programs.front();
  for (size_t i = 1; i <= programs.size(); ++i) {
    Program& p = programs[i % programs.size()];
    Run run;
    if (!startOnce(display, p, floorSize, true, run)) return 1;
    p.painted = run.last;
    if (i == 1) floorSize = std::to_string(run.width) + "x" + std::to_string(run.height);
    if (run.first == run.last)
      std::fprintf(stderr,
                   "perf_outside: %s: its centre shows %06x before and after the paint; "
                   "the figures for it are the map's\n",
                   p.name.c_str(), run.last);
  }

  for (int r = 0; r < runs; ++r)
    for (Program& p : programs) {
      Run run;
      if (!startOnce(display, p, &p == &floor ? floorSize : std::string(), false, run)) return 1;
      p.mapMs.push_back(run.mapMs);
      p.paintMs.push_back(run.paintMs ? run.paintMs : run.mapMs);
      if (run.insideMs >= 0) p.insideMs.push_back(run.insideMs);
      p.peakMb.push_back(run.peakMb);
    }

  std::printf(
      "start-up seen from outside, %s, window %s device pixels, median of %d runs each, "
      "alternating\n",
      label.c_str(), floorSize.c_str(), runs);
  std::printf("  %-12s %9s %11s %8s %13s %8s %10s %8s\n", "program", "map ms", "painted ms",
              "x floor", "in-process ms", "x floor", "peak MB", "- floor");
  for (const Program& p : programs)
    std::printf("  %-12s %9.1f %11.1f %8.2f %13.1f %8.2f %10.1f %+8.1f\n", p.name.c_str(),
                median(p.mapMs), median(p.paintMs), median(p.paintMs) / median(floor.paintMs),
                median(p.insideMs), median(p.insideMs) / median(floor.insideMs), median(p.peakMb),
                median(p.peakMb) - median(floor.peakMb));
  return 0;
}
