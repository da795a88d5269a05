// Starts Qt programs that link first_paint.cpp, one after the other in turn, and times
// each from just before exec to its first paint and to its exit; the kernel gives the
// peak resident memory. Alternating the programs run by run lets both see the same load
// on a shared machine, so their ratio holds even when the absolute times drift.
//
//   perf_launch LABEL RUNS NAME=PROGRAM...     (the first program is the floor)
//
// With PERF_LAUNCH_OUT set, also appends the medians to that file, a line a program.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "perf/measure.h"

namespace {

using perf::median;
using perf::monotonicNs;

struct Program {
  std::string name;
  std::string path;
  std::vector<double> paintMs, exitMs, peakMb;
};

bool runOnce(Program& p) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const long long start = monotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv("SPECTRO_FIRST_PAINT_FD", std::to_string(fds[1]).c_str(), 1);
    if (!std::getenv("PERF_SHOW_OUTPUT")) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
    }
    execl(p.path.c_str(), p.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const long long end = monotonicNs();
  if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: no first paint reported (status %d)\n", p.name.c_str(), status);
    return false;
  }
  p.paintMs.push_back(double(std::stoll(text) - start) / 1e6);
  p.exitMs.push_back(double(end - start) / 1e6);
  p.peakMb.push_back(double(usage.ru_maxrss) / 1024.0);  // ru_maxrss is in KiB
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const perf::Arguments args = perf::arguments(argc, argv, 1, "NAME=PROGRAM...");
  const std::string& label = args.label;
  const int runs = args.runs;
  std::vector<Program> programs;
  for (const perf::Named& p : args.programs) programs.push_back({p.name, p.command, {}, {}, {}});
  // One untimed run each warms the page cache and the font cache.
  for (Program& p : programs)
    if (!runOnce(p)) return 1;
  for (Program& p : programs) p.paintMs.clear(), p.exitMs.clear(), p.peakMb.clear();
  for (int r = 0; r < runs; ++r)
    for (Program& p : programs)
      if (!runOnce(p)) return 1;

  // For the summary that puts the decoding beside the start-up.
  if (const char* path = std::getenv("PERF_LAUNCH_OUT"))
    if (FILE* out = std::fopen(path, "a")) {
      for (const Program& p : programs)
        std::fprintf(out, "%s\t%s\t%.3f\t%.3f\t%.3f\n", label.c_str(), p.name.c_str(),
                     median(p.paintMs), median(p.exitMs), median(p.peakMb));
      std::fclose(out);
    }

  const Program& floor = programs.front();
  std::printf("start-up, %s, median of %d runs each, alternating\n", label.c_str(), runs);
  std::printf("  %-22s %10s %8s %10s %8s %10s %8s %10s\n", "program", "paint ms", "x floor",
              "exit ms", "x floor", "peak MB", "- floor", "paint min");
  for (const Program& p : programs) {
    const double paint = median(p.paintMs), exit = median(p.exitMs), peak = median(p.peakMb);
    std::printf("  %-22s %10.1f %8.2f %10.1f %8.2f %10.1f %+8.1f %10.1f\n", p.name.c_str(),
                paint, paint / median(floor.paintMs), exit, exit / median(floor.exitMs), peak,
                peak - median(floor.peakMb), *std::min_element(p.paintMs.begin(), p.paintMs.end()));
  }
  return 0;
}
