#pragma once
// Text as vector shapes built from the DejaVu Sans Bold outlines, so lettering
// gets the same anti-aliasing, outlines and shadows as every other shape.
#include <string>

#include "shape.h"

namespace artgen {

// Loads the font once; throws std::runtime_error if the file is missing.
void loadFont(const std::string& ttfPath);

// ASCII text centred on `origin`, which lies on the baseline.
// `height` is the cap height in pixels; `skew` slants it (italic-ish).
Shape textShape(const std::string& text, Vec2 origin, float height, float skew = 0, float tracking = 0);
float textWidth(const std::string& text, float height, float tracking = 0);

}  // namespace artgen
