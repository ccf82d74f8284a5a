// Sticker icons for Tokyo and Marrakech.
#include <cmath>

#include "stickers.h"

namespace artgen {

// Paints the Tokyo and Marrakech icons through free functions that fit StickerDef::draw. Each one
// layers shapes onto the Icon from back to front, and a shape that later details must stay inside
// is kept in a variable and intersected with them. Longer curves, such as the dragon's spine, the
// palm trunk and the lamp's smoke, are sampled into point lists, and later steps read those points
// to place spikes, leaves or an end ball. Coordinates are centred on 0,0 with negative y toward
// the top. The painters hold no state and stand apart from one another.
void drawSushi(const Icon& I) {
    I.part(I.box(-40, -2, 40, 26, 13), hex(0xfbfbf4));
    // Kept as a shape because the stripes below are clipped to it.
    Shape fish = I.box(-46, -22, 46, 6, 14);
    I.part(fish, hex(0xff8a5c));
    // Each stripe runs from y = -24 to 8 and is turned about its own middle at y = -8. It
    // overshoots the fish, which spans -22 to 6, so the clip gives clean ends.
    for (float x : {-24.f, -4.f, 16.f, 36.f})
        I.flat(intersect(fish, I.rotated(I.capsule(x, -24, x, 8, 2.8f), x, -8, 28)), hex(0xffd1bd));
    // Reaches 2 beyond the fish above and the rice below, so the band seems to wrap around both.
    I.part(I.box(-8, -24, 8, 28, 2), hex(0x24362c));
}

void drawOnigiri(const Icon& I) {
    // Growing by 14 moves the base from y = 26 to 40, and the dark strip below then reaches 42,
    // just past it.
    Shape rice = inflate(I.poly({{0, -30}, {32, 26}, {-32, 26}}), I.u(14));
    I.part(rice, hex(0xfdfdf8));
    I.part(I.box(-18, 14, 18, 42, 3), hex(0x24362c));
    I.flat(I.circle(-11, 0, 3.5f), hex(0x2b2b2b));
    I.flat(I.circle(11, 0, 3.5f), hex(0x2b2b2b));
    I.flat(I.ellipse(-18, 7, 5, 3), hex(0xffa6b8));
    I.flat(I.ellipse(18, 7, 5, 3), hex(0xffa6b8));
    // Keeping only y from 3 down leaves the lower arc of the ring, a smile.
    I.flat(intersect(outline(I.circle(0, 2, 6), I.u(2.5f)), I.box(-8, 3, 8, 10)), hex(0x2b2b2b));
}

void drawLuckyCat(const Icon& I) {
    const Color fur = hex(0xfffaf2);
    I.part(I.ellipse(0, 24, 30, 24), fur);
    I.part(I.capsule(24, -6, 34, -34, 9), fur);
    I.part(I.poly({{-26, -30}, {-22, -54}, {-6, -38}}), fur);
    I.part(I.poly({{26, -30}, {22, -54}, {6, -38}}), fur);
    // Painted over the ears so that it hides their lower parts; the pink inner ears must come
    // after it.
    I.part(I.circle(0, -14, 27), fur);
    I.flat(I.poly({{-21, -34}, {-19, -47}, {-11, -38}}), hex(0xffa6b8));
    I.flat(I.poly({{21, -34}, {19, -47}, {11, -38}}), hex(0xffa6b8));
    I.part(I.capsule(-22, 8, 22, 8, 4), hex(0xe8343f));
    I.part(I.circle(0, 14, 6), hex(0xffc531));
    // The box ends at the ring's centre, y = -14, so just the upper half stays and the eyes look
    // closed and happy.
    for (float x : {-11.f, 11.f})
        I.flat(intersect(outline(I.circle(x, -14, 6), I.u(2.5f)), I.box(x - 8, -22, x + 8, -14)), hex(0x2b2b2b));
    I.flat(I.ellipse(0, -6, 3, 2), hex(0xff7f9a));
    I.flat(I.circle(-12, 30, 7), hex(0xffb23f));
    I.flat(I.circle(10, 36, 5), hex(0x2b2b2b));
}

void drawKoiFish(const Icon& I) {
    const float tilt = -25;
    I.part(I.rotated(I.poly({{-30, 0}, {-52, -20}, {-46, 0}, {-52, 20}}), 0, 0, tilt), hex(0xff7a45));
    // The fin turns about its own centre by tilt + 40 = 15 degrees, while the tail, body and spots
    // turn about 0,0.
    I.part(I.rotated(I.ellipse(-2, 14, 10, 5), -2, 14, tilt + 40), hex(0xff7a45));
    Shape body = I.rotated(I.ellipse(4, 0, 40, 19), 0, 0, tilt);
    I.part(body, hex(0xfffaf2));
    // A spot turns about 0,0 like the body, so it keeps its place on the fish, and is then clipped
    // to the tilted outline.
    I.flat(intersect(body, I.rotated(I.circle(-10, -12, 14), 0, 0, tilt)), hex(0xff6a3d));
    I.flat(intersect(body, I.rotated(I.circle(26, 8, 11), 0, 0, tilt)), hex(0xff6a3d));
    I.flat(intersect(body, I.rotated(I.circle(6, 14, 6), 0, 0, tilt)), hex(0x2b2b2b));
    I.flat(I.rotated(I.circle(30, -6, 3.5f), 0, 0, tilt), hex(0x1b1b1b));
}

void drawMountFuji(const Icon& I) {
    I.part(I.circle(24, -22, 16), hex(0xff5a5a));
    Shape mountain = I.poly({{-50, 36}, {-14, -28}, {14, -28}, {50, 36}});
    I.part(mountain, hex(0x4f7fd0));
    // The side corners at (25, -9) and (-25, -9) lie on the slopes: at y = -9 the edge is at 14 +
    // 19 * 36 / 64 = 24.7.
    I.flat(I.poly({{-14, -28}, {14, -28}, {25, -9}, {14, -4}, {6, -12}, {-2, -2}, {-10, -12}, {-25, -9}}), hex(0xfdfdff));
    I.part(unite(I.capsule(-38, 34, 38, 34, 9), I.circle(-16, 26, 12)), hex(0xf4f8ff));
}

void drawGoldenDragon(const Icon& I) {
    const Color gold = hex(0xffc531);
    std::vector<Vec2> spine;
    for (int i = 0; i <= 12; ++i) {
        float t = float(i) / 12.f;
        // Thirteen points go from x = -46 to 20 while the sine runs to 6 radians, a little under
        // one full wave.
        spine.push_back({-46 + t * 66, 18 + std::sin(t * 6.f) * 14});
    }
    // Picks points 1, 3, 5, 7, 9 and 11, leaving both ends bare. The spikes precede the body so
    // that it covers their bases.
    for (size_t i = 1; i + 1 < spine.size(); i += 2)
        I.part(I.poly({{spine[i].x - 5, spine[i].y - 8}, {spine[i].x, spine[i].y - 20}, {spine[i].x + 5, spine[i].y - 8}}),
               hex(0xe8343f));
    I.part(I.path(spine, 9), gold);
    for (size_t i = 2; i < spine.size(); i += 3) I.flat(I.circle(spine[i].x, spine[i].y + 3, 3), hex(0xffe79a));
    I.part(I.capsule(26, -26, 32, -46, 3), hex(0xe8343f));
    I.part(I.capsule(34, -22, 46, -40, 3), hex(0xe8343f));
    I.part(I.ellipse(30, -12, 17, 14), gold);
    I.part(I.box(34, -10, 52, 2, 5), gold);
    I.flat(I.circle(30, -16, 4), kWhite);
    I.flat(I.circle(31, -16, 2), hex(0x1b1b1b));
    I.line(I.path({{50, 0}, {56, 10}, {52, 22}}, 1.3f), gold);
}

void drawTeapot(const Icon& I) {
    const Color metal = hex(0xd7dee6);
    I.part(outline(I.ellipse(-30, 4, 12, 17), I.u(6)), metal);
    I.part(I.path({{22, 14}, {36, 0}, {46, -14}}, 5), metal);
    // Comes after the handle and spout, whose inner ends lie within the belly and are hidden by
    // it.
    I.part(I.ellipse(0, 12, 30, 26), metal);
    I.flat(I.box(-28, 8, 28, 14), hex(0xf6c23e));
    I.part(I.ellipse(0, -16, 20, 8), shade(metal, -0.05f));
    I.part(I.poly({{-12, -18}, {0, -40}, {12, -18}}), metal);
    I.part(I.circle(0, -42, 5), hex(0xf6c23e));
    I.part(I.box(-18, 34, 18, 42, 3), shade(metal, -0.1f));
}

void drawLantern(const Icon& I) {
    // The translucent glow goes first so that it stays behind the lantern.
    I.flat(I.circle(0, 8, 40), Color{1.f, 0.8f, 0.3f, 0.35f});
    const Color copper = hex(0xd98c3f);
    I.part(outline(I.circle(0, -46, 6), I.u(3)), copper);
    I.part(I.poly({{-12, -38}, {12, -38}, {20, -26}, {-20, -26}}), copper);
    Shape body = I.poly({{-20, -26}, {20, -26}, {30, 4}, {18, 36}, {-18, 36}, {-30, 4}});
    I.part(body, copper);
    // Panes are 7 wide at steps of 12, so 5 of copper shows between them as bars.
    for (float x : {-12.f, 0.f, 12.f})
        I.flat(intersect(body, I.box(x - 3.5f, -18, x + 3.5f, 28, 3.5f)), hex(0xffe27a));
    I.flat(intersect(body, I.box(-30, 2, 30, 6)), hex(0xffe27a));
    I.part(I.box(-20, 36, 20, 44, 3), shade(copper, -0.1f));
}

void drawCamel(const Icon& I) {
    const Color sand = hex(0xdca15a);
    // The legs start at y = 14, inside the body's ellipse, which is painted next and hides the
    // joins.
    for (float x : {-24.f, -12.f, 14.f, 26.f}) I.part(I.capsule(x, 14, x, 44, 4.5f), shade(sand, -0.08f));
    I.part(I.ellipse(0, 8, 34, 16), sand);
    I.part(I.ellipse(-6, -8, 16, 16), sand);
    I.part(I.capsule(30, 6, 38, -26, 6.5f), sand);
    I.part(I.ellipse(44, -28, 11, 7), sand);
    I.part(I.box(-20, -4, 10, 10, 4), hex(0xe8343f));
    for (float x : {-16.f, -5.f, 6.f}) I.flat(I.circle(x, 12, 2.5f), hex(0xffc531));
    I.flat(I.circle(44, -31, 2), hex(0x2b2b2b));
    I.part(I.capsule(-34, 6, -42, 22, 2), shade(sand, -0.1f));
}

void drawPalmTree(const Icon& I) {
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8.f;
        // The squared t bends the trunk more toward its top: it rises from (-6, 46) to (8, -24).
        trunk.push_back({-6 + 14 * t * t, 46 - 70 * t});
    }
    I.part(I.path(trunk, 6), hex(0xa8713f));
    for (size_t i = 1; i < trunk.size(); i += 2) I.flat(I.capsule(trunk[i].x - 5, trunk[i].y, trunk[i].x + 5, trunk[i].y, 1.2f), hex(0x7a4a2a));
    // Leaves and coconuts are placed relative to the last trunk point, so they follow if the curve
    // changes.
    Vec2 top = trunk.back();
    for (int k = 0; k < 6; ++k) {
        // Six leaves fan from -170 to 10 degrees in steps of 36, mostly above the crown.
        float ang = -170.f + float(k) * 36.f;
        // rotate takes radians, whereas I.rotated below takes degrees.
        Vec2 d = rotate(Vec2{26, 0}, ang * kPi / 180.f);
        Shape leaf = I.rotated(I.ellipse(top.x + d.x, top.y + d.y + 6, 24, 8), top.x + d.x, top.y + d.y + 6, ang + 15);
        I.part(leaf, shade(hex(0x3fae5a), (k % 2) ? 0.05f : -0.08f));
    }
    for (float x : {-4.f, 6.f}) I.part(I.circle(top.x + x, top.y + 6, 5), hex(0x7a4a2a));
}

