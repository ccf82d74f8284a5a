/*
 * Builds new layers from the alpha of an existing one and ignores its colours. The blurred version
 * copies alpha into a float plane, shifts it, blurs it and tints the result; the grown version
 * searches the neighbourhood of each pixel directly. Neither changes its input.
 */
#include "effects.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

// Blurs in place, rows into tmp and then columns back into a, so the cost grows with r and not
// with its square. Reads past a border repeat the border pixel, which keeps the divisor at 2r + 1.
void boxBlur(std::vector<float>& a, int w, int h, int r) {
    std::vector<float> tmp(a.size());
    float inv = 1.f / float(2 * r + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int k = -r; k <= r; ++k) {
                int xx = std::clamp(x + k, 0, w - 1);
                s += a[size_t(y * w + xx)];
            }
            tmp[size_t(y * w + x)] = s * inv;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int k = -r; k <= r; ++k) {
                int yy = std::clamp(y + k, 0, h - 1);
                s += tmp[size_t(yy * w + x)];
            }
            a[size_t(y * w + x)] = s * inv;
        }
}

}  // namespace

Canvas blurredSilhouette(const Canvas& layer, float radius, Color color, Vec2 offset) {
    int w = layer.width(), h = layer.height();
    std::vector<float> alpha(size_t(w * h), 0.f);
    int ox = int(std::lround(offset.x)), oy = int(std::lround(offset.y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) alpha[size_t(y * w + x)] = layer.at(sx, sy).a;
        }
    // A radius of 10 gives r = 6, a 13-pixel window. The floor of 1 keeps small radii from
    // skipping the blur.
    int r = std::max(1, int(std::lround(radius / 1.7f)));
    for (int pass = 0; pass < 3; ++pass) boxBlur(alpha, w, h, r);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = withAlpha(color, color.a * alpha[size_t(y * w + x)]);
    return out;
}

Canvas grownSilhouette(const Canvas& layer, float radius, Color color) {
    int w = layer.width(), h = layer.height();
    int r = int(std::ceil(radius)) + 1;
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Coverage = best over neighbours of (their alpha, faded by distance past the radius).
            float best = 0;
            // Full alpha cannot be beaten, so the search stops after the row that reaches it.
            for (int dy = -r; dy <= r && best < 1; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    float a = layer.at(sx, sy).a;
                    if (a <= 0) continue;
                    float d = std::sqrt(float(dx * dx + dy * dy));
                    // With radius 3, a solid neighbour counts fully up to distance 2.5, half at 3
                    // and not at all from 3.5.
                    best = std::max(best, a * clamp01(radius + 0.5f - d));
                }
            out.at(x, y) = withAlpha(color, color.a * best);
        }
    return out;
}

}  // namespace artgen
