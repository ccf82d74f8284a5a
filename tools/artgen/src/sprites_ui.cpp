// Particles, coin, panel and the scratch-card cover.
#include <cmath>

#include "draw.h"
#include "noise.h"
#include "sprites.h"
#include "text.h"

namespace artgen {

namespace {

// Centre of the 64 x 64 particle canvases; the coin and the card have other sizes and can't use
// it.
const Vec2 kMid{32, 32};

}  // namespace

Canvas drawDroplet() {
    Canvas c(64, 64);
    // The triangle's base at y 33 ends 15.5 px either side of the centre, where the circle is also
    // about 15.5 px wide (sqrt(17² - 7²)), so the sides join without a step.
    Shape drop = unite(circle({32, 40}, 17), polygon({{32, 4}, {47.5f, 33}, {16.5f, 33}}));
    fill(c, drop, vertical(4, 57, hex(0xffffff), hex(0xdfe8f0)));
    // Cutting away a copy moved up and left leaves a shaded crescent along the lower right.
    fill(c, subtract(drop, translate(drop, {-3, -4})), Color{0.7f, 0.78f, 0.86f, 0.6f}, 2);
    fill(c, ellipse({25, 38}, {4, 7}), Color{1, 1, 1, 1});
    return c;
}

Canvas drawSparkle() {
    Canvas c(64, 64);
    fill(c, circle(kMid, 20), radial(kMid, 20, Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0}));
    fill(c, star(kMid, 4, 30, 5), kWhite);
    // An eighth of a turn puts the short rays between the four long ones.
    fill(c, rotateAbout(star(kMid, 4, 14, 3), kMid, kPi / 4), Color{1, 1, 1, 0.8f});
    return c;
}

Canvas drawStar() {
    Canvas c(64, 64);
    Shape s = inflate(star({32, 34}, 5, 26, 11), 2);
    fill(c, s, vertical(6, 60, hex(0xffffff), hex(0xe4e8ee)));
    stroke(c, s, 2, hex(0xc9d0d8));
    fill(c, star({27, 29}, 5, 6, 3), Color{1, 1, 1, 1});
    return c;
}

Canvas drawBubble() {
    Canvas c(64, 64);
    Shape ball = circle(kMid, 28);
    // Alpha rises from 0.08 in the middle to 0.35 at the rim, so the bubble looks hollow.
    fill(c, ball, radial(kMid, 28, Color{1, 1, 1, 0.08f}, Color{1, 1, 1, 0.35f}));
    stroke(c, ball, 3, Color{1, 1, 1, 0.95f});
    fill(c, rotateAbout(ellipse({22, 20}, {9, 5}), {22, 20}, -0.7f), Color{1, 1, 1, 0.9f});
    fill(c, circle({42, 44}, 3), Color{1, 1, 1, 0.6f});
    return c;
}

Canvas drawSoftBlob() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Sampled at the pixel's centre. Dividing by 31 rather than 32 makes the outermost
            // pixels reach d >= 1 and stay fully transparent.
            float d = length(Vec2{float(x) + 0.5f, float(y) + 0.5f} - kMid) / 31.f;
            // The exponential alone would still be about 0.018 at d = 1; the second factor brings
            // it to zero without a visible edge. At d = 0.5 alpha is 0.37 * 0.75, about 0.28.
            float a = d >= 1 ? 0.f : std::exp(-d * d * 4.f) * (1.f - d * d);
            c.at(x, y) = {1, 1, 1, a};
        }
    return c;
}

Canvas drawCoin() {
    Canvas c(128, 128);
    const Vec2 m{64, 64};
    const Color gold = hex(0xffc531);
    shadow(c, circle(m, 56), {0, 5}, 8, {0, 0, 0, 0.3f});
    fill(c, circle(m, 56), linear({20, 10}, {110, 120}, hex(0xffe27a), hex(0xe08a12)));
    stroke(c, circle(m, 56), 3, hex(0x9a5a0a));
    // The gradient runs opposite to the rim's, light at the lower right, which makes the face look
    // sunken.
    fill(c, circle(m, 44), linear({100, 110}, {30, 20}, hex(0xffe27a), hex(0xe89a1a)));
    stroke(c, circle(m, 44), 2.5f, shade(gold, -0.35f));
    Shape emblem = inflate(star({64, 67}, 5, 28, 12), 2);
    fill(c, translate(emblem, {2, 3}), shade(gold, -0.4f));
    fill(c, emblem, vertical(38, 96, hex(0xfff3c0), hex(0xffc531)));
    // Glint: a sparkle on the rim and a sheen stripe.
    fill(c, intersect(circle(m, 54), rotateAbout(box({0, 40, 128, 50}), m, -0.7f)), Color{1, 1, 1, 0.35f});
    fill(c, star({34, 30}, 4, 16, 3), kWhite);
    return c;
}

Canvas drawPanel() {
    Canvas c(64, 64);
    // Symmetric 16 px corners so the centre stretches cleanly.
    Rect r{6, 5, 58, 57};
    // Drawn before the white box, which hides all but the part showing round its edge.
    fill(c, box(r.offset({0, 2}), 14), Color{0, 0, 0, 0.28f}, 6);
    fill(c, box(r, 14), kWhite);
    return c;
}

// Painted back to front: silver, sparkles, question mark, border. The font must already be loaded
// with loadFont, as the mark is a glyph.
Canvas drawScratchCard() {
    Canvas c(512, 512);
    // Brushed silver: diagonal bands of light and shade.
    fill(c, box({0, 0, 512, 512}), [](Vec2 p) {
        // t goes from 0 to 1 between opposite corners, giving 2.5 light-dark cycles; the first
        // brightest band is at t = 0.1.
        float t = (p.x + p.y) / 1024.f;
        float band = 0.5f + 0.5f * std::sin(t * 2 * kPi * 2.5f);
        Color base = mix(hex(0x9aa5b1), hex(0xeef2f6), band);
        return shade(base, 0.06f * std::sin(p.y * 0.9f));
    });
    // The fixed seed repeats the same sparkles every run; adding or reordering draws from rng
    // changes all later ones.
    Rng rng(777);
    for (int i = 0; i < 70; ++i) {
        Vec2 at{rng.range(10, 502), rng.range(10, 502)};
        float s = rng.range(4, 13);
        fill(c, star(at, 4, s, s * 0.22f), Color{1, 1, 1, rng.range(0.5f, 0.95f)});
    }
    // Embossed question mark; no words on the card, as it is shown in every language.
    Shape q = textShape("?", {256, 374}, 230);
    fill(c, translate(q, {5, 7}), Color{0.2f, 0.24f, 0.3f, 0.45f}, 6);
    // The gradient spans the capital height: baseline 374 minus 230 gives 144.
    fill(c, q, vertical(144, 374, hex(0xffffff), hex(0xc4ccd6)));
    stroke(c, q, 4, hex(0x6b7785));
    stroke(c, box({6, 6, 506, 506}, 28), 6, Color{1, 1, 1, 0.55f});
    return c;
}

}  // namespace artgen