void drawMagicLamp(const Icon& I) {
    const Color gold = hex(0xffc531);
    // Curling wisp of magic smoke with a twinkle.
    std::vector<Vec2> wisp;
    for (int i = 0; i <= 16; ++i) {
        float t = float(i) / 16.f;
        // The smoke climbs from (44, -14) to about (15.3, -48), swaying up to 8 sideways. It is
        // painted before the spout, which then overlaps its start.
        wisp.push_back({44 - 34 * t + std::sin(t * 7.f) * 8, -14 - 34 * t});
    }
    I.part(I.path(wisp, 4.5f), hex(0xc79bff));
    I.part(I.circle(wisp.back().x, wisp.back().y, 7), hex(0xc79bff));
    I.flat(I.star(-14, -40, 4, 8, 2), kWhite);
    I.part(outline(I.ellipse(-34, 10, 10, 12), I.u(5)), gold);
    I.part(I.poly({{22, 4}, {50, -14}, {46, -6}, {28, 18}}), gold);
    I.part(I.ellipse(0, 14, 34, 14), gold);
    I.part(I.ellipse(0, 0, 16, 8), shade(gold, -0.05f));
    I.part(I.circle(0, -10, 5), hex(0xe8343f));
    I.part(I.box(-16, 26, 16, 36, 3), shade(gold, -0.1f));
}

