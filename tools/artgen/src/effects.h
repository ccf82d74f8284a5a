#pragma once
// Whole-layer effects used for stickers and sprites: die-cut outlines,
// soft drop shadows and glows computed from a layer's alpha.
#include "canvas.h"

namespace artgen {

// Box-blurs alpha (three passes approximate a Gaussian) into a new layer of `color`.
Canvas blurredSilhouette(const Canvas& layer, float radius, Color color, Vec2 offset = {0, 0});
// Solid silhouette of `layer` grown by `radius` pixels (anti-aliased).
Canvas grownSilhouette(const Canvas& layer, float radius, Color color);

}  // namespace artgen
