/*
 * Builds two plain-text reports. answersText takes a bench number, gets that bench's apparatus
 * from optics::free and writes out its true values, including the grating angle of each mercury
 * line. resultsText writes only what the free notebook has worked out so far, one value per line,
 * and writes nothing for a result it does not yet have.
 */
#include "bench/free_answers.h"

#include <cmath>

#include "bench/lab_bench.h"
#include "optics/free_optics.h"
#include "scene/texts.h"
#include "scene/texts.h"

namespace bench {

namespace {

namespace fm = optics::free;
namespace text = scene::text;

// Degrees and minutes to a tenth of a minute, with the sign of the angle.
std::string angle(double degrees) {
  // A space stands in for a plus sign, so positive and negative angles line up; the magnitude is
  // passed on in minutes.
  std::string s = degrees < 0 ? "−" : " ";
  return s += text::workedAngleText(std::fabs(degrees) * 60);
}

}  // namespace

std::string answersText(int bench) {
  const fm::Apparatus a = fm::apparatusOf(bench);
  std::string s = "bench " + fm::benchText(a.bench) + "\n";
  s += "apex angle A = " + text::workedAngleText(a.apex * 60) + " (" + text::decimalText(a.apex, 4) + " deg)\n";
  // Lines per millimetre is 1e6 over the spacing in nm; a spacing of 1665.875 gives 600.29.
  s += "grating spacing d = " + text::decimalText(a.spacing, 3) + " nm (" +
       text::decimalText(1e6 / a.spacing, 2) + " lines/mm, nominal " +
       std::to_string(a.linesPerMm) + ")\n";
  // The eccentricity is held in degrees and printed here in arcminutes.
  s += "circle zero = " + text::decimalText(a.circleZero, 4) + " deg, eccentricity = " +
       text::decimalText(a.eccentricity * 60, 3) + " arcmin\n";
  s += "face normals: " + angle(fm::faceNormal(0, a.apex)) + ", " + angle(fm::faceNormal(1, a.apex)) + "\n";
  s += "lines (wavelength nm, order, angle from straight through):\n";
  for (const fm::GratingImage& image : fm::gratingImages(a.spacing)) {
    // An image with a negative line index is not a mercury line, and kMercury cannot be indexed
    // with it, so it is skipped.
    if (image.line < 0) continue;
    s += "  " + text::decimalText(fm::kMercury[std::size_t(image.line)].wavelength, 2) + "  " +
         text::decimalText(image.order, 0, true) + "  " + angle(image.angle) + "\n";
  }
  return s;
}

std::string resultsText(const LabBench& b) {
  std::string s;
  if (const auto apex = b.freeNotebook.apex())
    s += "apex " + text::decimalText(apex->apex / 60, 4) + "\n";
  if (const auto d = b.freeNotebook.spacing()) s += "spacing " + text::decimalText(*d, 3) + "\n";
  return s;
}

}  // namespace bench
