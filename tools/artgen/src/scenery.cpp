/*
 * Paints background pieces straight onto a canvas, back to front: each fill covers what earlier
 * calls drew, so callers choose the depth by call order. Shapes are built from simple primitives
 * and coloured with flat or gradient paints. Varied pieces take a seed, so equal arguments give
 * equal pictures. The y axis points down, so heights are subtracted from a base line. The haze
 * pass differs in that it rewrites the pixels already present, and so affects only what was drawn
 * before it.
 */
#include "scenery.h"

#include <cmath>

#include "noise.h"

namespace artgen {

void drawSky(Canvas& c, Color top, Color horizon, float horizonY) {
    fill(c, box({0, 0, float(c.width()), float(c.height())}), vertical(0, horizonY, top, horizon));
}

void drawSun(Canvas& c, Vec2 center, float r, Color color) {
    // The glow fades to zero opacity exactly at its rim, so no edge shows against the sky. The
    // disc then covers its middle, with the highlight shifted up and left.
    fill(c, circle(center, r * 2.6f), radial(center, r * 2.6f, withAlpha(color, 0.35f), withAlpha(color, 0)));
    fill(c, circle(center, r), radial(center - Vec2{r * 0.3f, r * 0.3f}, r * 1.3f, shade(color, 0.4f), color));
}

void drawCloud(Canvas& c, Vec2 p, float s, float alpha) {
    // The puffs are merged into one shape before filling. Filled separately with alpha below 1,
    // their overlaps would show as denser patches.
    Shape cloud = box({p.x - 120 * s, p.y - 20 * s, p.x + 120 * s, p.y + 30 * s}, 25 * s);
    cloud = unite(cloud, circle(p + Vec2{-60, -20} * s, 48 * s));
    cloud = unite(cloud, circle(p + Vec2{10, -45} * s, 66 * s));
    cloud = unite(cloud, circle(p + Vec2{75, -10} * s, 42 * s));
    fill(c, cloud, vertical(p.y - 110 * s, p.y + 30 * s, Color{1, 1, 1, alpha}, Color{0.9f, 0.93f, 1.f, alpha}));
    fill(c, intersect(cloud, box({p.x - 130 * s, p.y + 12 * s, p.x + 130 * s, p.y + 32 * s})),
         Color{0.75f, 0.8f, 0.92f, 0.35f * alpha}, 6);
}

void drawSkylineRow(Canvas& c, float x0, float x1, float baseY, float minH, float maxH, Color color, uint32_t seed,
                    bool windows) {
    // Width, height, tint and rooftop block come from one sequence, so adding, removing or
    // reordering a draw changes every building after it.
    Rng rng(seed);
    float x = x0;
    while (x < x1) {
        float w = rng.range(60, 130), h = rng.range(minH, maxH);
        Color body = shade(color, rng.range(-0.06f, 0.06f));
        Rect r{x, baseY - h, x + w, baseY};
        fill(c, box(r), body);
        if (rng.chance(0.4f)) fill(c, box({x + w * 0.3f, r.y0 - 24, x + w * 0.7f, r.y0}), body);
        if (windows) {
            Color lit = shade(body, 0.18f);
            for (float wy = r.y0 + 16; wy < baseY - 20; wy += 26)
                for (float wx = x + 10; wx < x + w - 16; wx += 20)
                    if (hash2(int(wx), int(wy), seed) < 0.55f) fill(c, box({wx, wy, wx + 9, wy + 13}), lit);
        }
        // The negative offset overlaps neighbours by 2 to 14 pixels and leaves no gaps. Widths
        // start at 60, so x always advances and the loop ends.
        x += w + rng.range(-14, -2);
    }
}

void drawStreet(Canvas& c, Color pavement, Color road) {
    float w = float(c.width()), h = float(c.height());
    fill(c, box({0, kGroundY, w, h}), vertical(kGroundY, kGroundY + 120, shade(pavement, 0.08f), pavement));
    for (float x = 0; x < w; x += 90) fill(c, box({x, kGroundY, x + 3, kGroundY + 120}), shade(pavement, -0.1f));
    fill(c, box({0, kGroundY + 60, w, kGroundY + 63}), shade(pavement, -0.1f));
    fill(c, box({0, kGroundY + 120, w, kGroundY + 140}), vertical(kGroundY + 120, kGroundY + 140, shade(pavement, 0.2f),
                                                                   shade(pavement, -0.2f)));
    fill(c, box({0, kGroundY + 140, w, h}), vertical(kGroundY + 140, h, road, shade(road, -0.15f)));
    for (float x = 40; x < w; x += 220) fill(c, box({x, kGroundY + 205, x + 120, kGroundY + 217}, 4), hex(0xf2efe6, 0.8f));
}

void drawCobbles(Canvas& c, Color stone, uint32_t seed) {
    const float cell = 30;
    Rect band{0, kGroundY, float(c.width()), kGroundY + 120};
    fill(c, box(band), shade(stone, -0.25f));
    for (float y = band.y0; y < band.y1; y += cell) {
        // Every second row moves by half a stone. Row offsets 0, 30, 60 and 90 give shifts 0, 15,
        // 0 and 15, and starting one cell left of the canvas keeps the left edge covered.
        float shift = std::fmod(y - band.y0, cell * 2) < 1 ? 0.f : cell * 0.5f;
        for (float x = -cell + shift; x < band.x1; x += cell) {
            Color tone = shade(stone, (hash2(int(x), int(y), seed) - 0.5f) * 0.16f);
            // Each stone is inset by 2 on every side, so the dark base shows as 4-pixel joints.
            // The intersection stops stones from spilling outside the band.
            Shape cobble = intersect(box({x + 2, y + 2, x + cell - 2, y + cell - 2}, 9), box(band));
            fill(c, cobble, vertical(y, y + cell, shade(tone, 0.12f), shade(tone, -0.08f)));
        }
    }
}

Shape latticeTowerShape(Vec2 base, float height, float halfW) {
    std::vector<Vec2> left, right;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);  // 0 at base, 1 at top
        // The power curve narrows quickly near the ground and slowly above: the half width is 1.03
        // * halfW at the base, about 0.22 * halfW halfway up and 0.03 * halfW at the top, where
        // the small constant keeps it from closing.
        float hw = halfW * std::pow(1.f - t, 2.4f) + halfW * 0.03f;
        float y = base.y - height * t;
        left.push_back({base.x - hw, y});
        right.push_back({base.x + hw, y});
    }
    // The outline climbs the left side, crosses the spire tip and descends the right side in
    // reverse. Adding the right side in its stored order would make the polygon cross itself.
    std::vector<Vec2> outlinePts(left.begin(), left.end());
    outlinePts.push_back({base.x, base.y - height * 1.08f});
    outlinePts.insert(outlinePts.end(), right.rbegin(), right.rend());
    Shape tower = polygon(outlinePts);
    // Arch between the legs.
    return subtract(tower, ellipse({base.x, base.y}, {halfW * 0.55f, height * 0.13f}));
}