void drawFlyingCarpet(const Icon& I) {
    const Color red = hex(0xd6334a), gold = hex(0xffc531);
    Shape carpet = I.poly({{-48, 2}, {28, -22}, {50, 4}, {-24, 28}});
    for (Vec2 c : {Vec2{-48, 2}, Vec2{28, -22}, Vec2{50, 4}, Vec2{-24, 28}}) {
        // A corner's direction from 0,0, set to length 8, points the tassel outward: (-48, 2)
        // gives about (-8, 0.3). The corner list repeats the carpet's own, so change both
        // together.
        Vec2 d = normalize(c) * 8.f;
        I.part(I.capsule(c.x, c.y, c.x + d.x, c.y + d.y, 2.5f), gold);
    }
    I.part(carpet, red);
    Shape inner = I.poly({{-36, 3}, {26, -16}, {38, 3}, {-22, 21}});
    I.flat(outline(inner, I.u(3)), gold);
    I.flat(I.poly({{-6, -4}, {4, -8}, {10, 2}, {0, 6}}), gold);
    I.flat(I.poly({{-20, 4}, {-14, 2}, {-10, 8}, {-16, 10}}), hex(0x2f7de1));
    I.flat(I.poly({{16, -6}, {22, -8}, {26, -2}, {20, 0}}), hex(0x2f7de1));
}

}  // namespace artgen
