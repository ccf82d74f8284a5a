#pragma once
// Straight-alpha float colour with the few operations palettes need.
#include <cstdint>

#include "geometry.h"

namespace artgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB literal to colour, so palettes read like a design tool's swatches.
inline Color hex(uint32_t rgb, float alpha = 1.f) {
    return {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, alpha};
}
inline Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Positive amount mixes towards white, negative towards black.
inline Color shade(Color c, float amount) {
    Color target = amount > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return mix(c, target, std::fabs(amount));
}
inline Color desaturate(Color c, float t) {
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return mix(c, {grey, grey, grey, c.a}, t);
}

const Color kWhite{1, 1, 1, 1};
const Color kClear{0, 0, 0, 0};

}  // namespace artgen
