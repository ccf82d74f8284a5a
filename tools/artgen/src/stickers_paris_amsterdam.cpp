// Sticker icons for Paris and Amsterdam.
#include <cmath>

#include "stickers.h"

namespace artgen {

// Paints the Paris and Amsterdam icons, each by a free function with the signature
// StickerDef::draw needs. Every painter composes shapes from the Icon's builders, sometimes
// joining or cutting them with unite, subtract and intersect, and then paints them back to front,
// so swapping two calls can hide a detail. Numbers are icon coordinates around 0,0 with negative y
// toward the top, and curved or repeated forms are computed in loops. Nothing is kept between
// calls, and no painter relies on another.
void drawCroissant(const Icon& I) {
    // Segments along an arch, from the tips in to the plump middle.
    const Color dough = hex(0xf0a843);
    // Works inward from both tips so that the middle segment, k = 3, is painted last and overlaps
    // its neighbours.
    const int order[7] = {0, 6, 1, 5, 2, 4, 3};
    for (int k : order) {
        float t = float(k) / 6.f;
        // The angle sweeps from 190 to 350 degrees. At k = 3 it is 270, which puts the segment at
        // (0, -6), the top of the arch.
        float ang = (190.f + 160.f * t) * kPi / 180.f;
        float x = std::cos(ang) * 32, y = 24 + std::sin(ang) * 30;
        // Is 1 in the middle and 0.15 at the tips, so the radii go from about 7.7 by 11.1 up to 17
        // by 23.
        float big = 1.f - std::fabs(t - 0.5f) * 1.7f;
        // The angle is in radians for cos and sin but rotated takes degrees; the extra 90 points
        // each segment's long axis along the arch's radius.
        Shape seg = I.rotated(I.ellipse(x, y, 6 + 11 * big, 9 + 14 * big), x, y, ang * 180.f / kPi + 90.f);
        I.part(seg, shade(dough, (k % 2) ? 0.05f : -0.05f));
    }
}

void drawBaguette(const Icon& I) {
    Shape loaf = I.rotated(I.capsule(-46, 0, 46, 0, 14), 0, 0, -35);
    I.part(loaf, hex(0xe9a24a));
    for (int i = -2; i <= 2; ++i) {
        float x = float(i) * 16;
        // The inner turn slants the cut about its own middle (x, 0) while the loaf is still level;
        // the outer one then tilts it with the loaf. Swapping them would need other pivots.
        Shape cut = I.rotated(I.rotated(I.capsule(x - 6, -4, x + 6, 4, 2.8f), x, 0, 25), 0, 0, -35);
        I.flat(cut, hex(0xffe0a3));
    }
}

void drawBeret(const Icon& I) {
    I.part(I.capsule(-4, -26, 2, -38, 4), hex(0xb8283e));
    I.part(I.ellipse(0, -2, 46, 26), hex(0xe23a52));
    I.part(I.box(-34, 14, 34, 26, 6), hex(0x2b2f3a));
}

void drawMacaron(const Icon& I) {
    // Every offset is scaled by s around (x, y), so a macaron shrinks evenly. The cream goes over
    // the lower shell and the upper shell over the cream, which leaves a band showing between
    // them.
    auto macaron = [&](float x, float y, float s, Color shell, Color cream) {
        I.part(I.box(x - 36 * s, y + 2 * s, x + 36 * s, y + 22 * s, 11 * s), shade(shell, -0.05f));
        I.part(I.box(x - 33 * s, y - 6 * s, x + 33 * s, y + 6 * s, 5 * s), cream);
        I.part(I.box(x - 36 * s, y - 24 * s, x + 36 * s, y - 4 * s, 12 * s), shell);
    };
    macaron(14, -14, 0.8f, hex(0x8fe0b8), hex(0xfffaf0));
    macaron(-6, 14, 1.0f, hex(0xff8fb3), hex(0xfff4f7));
}

void drawEiffelTower(const Icon& I) {
    const Color iron = hex(0x8a5a44);
    // Corners run down the right side and back up the left as mirrored pairs, so an edit on one
    // side needs its twin.
    Shape legs = I.poly({{0, -50}, {4, -38}, {7, -20}, {12, -2}, {22, 20}, {38, 48}, {20, 48}, {0, 30}, {-20, 48},
                         {-38, 48}, {-22, 20}, {-12, -2}, {-7, -20}, {-4, -38}});
    I.part(subtract(legs, I.ellipse(0, 48, 14, 14)), iron);
    I.part(I.box(-20, 16, 20, 24, 2), shade(iron, 0.1f));
    I.part(I.box(-12, -8, 12, -2, 2), shade(iron, 0.1f));
    I.flat(I.capsule(-11, 10, 11, 10, 1.2f), shade(iron, 0.35f));
    I.flat(I.capsule(-6, -16, 6, -16, 1.2f), shade(iron, 0.35f));
}

void drawGoldenKey(const Icon& I) {
    // Bow, shaft and teeth are joined into one shape first, so a single turn tilts them all. Each
    // piece overlaps the last a little: the shaft starts at -8 and the bow ends at -6.
    Shape key = subtract(I.circle(0, -26, 20), I.circle(0, -26, 9));
    key = unite(key, I.box(-5, -8, 5, 44, 2));
    key = unite(key, I.box(4, 26, 18, 33, 2));
    key = unite(key, I.box(4, 37, 14, 44, 2));
    key = unite(key, I.box(-10, -8, 10, -2, 2));
    I.part(I.rotated(key, 0, 0, -40), hex(0xf6c23e));
    // This glint is given in final coordinates and does not turn with the key, so changing the
    // tilt means moving it by hand.
    I.flat(I.circle(-6, -32, 3), Color{1, 1, 1, 0.8f});
}

void drawTulip(const Icon& I) {
    const Color leaf = hex(0x3fae5a);
    I.part(I.capsule(0, 0, 0, 46, 4), leaf);
    I.part(I.rotated(I.ellipse(-16, 30, 8, 20), -16, 30, -30), leaf);
    I.part(I.rotated(I.ellipse(16, 28, 8, 20), 16, 28, 30), leaf);
    const Color petal = hex(0xff4d6d);
    I.part(I.rotated(I.ellipse(-13, -16, 13, 24), -13, -16, -14), shade(petal, -0.05f));
    I.part(I.rotated(I.ellipse(13, -16, 13, 24), 13, -16, 14), shade(petal, -0.05f));
    // The middle petal comes last, over both side petals and the top of the stem.
    I.part(I.ellipse(0, -14, 14, 27), petal);
}

void drawWindmill(const Icon& I) {
    I.part(I.poly({{-16, -8}, {16, -8}, {26, 46}, {-26, 46}}), hex(0x6f8f63));
    I.part(I.poly({{-20, -8}, {0, -26}, {20, -8}}), hex(0xc4553b));
    I.part(I.box(-7, 28, 7, 46, 3), hex(0x5a3a26));
    for (int k = 0; k < 4; ++k) {
        // Sails stand at 25, 115, 205 and 295 degrees around (0, -16). They start 4 from that
        // point, so the hub of radius 6 covers their inner ends.
        Shape sail = I.rotated(I.box(-6, -58, 6, -20, 2), 0, -16, 25.f + float(k) * 90.f);
        I.part(sail, hex(0xf4ead5));
    }
    I.part(I.circle(0, -16, 6), hex(0x4a3a2a));
}

void drawBicycle(const Icon& I) {
    const Color tyre = hex(0x2b2f3a), frame = hex(0xe8464a);
    I.part(outline(I.circle(-26, 18, 19), I.u(6)), tyre);
    I.part(outline(I.circle(26, 18, 19), I.u(6)), tyre);
    // Seven tubes are merged into one shape before painting. They share end points, and (-10, -10)
    // appears in three of them, so moving a joint means editing each tube that meets there.
    Shape f = unite(I.capsule(-26, 18, -2, 18, 3), I.capsule(-2, 18, -10, -10, 3));
    f = unite(f, I.capsule(-10, -10, 18, -10, 3));
    f = unite(f, I.capsule(18, -10, -2, 18, 3));
    f = unite(f, I.capsule(18, -10, 26, 18, 3));
    f = unite(f, I.capsule(-26, 18, -10, -10, 3));
    f = unite(f, I.capsule(18, -10, 16, -22, 3));
    I.part(f, frame);
    I.part(I.capsule(10, -24, 24, -24, 3.5f), tyre);
    I.part(I.ellipse(-12, -14, 10, 4), hex(0x5a3a26));
    I.flat(I.circle(-26, 18, 3), hex(0xc9d1da));
    I.flat(I.circle(26, 18, 3), hex(0xc9d1da));
}

void drawCheeseWheel(const Icon& I) {
    const Color cheese = hex(0xffc93c), rind = hex(0xe8a21a);
    I.part(I.box(-44, -8, 44, 22, 6), rind);
    I.part(I.ellipse(0, -10, 44, 16), cheese);
    // Wedge in front with holes.
    Shape wedge = I.poly({{-10, 8}, {40, 22}, {40, 44}, {-10, 32}});
    I.part(wedge, shade(cheese, -0.05f));
    // Shares the edge from (-10, 8) to (40, 22) with the wedge front, so the two faces meet
    // without a gap.
    I.part(I.poly({{-10, 8}, {-2, 0}, {46, 14}, {40, 22}}), shade(cheese, 0.15f));
    I.flat(I.ellipse(8, 24, 5, 4), shade(rind, -0.1f));
    I.flat(I.ellipse(26, 32, 4, 3), shade(rind, -0.1f));
    I.flat(I.ellipse(-20, -10, 7, 3), shade(rind, -0.05f));
    I.flat(I.ellipse(14, -14, 5, 2.5f), shade(rind, -0.05f));
}

void drawWoodenClog(const Icon& I) {
    // Klomp in profile: round heel, long body and an upturned pointed toe.
    const Color wood = hex(0xf6c445);
    // The polygon is smaller than the finished shoe, since inflate grows it by 6: the base at y =
    // 20 ends up at 26.
    Shape shoe = inflate(I.poly({{-40, 20}, {28, 20}, {46, 8}, {50, -4}, {36, -4}, {12, -12}, {-28, -18}, {-44, -6}}), I.u(6));
    I.part(shoe, wood);
    I.flat(intersect(shoe, I.box(-60, 16, 60, 40)), shade(wood, -0.2f));
    I.part(I.ellipse(-16, -16, 20, 7), shade(wood, 0.15f));
    I.flat(I.ellipse(-15, -15, 15, 4.5f), hex(0x5a3a1e));
    // Painted tulip on the side.
    I.flat(I.capsule(14, -2, 14, 12, 1.6f), hex(0x3fae5a));
    I.flat(I.rotated(I.ellipse(9, 6, 5, 2.5f), 9, 6, 30), hex(0x3fae5a));
    I.flat(I.ellipse(14, -5, 5, 6), hex(0xe8464a));
    I.flat(I.circle(-2, 4, 2.5f), hex(0x4a7bd8));
    I.flat(I.circle(28, 6, 2.5f), hex(0x4a7bd8));
}

void drawRoyalCrown(const Icon& I) {
    const Color gold = hex(0xffc531);
    Shape crown = I.poly({{-40, 14}, {-46, -28}, {-22, -6}, {0, -38}, {22, -6}, {46, -28}, {40, 14}});
    I.part(crown, gold);
    I.part(I.box(-40, 12, 40, 30, 5), shade(gold, -0.08f));
    // Each ball sits 2 above its tip, at -30 for the side tips at -28 and -40 for the middle one
    // at -38.
    for (float x : {-46.f, 0.f, 46.f}) I.part(I.circle(x, x == 0 ? -40.f : -30.f, 6), hex(0xfff1b8));
    I.part(I.circle(0, 21, 6), hex(0xe8464a));
    I.part(I.circle(-22, 21, 5), hex(0x3f8ae8));
    I.part(I.circle(22, 21, 5), hex(0x3fae5a));
}

}  // namespace artgen
