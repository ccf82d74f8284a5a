#include "surfaces.h"

#include <cmath>

#include "noise.h"

namespace artgen {

namespace {

// Anti-aliased "inside the joint" factor for a coordinate within a cell.
float jointMask(float local, float cell, float joint) {
    float d = std::min(local, cell - local);
    return 1.f - smoothstep(joint * 0.5f - 0.7f, joint * 0.5f + 0.7f, d);
}

// One block of a running bond (every other row shifted by half a block): where p falls inside it,
// and the block's own random tint in [-variation, variation].
struct BondCell {
    float lx, ly, jitter;
};

BondCell runningBond(Vec2 p, float width, float height, uint32_t seed, float variation) {
    float rowF = std::floor(p.y / height);
    int row = int(rowF);
    float shift = (row % 2 == 0) ? 0.f : width * 0.5f;
    float colF = std::floor((p.x + shift) / width);
    return {p.x + shift - colF * width, p.y - rowF * height,
            (hash2(int(colF), row, seed) - 0.5f) * 2.f * variation};
}

}  // namespace

Paint brickPaint(const BrickStyle& s) {
    return [s](Vec2 p) {
        auto [lx, ly, jitter] = runningBond(p, s.width, s.height, s.seed, s.variation);
        Color body = shade(s.brick, jitter);
        // Soft bevel: light top edge, dark bottom edge.
        body = shade(body, 0.10f * (1.f - smoothstep(s.joint, s.joint + 3.f, ly)));
        body = shade(body, -0.12f * smoothstep(s.height - s.joint - 3.f, s.height - s.joint, ly));
        float j = std::max(jointMask(lx, s.width, s.joint), jointMask(ly, s.height, s.joint));
        return mix(body, s.mortar, j);
    };
}

Paint stonePaint(const StoneStyle& s) {
    return [s](Vec2 p) {
        auto [lx, ly, jitter] = runningBond(p, s.width, s.height, s.seed, s.variation);
        Color body = shade(s.stone, jitter);
        if (s.rusticated) {
            // Bevelled groove: shadow under the top edge, light over the bottom.
            body = shade(body, -0.18f * (1.f - smoothstep(0.f, 7.f, ly)));
            body = shade(body, 0.10f * smoothstep(s.height - 6.f, s.height, ly));
            return mix(body, s.joint, jointMask(ly, s.height, s.jointWidth * 2.f));
        }
        float j = std::max(jointMask(lx, s.width, s.jointWidth), jointMask(ly, s.height, s.jointWidth));
        return mix(body, s.joint, j * 0.8f);
    };
}

Paint plasterPaint(Color base, float variation, float scale, uint32_t seed) {
    return [=](Vec2 p) {
        float n = fbm(p * (1.f / scale), 3, seed) - 0.5f;
        // Quantised to small steps so large flat areas stay compressible.
        n = std::round(n * 24.f) / 24.f;
        return shade(base, n * 2.f * variation);
    };
}

Paint tilePaint(const TileStyle& s) {
    return [s](Vec2 p) {
        float cx = std::floor(p.x / s.size), cy = std::floor(p.y / s.size);
        float lx = p.x - cx * s.size, ly = p.y - cy * s.size;
        float jitter = (hash2(int(cx), int(cy), s.seed) - 0.5f) * 2.f * s.variation;
        Color body = shade(s.tile, jitter + 0.06f * (1.f - smoothstep(0.f, s.size, lx + ly)));
        float j = std::max(jointMask(lx, s.size, s.grooveWidth), jointMask(ly, s.size, s.grooveWidth));
        return mix(body, s.grout, j);
    };
}

}  // namespace artgen
