// The state of the bench as one line of JSON: which window shows, the language that shows,
// the experiment's variables, every control's visibility, caption and line, and what both
// windows draw, item by item, the notebook and the magnifier included. The page and the
// headless twin in tests/web both print it, so that a test can compare them after every
// gesture.
#pragma once

#include <string>

#include "bench/lab_bench.h"
#include "forms/device.h"

namespace web {

std::string fingerprint(const bench::LabBench& lab);
// A drawing list as a JSON array, one string an item.
std::string drawingJson(const forms::DisplayList& list);
// For the page's tests: every text of a drawing list as the page draws it through this
// device: its lines with where each starts on its baseline, its em, its halo's colour (null
// for none) and offset in device pixels, and its measured box.
std::string textSteps(const forms::DisplayList& list, const forms::Device& device);

}  // namespace web
