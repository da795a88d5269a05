// Free measurement's lab notebook: each reading the student takes, with what stood nearest
// the hair when they took it, and what follows from the student's own readings: the apex
// angle from the two faces, each line's diffraction angle from both sides of an order, the
// spacing from the green line and the other lines' wavelengths from that spacing. A reading
// taken off the hair makes its result as wrong as the reading. Angles in minutes of arc.
#pragma once

#include <optional>
#include <vector>

#include "optics/free_optics.h"

namespace optics::free {

struct Record {
  OnHair sight;  // which face, or which line in which order; its offset is not kept
  Readings readings;
  bool operator==(const Record&) const = default;
};

struct Apex {
  double phi = 0;   // the turn between the faces' normals, both windows averaged
  double apex = 0;  // 180° less phi
};
struct LineAngle {
  int line = 0;
  int order = 1;  // 1 to 3: both sides of it were read
  double theta = 0;
};
struct LineWavelength {
  int line = 0;
  int order = 1;
  double measured = 0;  // nm
  double accepted = 0;
};

class Notebook {
 public:
  // A reading of a face or a line, in place of one of the same taken before; a reading with
  // nothing identifiable on the hair is kept too, but leads to no result.
  void record(Record record);
  void clear() { records_.clear(); }
  bool empty() const { return records_.empty(); }
  const std::vector<Record>& records() const { return records_; }
  const Record* find(const OnHair& sight) const;

  std::optional<Apex> apex() const;
  // Half the windows' mean turn from the line in order -m to the line in order +m.
  std::optional<LineAngle> diffraction(int line, int order) const;
  // Every line read on both sides of an order, lowest order first within a line.
  std::vector<LineAngle> diffractions() const;
  // d = m λ / sin θ from the green line, in the lowest order read on both sides; in nm.
  std::optional<double> spacing() const;
  // λ = d sin θ / m for every other line read on both sides of an order.
  std::vector<LineWavelength> wavelengths() const;

 private:
  std::vector<Record> records_;
};

}  // namespace optics::free