void drawWater(Canvas& c, float y0, float y1, Color top, Color bottom, uint32_t seed) {
    float w = float(c.width());
    fill(c, box({0, y0, w, y1}), vertical(y0, y1, top, bottom));
    Rng rng(seed);
    for (int i = 0; i < 60; ++i) {
        float y = rng.range(y0 + 6, y1 - 4);
        float x = rng.range(-40, w);
        // Streaks lengthen towards the viewer: the factor is near 0.5 at the far edge, 1 halfway
        // down and near 1.5 at the bottom.
        float len = rng.range(30, 140) * (0.5f + (y - y0) / (y1 - y0));
        fill(c, capsule({x, y}, {x + len, y}, rng.range(1.5f, 3.f)), Color{1, 1, 1, rng.range(0.15f, 0.4f)});
    }
}

void drawPalm(Canvas& c, Vec2 base, float height, float lean, Color trunk, Color leaves) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 10; ++i) {
        float t = float(i) / 10.f;
        // Squaring t makes the trunk leave the ground upright and bend more with height. Halfway
        // up it has shifted by only a quarter of the full lean.
        pts.push_back({base.x + lean * height * t * t, base.y - height * t});
    }
    for (size_t i = 1; i < pts.size(); ++i) {
        float r = lerp(height * 0.045f, height * 0.025f, float(i) / 10.f);
        fill(c, capsule(pts[i - 1], pts[i], r), i % 2 ? trunk : shade(trunk, -0.08f));
    }
    Vec2 top = pts.back();
    // Fronds fan out all round and droop; each is a tapered leaf with leaflet ticks.
    const float angles[] = {-160, -125, -95, -70, -40, -10, 20, 160};
    const float lengths[] = {0.95f, 1.f, 0.8f, 0.85f, 1.f, 0.95f, 0.7f, 0.7f};
    for (int k = 0; k < 8; ++k) {
        float ang = angles[k] * kPi / 180.f;
        float len = height * 0.4f * lengths[k];
        Color leaf = shade(leaves, (k % 2) ? 0.06f : -0.06f);
        Vec2 prev = top;
        for (int j = 1; j <= 10; ++j) {
            float t = float(j) / 10.f;
            // The squared term grows faster than the straight part, so a frond leaves along its
            // angle and then sags. One aimed straight up ends at 0.45 of its length above the
            // crown.
            Vec2 p = top + Vec2{std::cos(ang) * len * t, std::sin(ang) * len * t + len * 0.55f * t * t};
            // The sine peaks at about t = 0.41 and reaches zero at the tip, where the added 1
            // keeps the leaf visible.
            float width = height * 0.03f * std::sin(kPi * (0.15f + 0.85f * t)) + 1.f;
            fill(c, capsule(prev, p, width), leaf);
            Vec2 dir = normalize(p - prev);
            Vec2 side{-dir.y, dir.x};
            // The first segment gets no leaflets, which keeps the crown clear. The two below
            // mirror each other across the frond, and both slant towards its tip.
            if (j > 1) {
                fill(c, capsule(p, p + (side + dir * 0.6f) * (width * 2.2f), width * 0.35f), leaf);
                fill(c, capsule(p, p - (side - dir * 0.6f) * (width * 2.2f), width * 0.35f), leaf);
            }
            prev = p;
        }
    }
    for (Vec2 o : {Vec2{-8, 8}, Vec2{8, 10}, Vec2{0, 16}}) fill(c, circle(top + o * (height / 400.f), height * 0.022f), shade(trunk, -0.25f));
}

