/*
 * Builds colour functions that capture their parameters by value, so they stay usable after the
 * builder returns; gradients clamp position to 0..1 before mixing two colours.
 */
#include "paint.h"

namespace artgen {

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 a, Vec2 b, Color ca, Color cb) {
    Vec2 d = b - a;
    float len2 = dot(d, d);
    return [=](Vec2 p) { return mix(ca, cb, clamp01(dot(p - a, d) / len2)); };
}

Paint vertical(float y0, float y1, Color top, Color bottom) {
    return linear({0, y0}, {0, y1}, top, bottom);
}

Paint radial(Vec2 c, float r, Color inner, Color outer) {
    return [=](Vec2 p) { return mix(inner, outer, clamp01(length(p - c) / r)); };
}

}  // namespace artgen
