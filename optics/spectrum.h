// The mercury spectrum through the grating: eight coloured lines, four to each side of the
// straight-through beam, and the rules for which of them the field of view shows.
#pragma once

#include <array>
#include <optional>

#include "optics/field_of_view.h"
#include "optics/setup.h"

namespace optics {

inline constexpr int kSpectralLines = 8;

// Where the lines are laid out from at each position. Outside 5 to 15 they are laid out
// from 0, far left of the field, where no rule shows them.
int spectrumAnchor(int position);

// The x of each line laid out from an anchor: mirror-symmetric about anchor + 770, the
// yellow pairs 50 twips apart.
std::array<float, kSpectralLines> lineXs(double anchor);

// Whether a line at x can be seen: lines 0 to 3 (one order) at positions 11 to 15, lines
// 4 to 7 (the other) at 5 to 9, each only with the lamp lit and the grating on, and only
// while x lies within the field's visible band.
bool lineSeen(int line, float x, const Setup& setup);

// The slit's direct image: straight through, with the lamp lit and the grating on.
bool slitImageSeen(const Setup& setup);

// The mercury lines the grating spreads. The longer the wavelength, the further out it is
// diffracted: turning outward from the straight-through beam, the telescope meets the
// violet line, the green one, then the two yellow ones.
enum class MercuryLine { Violet436, Green546, Yellow577, Yellow579 };
// The line's accepted wavelength in vacuum, in nanometres.
double wavelength(MercuryLine line);
// Which mercury line each of the eight coloured lines shows: in either order the line laid
// out furthest from the straight-through beam is the longest wave.
MercuryLine mercuryLine(int line);

// The line of the order in view that stands on the hair at a position: one within half
// the yellow pair's spacing of it.
std::optional<MercuryLine> lineOnHair(int position);

}  // namespace optics