void applyHaze(Canvas& c, Color haze, float amount, float desaturation) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color& p = c.at(x, y);
            // Colour is drained first and the haze mixed in afterwards, so the haze keeps its own
            // saturation. An amount of 1 would leave only haze.
            Color d = mix(desaturate(p, desaturation), haze, amount);
            p = {d.r, d.g, d.b, 1};
        }
}

void drawRooftops(Canvas& c, float baseY, float minH, float maxH, Color color, uint32_t seed, bool gables) {
    Rng rng(seed);
    // Starting at -20 puts the first house across the left edge. Houses are at least 70 wide and
    // overlap by up to 6, so each step moves right.
    for (float x = -20; x < float(kBgWidth);) {
        float w = rng.range(70, 120), h = rng.range(minH, maxH);
        Color body = shade(color, rng.range(-0.07f, 0.07f));
        fill(c, box({x, baseY - h, x + w, baseY}), body);
        // The roof's base lies one pixel below the wall top, an overlap that prevents a seam
        // between the two fills.
        if (gables) fill(c, polygon({{x, baseY - h + 1}, {x + w * 0.5f, baseY - h - w * 0.45f}, {x + w, baseY - h + 1}}), body);
        else fill(c, polygon({{x - 6, baseY - h + 1}, {x + 10, baseY - h - 34}, {x + w - 10, baseY - h - 34}, {x + w + 6, baseY - h + 1}}),
                  shade(body, -0.08f));
        for (float wy = baseY - h + 20; wy < baseY - 30; wy += 46)
            for (float wx = x + 14; wx < x + w - 24; wx += 30) fill(c, box({wx, wy, wx + 14, wy + 24}, 3), shade(body, 0.16f));
        x += w + rng.range(-6, -1);
    }
}

}  // namespace artgen
