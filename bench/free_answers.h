// A bench's true values, for the teacher who hands out bench numbers: the prism's apex
// angle, the grating's spacing, and the angle of every line in every order.
#pragma once

#include <string>

namespace bench {

std::string answersText(int bench);

}  // namespace bench
