// A bench's true values, for the teacher who hands out bench numbers: the prism's apex
// angle, the grating's spacing, and the angle of every line in every order.
#pragma once

#include <string>

namespace bench {

std::string answersText(int bench);

class LabBench;
// What the notebook of the way of working that shows has worked out so far, one "name
// value" a line: the apex angle and the spacing in the units --answers prints them in
// ("apex 60.3708", degrees; "spacing 1665.875", nm). For checking a whole run from outside
// the program.
std::string resultsText(const LabBench& bench);

}  // namespace bench
