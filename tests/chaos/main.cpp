// spectrolab-chaos: random mouse sequences on the headless bench, for as long as asked.
//
//   spectrolab-chaos [--events N] [--sessions N] [--seed S]
//
// Without --seed every session draws a fresh seed. A broken invariant prints the seed,
// the event and the last actions, and the exit status is 1; the same seed and event
// count replay it exactly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "chaos.h"

namespace {

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: spectrolab-chaos [--events N] [--sessions N] [--seed S]\n");
  std::exit(2);
}

std::uint64_t number(const char* text) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 0);
  if (!end || *end != '\0') usage();
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t events = 100000;
  std::size_t sessions = 10;
  bool fixedSeed = false;
  std::uint64_t seed = 0;
  for (int i = 1; i < argc; ++i) {
    const auto value = [&]() -> const char* {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (!std::strcmp(argv[i], "--events"))
      events = number(value());
    else if (!std::strcmp(argv[i], "--sessions"))
      sessions = number(value());
    else if (!std::strcmp(argv[i], "--seed")) {
      seed = number(value());
      fixedSeed = true;
    } else
      usage();
  }
  if (fixedSeed) sessions = 1;

  std::random_device entropy;
  std::size_t total = 0;
  for (std::size_t s = 0; s < sessions; ++s) {
    if (!fixedSeed) seed = (std::uint64_t(entropy()) << 32) ^ entropy();
    if (const auto failure = chaos::run(seed, events)) {
      std::printf("FAILED: seed %llu, event %zu: %s\n", (unsigned long long)failure->seed,
                  failure->event, failure->what.c_str());
      std::printf("last actions, oldest first:\n");
      for (const chaos::Action& a : failure->recent)
        std::printf("  %s\n", chaos::describe(a).c_str());
      std::printf("replay: spectrolab-chaos --seed %llu --events %zu\n",
                  (unsigned long long)failure->seed, failure->event + 1);
      return 1;
    }
    total += events;
    std::printf("seed %llu: %zu events, invariants held\n", (unsigned long long)seed, events);
    std::fflush(stdout);
  }
  std::printf("%zu random events over %zu sessions, no invariant broken\n", total, sessions);
  return 0;
}
