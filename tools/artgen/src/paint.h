#pragma once
// Paints decide the colour of each covered pixel: flat, gradients, patterns.
#include <functional>

#include "color.h"

namespace artgen {

using Paint = std::function<Color(Vec2)>;

Paint solid(Color c);
// Linear gradient from a (colour ca) to b (colour cb), clamped.
Paint linear(Vec2 a, Vec2 b, Color ca, Color cb);
// Vertical gradient over a shape's height: the usual soft "lit from above" look.
Paint vertical(float y0, float y1, Color top, Color bottom);
Paint radial(Vec2 center, float radius, Color inner, Color outer);

}  // namespace artgen
