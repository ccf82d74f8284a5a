#pragma once
// Text as vector shapes built from the DejaVu Sans Bold outlines, so lettering
// gets the same anti-aliasing, outlines and shadows as every other shape.
#include <string>

#include "shape.h"

namespace artgen {

enum class Align { Left, Center, Right };

// Loads the font once; throws std::runtime_error if the file is missing.
void loadFont(const std::string& ttfPath);

// ASCII text whose baseline starts at `origin` (or is centred on it).
// `height` is the cap height in pixels; `skew` slants it (italic-ish).
Shape textShape(const std::string& text, Vec2 origin, float height, Align align = Align::Center, float skew = 0,
                float tracking = 0);
float textWidth(const std::string& text, float height, float tracking = 0);

}  // namespace artgen
