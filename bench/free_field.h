// What free measurement shows in the field of view, laid out in the bench's own field
// before any enlarging: each slit image the grating forms within ±2° of the axis, as a
// band cut to the disc, in its colour.
#pragma once

#include <vector>

#include "forms/types.h"

namespace bench {

class LabBench;

struct FieldImage {
  double offset;  // degrees from the axis
  double left, top, right, bottom;  // twips
  forms::Colour colour;
};
std::vector<FieldImage> slitImagesInField(const LabBench& bench);

}  // namespace bench
