// The field of view through the telescope, in the bench's twips: where its hairs stand,
// where a line can be seen, and where the lines and the cross images are drawn. The scene
// draws the same field; a unit test holds the two together.
#pragma once

namespace optics {

// The vertical hair across the field.
inline constexpr float kHair = 12555;

// The reticle's upper hair: where it crosses the vertical one, the cross image stands once
// the telescope is set square to a face.
inline constexpr float kUpperHair = 5400;

// A spectrum line is seen only while its x lies within this band across the field.
inline constexpr float kBandLeft = 11640;
inline constexpr float kBandRight = 13440;

// The coloured lines hang from the same top at every position, each as long as the others.
inline constexpr int kLineTop = 5520;
inline constexpr int kLineLength = 1000;

// Straight through, the coloured lines are laid out from this x.
inline constexpr int kAnchorStraightThrough = 11790;

// Facing a face squarely, its cross image stands on the hair; each position step either
// side moves it this far across the field.
inline constexpr float kFaceImageStep = 500;

}  // namespace optics
