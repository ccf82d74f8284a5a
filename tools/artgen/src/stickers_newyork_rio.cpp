// Sticker icons for New York and Rio.
#include <cmath>

#include "stickers.h"

namespace artgen {

// Paints the New York and Rio icons, one free function per sticker, each matching the signature
// that StickerDef::draw expects. A painter builds shapes through the Icon it is given and hands
// them back to it from back to front, so a later call covers an earlier one and statement order is
// layering. Coordinates are centred on 0,0 with negative y toward the top. Widths passed to the
// free function outline go through I.u, while Icon's own builders take plain icon numbers. The
// painters keep no state and do not call one another.
void drawPizzaSlice(const Icon& I) {
    I.part(I.poly({{-36, -26}, {36, -26}, {0, 46}}), hex(0xffcf4a));
    I.part(I.capsule(-38, -30, 38, -30, 9), hex(0xd98a3a));
    // The slice reaches (46 - y) / 2 to each side of the centre line, so 15 at y = 16, and the
    // lowest topping with radius 8 still fits without clipping.
    for (Vec2 c : {Vec2{-12, -10}, Vec2{12, -6}, Vec2{0, 16}}) I.part(I.circle(c.x, c.y, 8), hex(0xe0453a));
    I.flat(I.capsule(-20, -18, -20, -8, 3), hex(0xffe27a));
    I.flat(I.circle(-20, -6, 4), hex(0xffe27a));
}

void drawYellowCab(const Icon& I) {
    const Color cab = hex(0xffc928);
    I.part(I.poly({{-26, -2}, {-16, -24}, {18, -24}, {30, -2}}), cab);
    I.flat(I.poly({{-20, -4}, {-13, -19}, {-2, -19}, {-2, -4}}), hex(0xa6dcff));
    I.flat(I.poly({{3, -4}, {3, -19}, {15, -19}, {24, -4}}), hex(0xa6dcff));
    // Painted after the cabin and windows: its top edge at y = -4 covers the cabin's lower edge at
    // -2.
    I.part(I.box(-48, -4, 48, 22, 8), cab);
    // x runs -44, -36 up to 36, giving 11 dark checks 4 wide with gaps of 4.
    for (float x = -44; x < 44; x += 8) I.flat(I.box(x, 6, x + 4, 10), hex(0x2b2b2b));
    I.part(I.box(-10, -33, 10, -24, 3), hex(0xfff3c4));
    I.part(I.circle(-26, 22, 11), hex(0x2b2f3a));
    I.part(I.circle(26, 22, 11), hex(0x2b2f3a));
    I.flat(I.circle(-26, 22, 4.5f), hex(0xc9d1da));
    I.flat(I.circle(26, 22, 4.5f), hex(0xc9d1da));
    I.flat(I.circle(43, 2, 3.5f), hex(0xfff7c2));
}

void drawHotdog(const Icon& I) {
    const Color bun = hex(0xf2b55c);
    // Every layer turns by the same -12 degrees about 0,0, so the stack tilts as one; change the
    // angle in all four calls together.
    I.part(I.rotated(I.capsule(-42, -4, 42, -4, 13), 0, 0, -12), shade(bun, 0.05f));
    I.part(I.rotated(I.capsule(-48, 4, 48, 4, 9), 0, 0, -12), hex(0xd0533a));
    std::vector<Vec2> zig;
    // Eleven points from x = -36 to 36, with even ones at y = 3 and odd ones at -3, so the zigzag
    // starts and ends low.
    for (int i = 0; i <= 10; ++i) zig.push_back({-36 + float(i) * 7.2f, (i % 2 ? -3.f : 3.f)});
    I.part(I.rotated(I.path(zig, 2.2f), 0, 0, -12), hex(0xffd93b));
    I.part(I.rotated(I.capsule(-42, 16, 42, 16, 13), 0, 0, -12), bun);
}

void drawBigApple(const Icon& I) {
    Shape apple = unite(I.circle(-14, 6, 30), I.circle(14, 6, 30));
    // The two circles meet at about y = -20.5 on the centre line; this bite reaches down to -18
    // and deepens that dip.
    apple = subtract(apple, I.circle(0, -26, 8));
    I.part(I.capsule(0, -22, 5, -42, 3.5f), hex(0x6b4423));
    I.part(I.rotated(I.ellipse(18, -34, 14, 7), 18, -34, -25), hex(0x3fae5a));
    I.part(apple, hex(0xe8343f));
    I.flat(I.ellipse(-18, -8, 7, 11), Color{1, 1, 1, 0.55f});
}

void drawLibertyTorch(const Icon& I) {
    const Color verdigris = hex(0x5cc2a6);
    I.part(I.ellipse(0, -22, 22, 28), hex(0xffa22e));
    I.part(I.poly({{-14, -16}, {0, -52}, {14, -16}}), hex(0xffa22e));
    I.flat(I.ellipse(0, -16, 12, 17), hex(0xffe066));
    I.part(I.poly({{-10, 12}, {10, 12}, {6, 48}, {-6, 48}}), verdigris);
    // Spans y = 0 to 14, which hides both the flame's lower end at 6 and the handle's top edge at
    // 12.
    I.part(I.box(-24, 0, 24, 14, 4), shade(verdigris, 0.08f));
    I.part(I.box(-16, 14, 16, 20, 2), shade(verdigris, -0.1f));
}

void drawDiamondRing(const Icon& I) {
    I.part(outline(I.circle(0, 18, 26), I.u(9)), hex(0xf6c23e));
    I.part(I.box(-9, -12, 9, -2, 2), hex(0xf6c23e));
    Shape gem = I.poly({{-22, -26}, {-12, -40}, {12, -40}, {22, -26}, {0, -4}});
    I.part(gem, hex(0xaeeeff));
    // Reuses three corners of the gem outline, so the lower facet ends exactly on its edge; move
    // them together.
    I.flat(I.poly({{-22, -26}, {22, -26}, {0, -4}}), hex(0x7fd6f5));
    I.flat(I.poly({{-12, -40}, {-4, -26}, {4, -26}, {12, -40}}), hex(0xe6fbff));
    I.flat(I.star(24, -42, 4, 8, 2), kWhite);
}

void drawSun(const Icon& I) {
    // Twelve rays at 30 degree steps close the circle. Their bases lie 34 from the centre, just
    // outside the disc of radius 32.
    for (int k = 0; k < 12; ++k) {
        Shape ray = I.rotated(I.poly({{-7, -34}, {0, -50}, {7, -34}}), 0, 0, float(k) * 30.f);
        I.part(ray, hex(0xff9f1c));
    }
    I.part(I.circle(0, 0, 32), hex(0xffd23f));
    // Cool sunglasses and a smile.
    I.part(I.box(-24, -12, -3, 2, 6), hex(0x2b2f3a));
    I.part(I.box(3, -12, 24, 2, 6), hex(0x2b2f3a));
    I.flat(I.capsule(-4, -9, 4, -9, 2), hex(0x2b2f3a));
    I.flat(I.ellipse(-16, -8, 4, 2.5f), Color{1, 1, 1, 0.6f});
    // The ring spans y = -8 to 20; keeping only y from 12 down leaves the bottom arc as the smile.
    I.flat(intersect(outline(I.circle(0, 6, 14), I.u(4)), I.box(-20, 12, 20, 24)), hex(0xb5541a));
}

void drawParrot(const Icon& I) {
    I.part(I.poly({{-8, 26}, {4, 26}, {-14, 52}, {-24, 50}}), hex(0x2f7de1));
    // Turning about the ellipse's own centre changes its lean without moving it, so the pivot must
    // follow the centre.
    I.part(I.rotated(I.ellipse(2, 8, 22, 30), 2, 8, 15), hex(0xe8343f));
    I.part(I.rotated(I.ellipse(-6, 14, 12, 22), -6, 14, 25), hex(0x2f7de1));
    I.flat(I.rotated(I.ellipse(-4, 4, 8, 10), -4, 4, 25), hex(0xffd23f));
    I.part(I.circle(10, -24, 18), hex(0xe8343f));
    I.part(I.poly({{22, -32}, {40, -24}, {34, -8}, {24, -14}}), hex(0xf4f0e6));
    I.flat(I.circle(14, -28, 7), kWhite);
    I.flat(I.circle(15, -28, 3.5f), hex(0x1b1b1b));
}

void drawCoconut(const Icon& I) {
    I.part(I.capsule(6, -6, 22, -46, 3.5f), hex(0xff6fa3));
    // Covers the lower end of the straw at (6, -6), so the straw seems to stand inside the shell.
    I.part(I.circle(0, 14, 34), hex(0x7a4a2a));
    I.part(I.ellipse(0, -12, 26, 9), hex(0xfff8ec));
    I.flat(I.ellipse(0, -11, 20, 6), hex(0xf1e6cf));
    // Little paper umbrella.
    I.part(I.capsule(-18, -14, -28, -38, 1.5f), hex(0xb5541a));
    // Keeps the part of the disc above y = -30, which leaves a dome.
    I.part(intersect(I.circle(-30, -28, 18), I.box(-50, -48, -10, -30)), hex(0x27c2b0));
    I.flat(I.circle(-12, 26, 4), hex(0x4e2e18));
    I.flat(I.circle(10, 34, 3), hex(0x4e2e18));
}

void drawFootball(const Icon& I) {
    Shape ball = I.circle(0, 0, 42);
    I.part(ball, hex(0xfbfbfb));
    const Color patch = hex(0x2b2f3a);
    // An inner radius of 11.5 is close to 14 * cos(36) = 11.3, so this five-pointed star looks
    // like a pentagon.
    I.flat(I.star(0, 0, 5, 14, 11.5f), patch);
    for (int k = 0; k < 5; ++k) {
        Vec2 d = rotate(Vec2{0, -36}, float(k) * 2.f * kPi / 5.f);
        // The patch centre is 36 out and its points reach 49, past the ball's radius of 42, hence
        // the clip. Turning by 36 degrees, half of a 72 degree step, swaps points and gaps.
        I.flat(intersect(ball, I.rotated(I.star(d.x, d.y, 5, 13, 10.5f), d.x, d.y, 36)), patch);
        Vec2 e = rotate(Vec2{0, -14}, float(k) * 2.f * kPi / 5.f);
        // The seam runs outward from 14 to 36 * 0.72 = 25.9, where it meets the outer patch.
        I.flat(I.capsule(e.x, e.y, d.x * 0.72f, d.y * 0.72f, 1.6f), patch);
    }
    I.flat(I.ellipse(-16, -22, 10, 6), Color{1, 1, 1, 0.7f});
}

void drawGuitar(const Icon& I) {
    // The guitar is laid out upright and each piece is turned about 0,0 by tilt when painted, so
    // one constant leans the whole icon.
    Shape neck = I.box(-5, -56, 5, 0, 2);
    Shape head = I.box(-8, -60, 8, -46, 3);
    Shape body = unite(I.circle(0, 24, 24), I.circle(0, -2, 17));
    const float tilt = 30;
    I.part(I.rotated(neck, 0, 0, tilt), hex(0x7a4a2a));
    I.part(I.rotated(head, 0, 0, tilt), hex(0x4e2e18));
    I.part(I.rotated(body, 0, 0, tilt), hex(0xf0883a));
    I.flat(I.rotated(I.circle(0, 6, 7), 0, 0, tilt), hex(0x3a2414));
    I.part(I.rotated(I.box(-9, 30, 9, 35, 2), 0, 0, tilt), hex(0x4e2e18));
    for (float x : {-2.5f, 0.f, 2.5f}) I.flat(I.rotated(I.capsule(x, -54, x, 32, 0.5f), 0, 0, tilt), hex(0xf4f0e6));
}

void drawCarnivalMask(const Icon& I) {
    const Color feathers[3] = {hex(0x27c2b0), hex(0xffc531), hex(0x3fae5a)};
    for (int k = 0; k < 5; ++k) {
        // Gives -40, -20, 0, 20 and 40 degrees about (0, -8); the mask painted later hides the
        // feather roots.
        float ang = -40.f + float(k) * 20.f;
        Shape f = I.rotated(I.ellipse(0, -34, 7, 24), 0, -8, ang);
        I.part(f, feathers[k % 3]);
    }
    Shape mask = unite(I.ellipse(-20, 0, 26, 19), I.ellipse(20, 0, 26, 19));
    mask = subtract(mask, I.ellipse(0, 20, 9, 10));
    Shape eyes = unite(I.rotated(I.ellipse(-18, -1, 11, 6), -18, -1, 10), I.rotated(I.ellipse(18, -1, 11, 6), 18, -1, -10));
    // The eyes are cut out, not painted, so whatever lies beneath shows through them.
    I.part(subtract(mask, eyes), hex(0xd6287a));
    I.flat(intersect(subtract(mask, eyes), I.box(-50, 10, 50, 30)), hex(0x9b1f5a));
    I.part(I.circle(0, -10, 6), hex(0xffc531));
    I.part(I.circle(-36, 4, 3.5f), hex(0xffc531));
    I.part(I.circle(36, 4, 3.5f), hex(0xffc531));
}

}  // namespace artgen
