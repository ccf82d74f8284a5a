/*
 * Paints a set of small pictures in code and publishes them as one table that pairs a name with a
 * draw function. Most painters receive an Icon and place their parts in coordinates around (0, 0),
 * with negative y towards the top; drawIcon supplies the canvas and returns it once the painter is
 * done. The rays picture builds a canvas of its own instead. Parts are laid down back to front, so
 * the order of the statements in a painter decides what covers what. No pixel is drawn until a
 * caller runs an entry's draw function.
 */
#include "screen_icons.h"

#include <cmath>

#include "icon.h"
#include "text.h"

namespace artgen {

namespace {

constexpr int kSize = 128;

// The painter is a plain function pointer, so it has no state beyond the Icon. That Icon draws
// into the local canvas, which is why the canvas is returned only after the painter has run.
Canvas drawIcon(void (*paint)(const Icon&)) {
    Canvas c(kSize, kSize);
    paint(Icon(c, {64, 64}, 1.15f));
    return c;
}

void bolt(const Icon& I) {
    I.part(I.poly({{8, -50}, {-30, 6}, {-4, 6}, {-14, 50}, {30, -10}, {4, -10}, {16, -50}}), hex(0xffd23f));
}

void grow(const Icon& I) {
    const Color blue = hex(0x46b4ff);
    I.part(I.box(-16, -16, 16, 16, 5), hex(0xfffaf0));
    for (int k = 0; k < 4; ++k) {
        // The quarter-pi offset puts the four heads on the diagonals: k = 0 gives 45 degrees and a
        // centre near (24, 24), towards the lower right.
        float a = float(k) * kPi / 2 + kPi / 4;
        float cx = std::cos(a) * 34, cy = std::sin(a) * 34;
        Shape head = I.rotated(I.poly({{0, -14}, {14, 10}, {-14, 10}}), 0, 0, 0);
        // The head is modelled tip up at the origin, moved, then turned about its new centre.
        // Subtracting I.p(0, 0) leaves a pure offset, since translate works on a shape that is
        // already in canvas coordinates. The extra 90 degrees make up for the tip starting
        // upwards: at k = 0 the turn is 135 degrees, which points it outwards to the lower right.
        I.part(I.rotated(translate(head, I.p(cx, cy) - I.p(0, 0)), cx, cy, a * 180 / kPi + 90), blue);
    }
}

void coins(const Icon& I) {
    const Color gold = hex(0xffc83d);
    for (int i = 0; i < 4; ++i) {
        // Builds the pile from the bottom up at y = 30, 16, 2 and -12, so each coin overlaps the
        // one below. The alternating tint keeps neighbours apart.
        float y = 30 - float(i) * 14;
        I.part(I.ellipse(-6, y, 34, 12), shade(gold, i % 2 ? 0.05f : -0.05f));
    }
    I.part(I.circle(22, 8, 26), gold);
    I.flat(I.circle(22, 8, 17), shade(gold, 0.25f));
    I.line(I.box(18, -4, 26, 20, 2), shade(gold, -0.35f));
}

void clock(const Icon& I) {
    I.part(I.circle(0, 4, 44), hex(0x6fc3ff));
    I.part(I.circle(0, 4, 34), hex(0xfffaf0));
    I.line(I.capsule(0, 4, 0, -22, 3.5f), hex(0x2b2f3a));
    I.line(I.capsule(0, 4, 18, 14, 3.5f), hex(0x2b2f3a));
    I.part(I.circle(0, 4, 5), hex(0xff5a5a));
    I.part(I.box(-10, -50, 10, -40, 3), hex(0x6fc3ff));
}

void album(const Icon& I) {
    I.part(I.box(-38, -44, 40, 46, 8), hex(0xe23a52));
    I.part(I.box(-30, -44, -22, 46, 2), shade(hex(0xe23a52), -0.25f));
    I.part(I.star(6, 0, 5, 22, 10), hex(0xffd23f));
}

void city(const Icon& I) {
    I.part(I.box(-46, -10, -14, 46, 4), hex(0x7d8cff));
    I.part(I.box(-18, -46, 14, 46, 4), hex(0x46b4ff));
    I.part(I.box(10, -20, 46, 46, 4), hex(0x3fc7a8));
    // Rows start at -36, -22, -8, 6, 20 and 34; the last ends at 41, still above the building's
    // foot at 46. The two loops below give three and four rows in the same way.
    for (float y = -36; y < 40; y += 14) I.flat(I.box(-10, y, 6, y + 7, 2), hex(0xfff4b0));
    for (float y = -2; y < 40; y += 14) I.flat(I.box(-38, y, -22, y + 7, 2), hex(0xfff4b0));
    for (float y = -10; y < 40; y += 14) I.flat(I.box(18, y, 38, y + 7, 2), hex(0xfff4b0));
}

void lock(const Icon& I) {
    // The hole is 12 units smaller than the outer box at the sides and top, which leaves an even
    // band. Its closed lower end disappears behind the body, so the body has to be drawn
    // afterwards.
    I.part(subtract(I.box(-26, -48, 26, 10, 26), I.box(-14, -36, 14, 10, 14)), hex(0xb8c0cc));
    I.part(I.box(-38, -8, 38, 48, 10), hex(0xffc83d));
    I.line(I.capsule(0, 12, 0, 28, 6), shade(hex(0xffc83d), -0.45f));
}

void arrow(const Icon& I) {
    // Shaft and head overlap between x = 0 and 6 and are united first, so they are painted as one
    // part without a seam.
    I.part(unite(I.box(-40, -14, 6, 14, 6), I.poly({{0, -40}, {44, 0}, {0, 40}})), hex(0xfffaf0));
}

void play(const Icon& I) {
    I.part(I.circle(0, 0, 46), hex(0x4fe05a));
    I.part(I.poly({{-14, -24}, {26, 0}, {-14, 24}}), hex(0xfffaf0));
}

void hand(const Icon& I) {
    const Color skin = hex(0xffd2a8);
    I.part(I.capsule(-6, -44, -6, 6, 10), skin);
    I.part(I.box(-22, -4, 30, 42, 16), skin);
    for (float x : {8.f, 22.f}) I.part(I.capsule(x, -2, x, 12, 8), skin);
    I.part(I.capsule(-26, 8, -14, 24, 8), skin);
    I.part(I.box(-20, 38, 28, 50, 4), hex(0x46b4ff));
}

void vibration(const Icon& I) {
    I.part(I.box(-20, -40, 20, 40, 8), hex(0x2b2f3a));
    I.flat(I.box(-14, -32, 14, 28, 3), hex(0x6fc3ff));
    // The sign mirrors both zigzags, giving the same waves left and right of the phone.
    for (float s : {-1.f, 1.f}) {
        I.line(I.path({{s * 28, -20}, {s * 36, -8}, {s * 28, 4}, {s * 36, 16}}, 3), hex(0xff8a1f));
        I.line(I.path({{s * 40, -24}, {s * 48, -10}, {s * 40, 4}, {s * 48, 18}}, 3), hex(0xff8a1f));
    }
}

void trophy(const Icon& I) {
    const Color gold = hex(0xffc83d);
    // Both handles are full rings; the cup painted after them hides their inner halves.
    I.part(subtract(I.circle(-30, -18, 16), I.circle(-30, -18, 8)), gold);
    I.part(subtract(I.circle(30, -18, 16), I.circle(30, -18, 8)), gold);
    I.part(I.poly({{-30, -42}, {30, -42}, {22, 2}, {0, 14}, {-22, 2}}), gold);
    I.part(I.box(-6, 10, 6, 30, 2), shade(gold, -0.1f));
    I.part(I.box(-26, 30, 26, 46, 5), hex(0x8a5a44));
}

void shield(const Icon& I) {
    I.part(I.poly({{0, -48}, {40, -34}, {36, 8}, {0, 48}, {-36, 8}, {-40, -34}}), hex(0x7d8cff));
    I.line(I.path({{-18, 0}, {-4, 14}, {20, -14}}, 5), hex(0xfffaf0));
}

void star(const Icon& I) { I.part(I.star(0, 4, 5, 48, 22), hex(0xffd23f)); }

void missing(const Icon& I) {
    I.part(I.box(-44, -44, 44, 44, 14), hex(0xc9d0d8));
    I.flat(textShape("?", I.p(0, 26), I.u(56)), hex(0x6b7280));
}

// Sixteen wedges sit 22.5 degrees apart. Each spans 0.18 radians, about 10 degrees, so the gaps
// are slightly wider than the rays. The radial glow on top reaches zero alpha at radius 128, where
// the canvas ends.
Canvas drawRays() {
    Canvas c(256, 256);
    const Vec2 mid{128, 128};
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * kPi / 8;
        Vec2 d1 = rotate(Vec2{0, -128}, a - 0.09f), d2 = rotate(Vec2{0, -128}, a + 0.09f);
        fill(c, polygon({mid, mid + d1, mid + d2}), Color{1, 1, 1, 0.5f}, 3);
    }
    fill(c, circle(mid, 128), radial(mid, 128, Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0}));
    return c;
}

}  // namespace

