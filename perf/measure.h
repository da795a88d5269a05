// What the start-up measures share: the clock, the median, and the programs named on the
// command line.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace perf {

inline long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Named {
  std::string name, command;
};

// The command line LABEL RUNS NAME=COMMAND...: what it names, or the usage on stderr and
// exit status 2 when fewer than `least` programs are named.
struct Arguments {
  std::string label;
  int runs = 0;
  std::vector<Named> programs;
};

inline Arguments arguments(int argc, char** argv, int least, const char* usage) {
  if (argc < 3 + least) {
    std::fprintf(stderr, "usage: %s LABEL RUNS %s\n", argv[0], usage);
    std::exit(2);
  }
  Arguments out{argv[1], std::atoi(argv[2]), {}};
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    out.programs.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
  }
  return out;
}

}  // namespace perf
