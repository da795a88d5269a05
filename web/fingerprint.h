// The state of the bench as one line of JSON: which window shows, the experiment's
// variables, and every control's visibility, caption and line. The page and the headless
// twin in tests/web both print it, so that a test can compare them after every gesture.
#pragma once

#include <string>

#include "bench/lab_bench.h"

namespace web {

std::string fingerprint(const bench::LabBench& lab);

}  // namespace web
