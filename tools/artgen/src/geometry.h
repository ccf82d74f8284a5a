/*
 * Provides the points, rectangles and easing functions that the drawing code computes with. All of
 * it works on plain values and returns new ones, so nothing here keeps state.
 */
#pragma once
// Small 2D vector and rectangle types shared by every drawing routine.
#include <algorithm>
#include <cmath>

namespace artgen {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
// A zero vector comes back as zero instead of dividing by its length.
inline Vec2 normalize(Vec2 a) {
    float l = length(a);
    return l > 0 ? a * (1.f / l) : Vec2{0, 0};
}
// A positive angle turns +x towards +y, which looks clockwise on a canvas whose y runs down.
inline Vec2 rotate(Vec2 a, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Eases from 0 at `e0` to 1 at `e1`, flat beyond both. The edges must differ, since their distance
// is the divisor.
inline float smoothstep(float e0, float e1, float v) {
    float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// Axis-aligned rectangle, min corner inclusive.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    // A `d` above half the width or height makes the corners cross.
    Rect inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
    Rect offset(Vec2 o) const { return {x0 + o.x, y0 + o.y, x1 + o.x, y1 + o.y}; }
};

inline Rect unite(Rect a, Rect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace artgen
