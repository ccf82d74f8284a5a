#pragma once
// Wall surface paints: brick bond, cut stone, plaster and ceramic tiles.
// Variation is per brick / block rather than per pixel, which both reads
// as "cartoon clean" and keeps the PNGs small.
#include <cstdint>

#include "paint.h"

namespace artgen {

struct BrickStyle {
    Color brick, mortar;
    float width = 48, height = 18, joint = 3;
    float variation = 0.08f;  // per-brick lightness jitter
    uint32_t seed = 1;
};
Paint brickPaint(const BrickStyle& style);

struct StoneStyle {
    Color stone, joint;
    float width = 120, height = 44, jointWidth = 2;
    float variation = 0.03f;
    bool rusticated = false;  // deep horizontal grooves, no vertical joints
    uint32_t seed = 2;
};
Paint stonePaint(const StoneStyle& style);

// Smooth hand-applied plaster: broad, gentle tone changes.
Paint plasterPaint(Color base, float variation, float scale, uint32_t seed);

struct TileStyle {
    Color tile, grout;
    float size = 24, grooveWidth = 2;
    float variation = 0.04f;
    uint32_t seed = 3;
};
Paint tilePaint(const TileStyle& style);

}  // namespace artgen
