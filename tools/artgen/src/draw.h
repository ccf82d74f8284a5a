#pragma once
// Rasterising shapes onto a canvas, plus the house "casual game" look:
// drop shadow, gradient body, darker outline and a rim highlight.
#include "canvas.h"
#include "paint.h"
#include "shape.h"

namespace artgen {

// `soft` is the width in pixels of the edge ramp: 1 = crisp anti-aliasing,
// larger values give blurred edges (glows, shadows).
void fill(Canvas& canvas, const Shape& shape, const Paint& paint, float soft = 1.f);
void fill(Canvas& canvas, const Shape& shape, Color color, float soft = 1.f);
void stroke(Canvas& canvas, const Shape& shape, float width, Color color);
void shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color = {0, 0, 0, 0.3f});
// Shadow that only darkens pixels already painted (never spills past a wall's edge).
void shadowOnto(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color = {0, 0, 0, 0.3f});

struct Look {
    float outlineWidth = 0;      // 0 = no outline
    float outlineDarken = 0.45f;  // outline colour = base darkened by this
    float gradient = 0.12f;       // top lighter / bottom darker by this much
    float highlight = 0.25f;      // rim light strength at the top-left
    float shade = 0.12f;          // inner shade at the bottom-right
    float shadowBlur = 0;         // 0 = no drop shadow
    Vec2 shadowOffset{0, 4};
    float shadowAlpha = 0.3f;
    float rim = 3.f;              // size of the highlight / shade crescents
};

void drawStyled(Canvas& canvas, const Shape& shape, Color base, const Look& look);

}  // namespace artgen
