/*
 * Turns icon coordinates into canvas pixels and hands them to the general shape functions:
 * positions go through `p`, lengths through `u`. The shape methods only build and return a shape;
 * paint reaches the canvas in `part`, `flat` and `line`, so the order of those calls decides what
 * lies on top.
 */
#include "icon.h"


namespace artgen {

// The `artgen::` prefix is needed because the member of the same name hides the free function.
Shape Icon::circle(float x, float y, float r) const { return artgen::circle(p(x, y), u(r)); }
Shape Icon::ellipse(float x, float y, float rx, float ry) const { return artgen::ellipse(p(x, y), {u(rx), u(ry)}); }
Shape Icon::box(float x0, float y0, float x1, float y1, float radius) const {
    Vec2 a = p(x0, y0), b = p(x1, y1);
    return artgen::box({a.x, a.y, b.x, b.y}, u(radius));
}
Shape Icon::capsule(float x0, float y0, float x1, float y1, float r) const {
    return artgen::capsule(p(x0, y0), p(x1, y1), u(r));
}
Shape Icon::poly(std::initializer_list<Vec2> unitPoints) const {
    std::vector<Vec2> pts;
    for (Vec2 v : unitPoints) pts.push_back(p(v.x, v.y));
    return polygon(pts);
}
Shape Icon::path(const std::vector<Vec2>& unitPoints, float r) const {
    std::vector<Vec2> pts;
    for (Vec2 v : unitPoints) pts.push_back(p(v.x, v.y));
    return polyline(pts, u(r));
}
Shape Icon::star(float x, float y, int points, float outer, float inner, float rotation) const {
    return artgen::star(p(x, y), points, u(outer), u(inner), rotation);
}
Shape Icon::rotated(const Shape& s, float x, float y, float degrees) const {
    // `s` is already in pixels, so only the pivot is converted.
    return rotateAbout(s, p(x, y), degrees * kPi / 180.f);
}

void Icon::part(const Shape& s, Color c) const {
    // These widths are not passed through `u`, so they do not grow with the icon's scale.
    drawStyled(canvas_, s, c, {.outlineWidth = 3.5f, .outlineDarken = 0.55f, .gradient = 0.12f, .highlight = 0.32f,
                               .shade = 0.14f, .rim = 4});
}
void Icon::flat(const Shape& s, Color c) const { fill(canvas_, s, c); }
void Icon::line(const Shape& s, Color c) const { fill(canvas_, s, shade(c, -0.5f)); }

}  // namespace artgen
