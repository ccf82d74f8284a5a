/*
 * Paints a nearly opaque layer of grime the size of a wall. drawDirt() first lays a base computed
 * per pixel from noise, then draws drips, tags, mud, rust and droppings over it, so later marks
 * cover earlier ones. The base depends on the seed and the pixel position, while the other
 * painters draw from one shared random generator; changing how many numbers one of them takes
 * moves everything painted after it.
 */
#include "dirt.h"

#include <cmath>

#include "draw.h"
#include "noise.h"
#include "text.h"

namespace artgen {

namespace {

// Broad blotches, soot from the roof, vertical rain streaks and moss from the ground.
void paintGrimeBase(Canvas& dirt, const DirtStyle& s) {
    const float w = float(dirt.width()), h = float(dirt.height());
    const uint32_t seed = s.seed;
    for (int y = 0; y < dirt.height(); ++y) {
        for (int x = 0; x < dirt.width(); ++x) {
            Vec2 p{float(x), float(y)};
            float fy = p.y / h;
            // Subtracting 0.5 makes the noise signed, so shade() darkens where it is below the
            // middle and lightens above.
            float blotch = fbm(p * (1.f / 230.f), 4, seed) - 0.5f;
            float detail = fbm(p * (1.f / 45.f), 3, seed + 7) - 0.5f;
            Color c = shade(s.grime, blotch * 0.55f + detail * 0.22f);
            // Warm rusty-brown patches break up the grey.
            float warm = fbm(p * (1.f / 120.f), 3, seed + 3);
            c = mix(c, shade(hex(0x7a5a36), blotch * 0.4f), 0.45f * smoothstep(0.5f, 0.75f, warm));
            // Soot: dark at the top, running down in vertical streaks.
            float streak = fbm({p.x / 11.f, p.y / 240.f}, 3, seed + 13);
            // The power gathers soot near the roof. With soot 1.6 and streak 0.5 the top row
            // reaches 1.28, clamped to 1 and so 50 percent darker, while halfway down it is about
            // 0.28, or 14 percent.
            float soot = s.soot * std::pow(1.f - fy, 2.2f) * (0.35f + 0.9f * streak);
            c = shade(c, -0.5f * clamp01(soot));
            // Rain streaks: pale thin vertical runs.
            float rain = fbm({p.x / 5.f, p.y / 380.f}, 2, seed + 21);
            c = shade(c, 0.1f * smoothstep(0.66f, 0.82f, rain));
            float dark = fbm({p.x / 7.f, p.y / 300.f}, 2, seed + 29);
            c = shade(c, -0.16f * smoothstep(0.66f, 0.84f, dark) * (1.f - fy * 0.5f));
            // Moss creeping up from the bottom and in from the lower corners.
            float edge = std::min(p.x, w - p.x) / w;
            // The bias is 0 in the upper 40 percent, nears 1 at the bottom centre and 1.6 in the
            // lower corners.
            float mossBias = smoothstep(0.7f, 1.f, fy) + (1.f - smoothstep(0.f, 0.14f, edge)) * smoothstep(0.4f, 1.f, fy) * 0.6f;
            float mossNoise = fbm(p * (1.f / 38.f), 4, seed + 41);
            // mossAmount counts twice, in the threshold and in the strength. At bias 1, an amount
            // of 1.35 lets moss start where the noise passes 0.26, while 0.4 needs 0.64.
            float moss = s.mossAmount * smoothstep(0.8f, 0.88f, mossNoise + mossBias * 0.4f * s.mossAmount);
            if (moss > 0) {
                float mottle = fbm(p * (1.f / 9.f), 2, seed + 43);
                Color m = shade(s.moss, (mottle - 0.5f) * 0.6f);
                c = mix(c, m, moss * 0.9f);
            }
            // Comes after the moss, so dust settles on that too.
            if (s.dust > 0) c = mix(c, shade(hex(0xc9a877), blotch * 0.3f), s.dust * (0.5f + 0.5f * warm));
            float alpha = 0.97f + 0.03f * smoothstep(0.3f, 0.7f, blotch + 0.5f);
            // Quantised tones keep the large PNG small without visible banding under the grime.
            auto q = [](float v) { return std::round(v * 48.f) / 48.f; };
            // Assigns instead of blending, which would erase any marks already there; the base
            // therefore has to be painted first.
            dirt.at(x, y) = {q(c.r), q(c.g), q(c.b), alpha};
        }
    }
}

void paintDrips(Canvas& dirt, Rng& rng, const DirtStyle& s) {
    const float w = float(dirt.width()), h = float(dirt.height());
    Color drip = shade(s.grime, -0.45f);
    for (int i = 0; i < s.drips; ++i) {
        float x = rng.range(10, w - 10);
        float y0 = rng.range(0, h * 0.75f);
        float len = rng.range(60, 260);
        float r = rng.range(2.f, 5.5f);
        Color c = withAlpha(shade(drip, rng.range(-0.2f, 0.15f)), rng.range(0.35f, 0.6f));
        // Tapered run that fades in from its source and ends in a bead.
        Vec2 end{x + rng.range(-3, 3), y0 + len};
        Shape run = polygon({{x - r * 0.4f, y0}, {x + r * 0.4f, y0}, {end.x + r, end.y}, {end.x - r, end.y}});
        fill(dirt, run, vertical(y0, end.y, withAlpha(c, 0), c), 2.f);
        fill(dirt, circle({end.x, end.y}, r * 1.3f), c, 2.f);
    }
}

// White splats with a grey heart, most of them high up where the birds sit.
void paintDroppings(Canvas& dirt, Rng& rng, int count) {
    const float w = float(dirt.width()), h = float(dirt.height());
    for (int i = 0; i < count; ++i) {
        // The power pulls heights towards the top: a middling 0.5 becomes 0.33, then 0.26 of the
        // wall height after the factor 0.8.
        Vec2 c{rng.range(20, w - 20), h * std::pow(rng.uniform(), 1.6f) * 0.8f};
        float size = rng.range(5, 11);
        Shape splat = circle(c, size);
        for (int k = 0; k < 5; ++k) {
            float ang = rng.range(0, 2 * kPi);
            splat = unite(splat, circle(c + Vec2{std::cos(ang), std::sin(ang)} * size * 0.9f, size * rng.range(0.3f, 0.5f)));
        }
        // A short run down the wall.
        splat = unite(splat, capsule(c, c + Vec2{rng.range(-2, 2), rng.range(10, 30)}, size * 0.3f));
        fill(dirt, splat, withAlpha(hex(0xf4f1e8), 0.95f), 1.5f);
        fill(dirt, circle(c + Vec2{1, 1}, size * 0.45f), withAlpha(hex(0x8c8a7e), 0.9f), 2);
    }
}

// Orange-brown runs from rusting fixings.
void paintRust(Canvas& dirt, Rng& rng, int count) {
    const float w = float(dirt.width()), h = float(dirt.height());
    for (int i = 0; i < count; ++i) {
        float x = rng.range(20, w - 20), y0 = rng.range(h * 0.05f, h * 0.7f), len = rng.range(120, 360), r = rng.range(6, 14);
        Color rust = withAlpha(shade(hex(0x9a4d1f), rng.range(-0.15f, 0.15f)), 0.7f);
        // Unlike the drips, rust is strongest at its source and fades to nothing at the lower end,
        // while the run doubles in width.
        fill(dirt, polygon({{x - r * 0.5f, y0}, {x + r * 0.5f, y0}, {x + r, y0 + len}, {x - r, y0 + len}}),
             vertical(y0, y0 + len, rust, withAlpha(rust, 0)), 4.f);
        fill(dirt, circle({x, y0}, r * 0.7f), withAlpha(shade(rust, -0.2f), 0.85f), 2.f);
    }
}

void paintMud(Canvas& dirt, Rng& rng, int count) {
    const float w = float(dirt.width()), h = float(dirt.height());
    for (int i = 0; i < count; ++i) {
        Vec2 c{rng.range(40, w - 40), rng.range(h * 0.74f, h * 0.97f)};
        Color mud = withAlpha(shade(hex(0x4a3322), rng.range(-0.1f, 0.15f)), 0.93f);
        // Lumpy core of overlapping blobs, then flung droplets biased upwards.
        float size = rng.range(18, 32);
        Shape splat = circle(c, size);
        for (int k = 0; k < 7; ++k) {
            float ang = rng.range(0, 2 * kPi);
            splat = unite(splat, circle(c + Vec2{std::cos(ang), std::sin(ang)} * size * rng.range(0.5f, 0.9f),
                                        size * rng.range(0.35f, 0.6f)));
        }
        fill(dirt, splat, mud, 2);
        // Wet mud runs down from the blob.
        for (int k = rng.below(3); k >= 0; --k) {
            // The loop counts down to 0 inclusive, so each blob gets at least one run.
            float x = c.x + rng.range(-size * 0.6f, size * 0.6f), len = rng.range(30, 90), r = rng.range(3, 6);
            fill(dirt, polygon({{x - r, c.y}, {x + r, c.y}, {x + r * 0.5f, c.y + len}, {x - r * 0.5f, c.y + len}}), mud, 1.5f);
            fill(dirt, circle({x, c.y + len}, r * 0.9f), mud, 1.5f);
        }
        fill(dirt, translate(scaleAbout(splat, c, 0.5f), {-size * 0.2f, -size * 0.25f}), withAlpha(shade(mud, 0.12f), 0.6f), 4);
        for (int k = 0; k < 16; ++k) {
            // With y growing downwards, these negative angles point up; adding pi turns about
            // three in ten droplets down.
            float ang = rng.range(-kPi * 0.95f, -kPi * 0.05f) + (rng.chance(0.3f) ? kPi : 0.f);
            float dist = size + rng.range(8, 60);
            Vec2 d = c + Vec2{std::cos(ang), std::sin(ang)} * dist;
            // Droplets shrink with distance. The farthest is 32 + 60 = 92 away, which leaves a
            // factor of about 0.36; a reach beyond 132 would make the radius negative.
            fill(dirt, circle(d, rng.range(2.f, 7.f) * (1.2f - dist / 110.f)), mud, 1.5f);
        }
    }
}

// Bubble-letter tag with a dark fat outline, light core and a swoosh.
void paintTag(Canvas& dirt, Rng& rng, const std::string& word, Color color, Vec2 at, float height) {
    float skew = rng.range(0.15f, 0.3f);
    Shape letters = rotateAbout(textShape(word, at, height, skew, -height * 0.05f), at,
                                rng.range(-0.18f, 0.1f));
    Shape fat = inflate(letters, height * 0.09f);
    float width = textWidth(word, height) * 0.55f;
    std::vector<Vec2> swoosh;
    for (int i = 0; i <= 24; ++i) {
        float t = float(i) / 24.f;
        swoosh.push_back({at.x - width + t * width * 2.f, at.y + height * 0.32f + std::sin(t * 9.f) * height * 0.12f});
    }
    Shape line = polyline(swoosh, height * 0.07f);
    Color ink = shade(color, -0.7f);
    // Painted back to front. At height 100 the letters grow by 9 for the fat shape and by 6 more
    // for the ink, which shows as a rim around both word and swoosh.
    fill(dirt, inflate(unite(fat, line), height * 0.06f), withAlpha(ink, 0.95f));
    fill(dirt, line, color);
    fill(dirt, fat, vertical(at.y - height, at.y, shade(color, 0.35f), color));
    fill(dirt, letters, withAlpha(shade(color, 0.55f), 0.8f));
    fill(dirt, star({at.x + width, at.y - height * 0.9f}, 4, height * 0.16f, height * 0.04f), withAlpha(kWhite, 0.9f));
}

}  // namespace

Canvas drawDirt(const Canvas& wall, const DirtStyle& s) {
    // Only the size of the wall is used; its pixels are not read.
    Canvas dirt(wall.width(), wall.height());
    paintGrimeBase(dirt, s);
    Rng rng(s.seed);
    paintDrips(dirt, rng, s);
    const float w = float(dirt.width()), h = float(dirt.height());
    for (size_t i = 0; i < s.tags.size(); ++i) {
        // Tags alternate between left and right and step down the wall, the first around 45
        // percent of its height and the second around 67.
        Vec2 at{w * (i % 2 == 0 ? 0.36f : 0.62f) + rng.range(-30, 30), h * (0.45f + 0.22f * float(i)) + rng.range(-20, 20)};
        float height = rng.range(80, 105);
        // Keep the whole tag on the wall.
        float half = textWidth(s.tags[i], height) * 0.5f + 40.f;
        // The max() keeps the bounds in order, as std::clamp requires. With a width of 500 and
        // half 300, both become 300.
        at.x = std::clamp(at.x, half, std::max(half, w - half));
        // Colours repeat when there are more tags than colours, but a style with tags needs at
        // least one, since the remainder by zero is undefined.
        paintTag(dirt, rng, s.tags[i], s.tagColors[i % s.tagColors.size()], at, height);
    }
    paintMud(dirt, rng, s.mudSplats);
    paintRust(dirt, rng, s.rustStreaks);
    paintDroppings(dirt, rng, s.birdDroppings);
    // No cut-out: the wall pictures are full rectangles, so the grime covers all of it.
    return dirt;
}

}  // namespace artgen
