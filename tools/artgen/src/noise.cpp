/*
 * Turns integers and seeds into repeatable pseudo-random values. The stateless hash gives each
 * lattice point a fixed value, which the noise functions blend and stack into octaves, while the
 * generator advances its own state, so its results depend on call order.
 */
#include "noise.h"

#include <cmath>

namespace artgen {

uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float hash2(int x, int y, uint32_t seed) {
    uint32_t h = hash32(uint32_t(x) * 0x8da6b343u ^ hash32(uint32_t(y) * 0xd8163841u ^ seed));
    // Keeping the top 24 bits makes the float exact, so the largest result is 16777215/16777216,
    // just below 1.
    return float(h >> 8) * (1.f / 16777216.f);
}

uint32_t Rng::next() {
    // PCG-style output on a 64-bit LCG.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    uint32_t xorshifted = uint32_t(((state_ >> 18u) ^ state_) >> 27u);
    uint32_t rot = uint32_t(state_ >> 59u);
    // The mask turns a left shift of 32, undefined when rot is 0, into a shift of 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float valueNoise(Vec2 p, uint32_t seed) {
    float fx = std::floor(p.x), fy = std::floor(p.y);
    int ix = int(fx), iy = int(fy);
    float tx = p.x - fx, ty = p.y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

float fbm(Vec2 p, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(p, seed + uint32_t(i) * 1013u) * amp;
        norm += amp;
        amp *= 0.5f;
        p = p * 2.03f + Vec2{17.1f, 9.3f};
    }
    return sum / norm;
}

}  // namespace artgen