const std::vector<ScreenIcon>& screenIcons() {
    // Built once on the first call, so the returned reference stays valid afterwards. The lambdas
    // must stay free of captures, or they would no longer convert to the plain function pointer in
    // ScreenIcon. drawRays takes no arguments and therefore fits without a wrapper.
    static const std::vector<ScreenIcon> list = {
        {"icon_speed", [] { return drawIcon(bolt); }},      {"icon_size", [] { return drawIcon(grow); }},
        {"icon_coins", [] { return drawIcon(coins); }},     {"icon_idle", [] { return drawIcon(clock); }},
        {"icon_album", [] { return drawIcon(album); }},     {"icon_city", [] { return drawIcon(city); }},
        {"icon_lock", [] { return drawIcon(lock); }},       {"icon_arrow", [] { return drawIcon(arrow); }},
        {"icon_video", [] { return drawIcon(play); }},      {"icon_hand", [] { return drawIcon(hand); }},
        {"icon_vibration", [] { return drawIcon(vibration); }}, {"icon_trophy", [] { return drawIcon(trophy); }},
        {"icon_privacy", [] { return drawIcon(shield); }},  {"icon_star", [] { return drawIcon(star); }},
        {"ui_missing", [] { return drawIcon(missing); }},   {"ui_rays", drawRays},
    };
    return list;
}

}  // namespace artgen
