/*
 * Builds two-dimensional shapes as closures that return a signed distance for a point, each paired
 * with a bounding box. The basic forms compute their distance directly, while the operators copy
 * their operands into a new closure, so a combined shape is a nested chain of calls run for every
 * point asked about. Boxes are worked out once, at construction, and each operator derives its box
 * from those of its operands. An operator that moves or grows a shape therefore has to adjust both
 * the distance and the box.
 */
#include "shape.h"

#include <cmath>
#include <limits>
#include <memory>

namespace artgen {

Shape circle(Vec2 c, float r) {
    return {[=](Vec2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, Vec2 r) {
    // First-order distance estimate: exact enough for anti-aliasing.
    return {[=](Vec2 p) {
                // Maps the point into the space where the ellipse is a unit circle, then scales
                // the result back to pixels. With radii (20, 10) and a point 40 to the right of
                // the centre, k0 is 2 and k1 is 0.1, so the distance is 2 * 1 / 0.1 = 20.
                Vec2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
                float k0 = length(q);
                float k1 = length(Vec2{q.x / r.x, q.y / r.y});
                // At the exact centre k1 is zero and the division below would fail. The nearest
                // edge from there is one smaller radius away.
                if (k1 <= 0) return -std::min(r.x, r.y);
                return k0 * (k0 - 1.f) / k1;
            },
            {c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y}};
}

Shape box(Rect r, float radius) {
    Vec2 c = r.center();
    Vec2 half{r.width() * 0.5f, r.height() * 0.5f};
    // A radius above half the shorter side would turn the straight core inside out. A 10 x 4 box
    // asked for radius 5 gets 2 and becomes a pill.
    radius = std::min({radius, half.x, half.y});
    return {[=](Vec2 p) {
                // Folds the four quadrants into one and measures from the core that remains after
                // taking off the radius. For a box with half size 10 and radius 2, a point 13 to
                // the right of the centre gives q = (5, -8) and a distance of 5 + 0 - 2 = 3. The
                // min term matters only inside the core, where it supplies the negative depth.
                Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
                Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
                return length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
            },
            r};
}

static float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float denom = dot(ba, ba);
    // Clamping keeps the closest point between the two ends, which gives capsules their round
    // caps. When both ends coincide h is 0 and the result is the distance to that point.
    float h = denom > 0 ? clamp01(dot(pa, ba) / denom) : 0.f;
    return length(pa - ba * h);
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape polygons(std::vector<std::vector<Vec2>> contours) {
    // Starts inside out so that the first vertex replaces both corners. Without any vertex the box
    // stays that way. This has to run before the contours are moved away below.
    Rect bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (auto& contour : contours)
        for (Vec2 v : contour) bounds = unite(bounds, Rect{v.x, v.y, v.x, v.y});
    // Shapes are copied freely by the operators; sharing one constant vertex list keeps those
    // copies cheap.
    auto shared = std::make_shared<const std::vector<std::vector<Vec2>>>(std::move(contours));
    return {[shared](Vec2 p) {
                float best = std::numeric_limits<float>::max();
                // One flag runs across all contours, so a point inside an outer contour and also
                // inside its hole flips twice and counts as outside. An edge counts only if its
                // ends lie on different sides of the ray, which skips horizontal edges and so
                // keeps the slope division away from zero.
                bool inside = false;
                for (const auto& poly : *shared) {
                    size_t n = poly.size();
                    // Starting j at the last vertex includes the closing edge, so callers need not
                    // repeat the first point. An empty contour never enters the loop.
                    for (size_t i = 0, j = n - 1; i < n; j = i++) {
                        Vec2 a = poly[j], b = poly[i];
                        best = std::min(best, segmentDistance(p, a, b));
                        // Even-odd crossing test on a horizontal ray.
                        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                            inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            bounds};
}

Shape polygon(std::vector<Vec2> points) { return polygons({std::move(points)}); }

Shape polyline(const std::vector<Vec2>& points, float r) {
    // Needs at least one point. A single point becomes a capsule of zero length, which is a disc.
    Shape s = capsule(points[0], points.size() > 1 ? points[1] : points[0], r);
    for (size_t i = 2; i < points.size(); ++i) s = unite(s, capsule(points[i - 1], points[i], r));
    return s;
}

Shape star(Vec2 c, int points, float outer, float inner, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards, and alternates outer and inner radius. Five
        // points give ten vertices 36 degrees apart.
        float ang = rotation - kPi / 2 + float(i) * kPi / float(points);
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
    }
    return polygon(v);
}

Shape regularPolygon(Vec2 c, int sides, float r, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < sides; ++i) {
        float ang = rotation - kPi / 2 + float(i) * 2 * kPi / float(sides);
        v.push_back({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
    }
    return polygon(v);
}

Shape archWindow(Rect r, float bulge) {
    // A bulge of 1 gives a half circle as wide as the body. On a window 100 wide, 1.2 gives radius
    // 60, so the circle sticks out 10 on each side as a horseshoe; the clip box is widened by the
    // radius to let it through and stops it at r.y1.
    float radius = r.width() * 0.5f * bulge;
    Vec2 top{r.center().x, r.y0 + radius};
    Shape body = box({r.x0, top.y, r.x1, r.y1});
    return unite(body, intersect(circle(top, radius), box({r.x0 - radius, r.y0, r.x1 + radius, r.y1})));
}

Shape unite(Shape a, Shape b) {
    return {[a, b](Vec2 p) { return std::min(a.sdf(p), b.sdf(p)); }, unite(a.bounds, b.bounds)};
}

Shape intersect(Shape a, Shape b) {
    // The overlap of both boxes is enough, since the result lies in both shapes. Boxes that don't
    // meet give a rectangle with x0 above x1 or y0 above y1.
    Rect r{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
           std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a, b](Vec2 p) { return std::max(a.sdf(p), b.sdf(p)); }, r};
}

Shape subtract(Shape a, Shape b) {
    return {[a, b](Vec2 p) { return std::max(a.sdf(p), -b.sdf(p)); }, a.bounds};
}

Shape inflate(Shape s, float amount) {
    // The box grows with a positive amount but is left alone when shrinking, where the old one
    // still encloses the shape.
    return {[s, amount](Vec2 p) { return s.sdf(p) - amount; }, s.bounds.inset(-std::max(amount, 0.f))};
}

Shape outline(Shape s, float width) {
    float half = width * 0.5f;
    // The absolute value folds the inside out, so half the width falls on each side of the edge:
    // width 6 on a circle of radius 10 covers radii 7 to 13.
    return {[s, half](Vec2 p) { return std::fabs(s.sdf(p)) - half; }, s.bounds.inset(-half)};
}

Shape translate(Shape s, Vec2 o) {
    return {[s, o](Vec2 p) { return s.sdf(p - o); }, s.bounds.offset(o)};
}

Shape rotateAbout(Shape s, Vec2 pivot, float angle) {
    // Bounds: rotate the four corners and take their extent.
    Rect b = s.bounds;
    Rect out{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        Vec2 q = pivot + rotate(corner - pivot, angle);
        out = unite(out, Rect{q.x, q.y, q.x, q.y});
    }
    // The point is turned backwards instead of turning the shape, hence the negative angle here
    // against the positive one for the corners.
    return {[s, pivot, angle](Vec2 p) { return s.sdf(pivot + rotate(p - pivot, -angle)); }, out};
}

Shape scaleAbout(Shape s, Vec2 pivot, float k) {
    Rect b = s.bounds;
    Rect out{pivot.x + (b.x0 - pivot.x) * k, pivot.y + (b.y0 - pivot.y) * k, pivot.x + (b.x1 - pivot.x) * k,
             pivot.y + (b.y1 - pivot.y) * k};
    // Sampling at a shrunken point yields distances in the old scale, so they are multiplied by k.
    // A circle of radius 10 scaled by 2 about its centre, seen from 30 away, samples at 15, gets 5
    // and returns 10. k must be positive: zero divides by zero and a negative value swaps inside
    // and outside.
    return {[s, pivot, k](Vec2 p) { return s.sdf(pivot + (p - pivot) * (1.f / k)) * k; }, out};
}

}  // namespace artgen
