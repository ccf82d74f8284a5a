#pragma once
// Deterministic randomness: integer hashing, a tiny PRNG and value noise.
// Nothing here depends on the standard library's unspecified distributions,
// so output bytes are identical on every run and platform.
#include <cstdint>

#include "geometry.h"

namespace artgen {

uint32_t hash32(uint32_t x);
// Hash of a lattice point to [0,1).
float hash2(int x, int y, uint32_t seed);

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    float uniform() { return float(next() >> 8) * (1.f / 16777216.f); }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % uint32_t(n)); }
    bool chance(float p) { return uniform() < p; }

private:
    uint64_t state_;
};

// Smooth value noise in [0,1], one unit per lattice cell.
float valueNoise(Vec2 p, uint32_t seed);
// Fractal sum of octaves, still in [0,1].
float fbm(Vec2 p, int octaves, uint32_t seed);

}  // namespace artgen
