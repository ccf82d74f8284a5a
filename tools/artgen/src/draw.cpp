/*
 * Turns signed-distance shapes into pixels by converting each pixel centre's distance to the edge
 * into a coverage between 0 and 1 and blending the paint with it. Plain fills, strokes and drop
 * shadows all pass through the Paint version of fill, while shadowOnto repeats its loop because it
 * needs a different blend. drawStyled stacks these calls from back to front, so their order
 * decides what stays visible.
 */
#include "draw.h"

#include <cmath>

namespace artgen {

void fill(Canvas& canvas, const Shape& shape, const Paint& paint, float soft) {
    float margin = soft + 1.f;
    int x0 = std::max(0, int(std::floor(shape.bounds.x0 - margin)));
    int y0 = std::max(0, int(std::floor(shape.bounds.y0 - margin)));
    int x1 = std::min(canvas.width(), int(std::ceil(shape.bounds.x1 + margin)));
    int y1 = std::min(canvas.height(), int(std::ceil(shape.bounds.y1 + margin)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // The ramp is centred on the edge: with soft = 1, distances of -0.5, 0 and 0.5 give 1,
            // 0.5 and 0. soft is a divisor, so it must be above zero.
            float coverage = clamp01(0.5f - shape.sdf(p) / soft);
            if (coverage > 0) canvas.blend(x, y, paint(p), coverage);
        }
    }
}

void fill(Canvas& canvas, const Shape& shape, Color color, float soft) { fill(canvas, shape, solid(color), soft); }

void stroke(Canvas& canvas, const Shape& shape, float width, Color color) {
    fill(canvas, outline(shape, width), color);
}

void shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color) {
    fill(canvas, translate(shape, offset), color, blur);
}

void shadowOnto(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color) {
    Shape s = translate(shape, offset);
    float margin = blur + 1.f;
    int x0 = std::max(0, int(std::floor(s.bounds.x0 - margin)));
    int y0 = std::max(0, int(std::floor(s.bounds.y0 - margin)));
    int x1 = std::min(canvas.width(), int(std::ceil(s.bounds.x1 + margin)));
    int y1 = std::min(canvas.height(), int(std::ceil(s.bounds.y1 + margin)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float coverage = clamp01(0.5f - s.sdf({float(x) + 0.5f, float(y) + 0.5f}) / blur);
            if (coverage > 0) canvas.blendAtop(x, y, color, coverage);
        }
}

void drawStyled(Canvas& canvas, const Shape& shape, Color base, const Look& look) {
    // The shadow comes from a shape grown by half the outline, so it matches the outlined
    // silhouette.
    if (look.shadowBlur > 0)
        shadow(canvas, inflate(shape, look.outlineWidth * 0.5f), look.shadowOffset, look.shadowBlur,
               {0, 0, 0, look.shadowAlpha});
    const Rect& b = shape.bounds;
    fill(canvas, shape, vertical(b.y0, b.y1, shade(base, look.gradient), shade(base, -look.gradient)));
    float r = look.rim;
    // Subtracting a copy moved up and left leaves a crescent at the lower right.
    if (look.shade > 0)
        fill(canvas, subtract(shape, translate(shape, {-r * 0.6f, -r})), Color{0, 0, 0, look.shade}, 1.5f);
    if (look.highlight > 0)
        fill(canvas, subtract(inflate(shape, -r * 0.5f), translate(shape, {r * 0.6f, r})),
             Color{1, 1, 1, look.highlight}, 1.5f);
    // Last, so the line covers the outer ends of both crescents.
    if (look.outlineWidth > 0) {
        Color line = shade(base, -look.outlineDarken);
        fill(canvas, outline(shape, look.outlineWidth), line);
    }
}

}  // namespace artgen
