#pragma once
// Drawing helper for sticker icons: icons are authored in a unit square
// (-50..50 on both axes, y down) and every part gets the same bold look.
#include <initializer_list>
#include <vector>

#include "canvas.h"
#include "draw.h"

namespace artgen {

class Icon {
public:
    Icon(Canvas& canvas, Vec2 center, float pixelsPerUnit) : canvas_(canvas), center_(center), k_(pixelsPerUnit) {}

    Vec2 p(float x, float y) const { return center_ + Vec2{x, y} * k_; }
    float u(float v) const { return v * k_; }

    Shape circle(float x, float y, float r) const;
    Shape ellipse(float x, float y, float rx, float ry) const;
    Shape box(float x0, float y0, float x1, float y1, float radius = 0) const;
    Shape capsule(float x0, float y0, float x1, float y1, float r) const;
    Shape poly(std::initializer_list<Vec2> unitPoints) const;
    Shape path(const std::vector<Vec2>& unitPoints, float r) const;
    Shape star(float x, float y, int points, float outer, float inner, float rotation = 0) const;
    Shape rotated(const Shape& s, float x, float y, float degrees) const;

    // Bold part: gradient body, dark outline, rim light.
    void part(const Shape& s, Color c) const;
    // Detail without outline (spots, stripes, eyes).
    void flat(const Shape& s, Color c) const;
    // A thick line in a darker tone (stitches, whiskers, strings).
    void line(const Shape& s, Color c) const;

private:
    Canvas& canvas_;
    Vec2 center_;
    float k_;
};

}  // namespace artgen
