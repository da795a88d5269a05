// libFuzzer over the same gestures as the random sequences: every input is a sequence of
// actions on a fresh bench, and a broken invariant aborts with its description.
#include <cstdio>
#include <cstdlib>

#include "chaos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chaos::Session session;
  for (const chaos::Action& a : chaos::decode(data, size, session)) {
    if (const auto broken = session.apply(a)) {
      std::fprintf(stderr, "invariant broken after %s: %s\n", chaos::describe(a).c_str(),
                   broken->c_str());
      std::abort();
    }
  }
  return 0;
}
