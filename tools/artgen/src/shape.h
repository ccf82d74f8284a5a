#pragma once
// Shapes as signed distance functions (negative inside, in pixels) plus a
// bounding box. Distances give cheap anti-aliasing, outlines and soft edges.
#include <functional>
#include <vector>

#include "geometry.h"

namespace artgen {

struct Shape {
    std::function<float(Vec2)> sdf;
    Rect bounds;
};

Shape circle(Vec2 center, float radius);
Shape ellipse(Vec2 center, Vec2 radii);
Shape box(Rect r, float cornerRadius = 0);
Shape capsule(Vec2 a, Vec2 b, float radius);
// Closed polygon, any winding; several contours combine even-odd (glyphs, holes).
Shape polygon(std::vector<Vec2> points);
Shape polygons(std::vector<std::vector<Vec2>> contours);
// Thick poly-line through points with round joins.
Shape polyline(const std::vector<Vec2>& points, float radius);
// Regular star / polygon helpers.
Shape star(Vec2 center, int points, float outer, float inner, float rotation = 0);
Shape regularPolygon(Vec2 center, int sides, float radius, float rotation = 0);
// Horseshoe / round arch window: rectangle topped by a circle segment.
Shape archWindow(Rect r, float bulge = 1.f);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// Grows (positive) or shrinks the shape; rounds its corners.
Shape inflate(Shape s, float amount);
// Band of the given width centred on the outline.
Shape outline(Shape s, float width);
Shape translate(Shape s, Vec2 offset);
Shape rotateAbout(Shape s, Vec2 pivot, float angle);
Shape scaleAbout(Shape s, Vec2 pivot, float factor);

}  // namespace artgen
