// The student's lab notebook: the two windows' readings written down in each measuring
// configuration, and what follows from them: the prism's apex angle by autocollimation,
// the grating's diffraction angles, its spacing from the green line and the wavelengths of
// the yellow lines. Angles are in minutes of arc, wavelengths and spacings in nanometres.
#pragma once

#include <optional>
#include <vector>

#include "optics/setup.h"
#include "optics/spectrum.h"
#include "optics/verniers.h"

namespace optics {

struct Record {
  int position = 0;
  Element element = Element::None;
  Readings readings;
  std::optional<MercuryLine> line;  // with the grating, the line that stood on the hair
  bool operator==(const Record&) const = default;
};

// How far the telescope turned from one reading to another, the short way round the
// circle: 0 to 180°, whichever way it turned and wherever it passed 0°.
int turnedThrough(Angle from, Angle to);

// Autocollimation: between squarely facing one face and the other the telescope turns
// through phi, the angle between the faces' normals; the apex angle is 180° less phi.
struct ApexAngle {
  double phi = 0;
  double apex = 0;
};

// Either side of the straight-through beam the same line stands a diffraction angle out.
struct Diffraction {
  MercuryLine line = MercuryLine::Green546;
  double theta = 0;
};

// A wavelength worked out from the grating's spacing, against the accepted one.
struct Wavelength {
  MercuryLine line = MercuryLine::Yellow577;
  double measured = 0;
  double accepted = 0;
  double differencePercent = 0;
};

class Notebook {
 public:
  // Writes down a configuration's readings, in place of any written there before.
  void record(const Record& record);
  void clear() { records_.clear(); }
  bool empty() const { return records_.empty(); }
  const Record* find(int position, Element element) const;
  // In the order they were first written down.
  const std::vector<Record>& records() const { return records_; }

  // Once both faces are written down: each window's turn between them, their mean phi.
  std::optional<ApexAngle> apexAngle() const;
  // Once both sides of a step are written down with the same line: the telescope turned
  // from the line on one side to the line on the other through twice the diffraction
  // angle, in each window. The angle is half the windows' mean turn.
  std::optional<Diffraction> diffraction(int step) const;
  // From the green line: d = lambda / sin theta.
  std::optional<double> spacing() const;
  // A line other than the green one, from the spacing: lambda = d sin theta.
  std::optional<Wavelength> wavelength(int step) const;

 private:
  std::vector<Record> records_;
};

}  // namespace optics
