// Sticker icons added with the larger album: four more for each of the first six cities and
// ten each for London, Rome, Istanbul and Sydney. Flags and gems share one painter each.
#include <cmath>
#include <functional>
#include <initializer_list>

#include "stickers_world.h"

namespace artgen {

namespace {

// A flag on a pole; `pattern` paints inside the cloth, which spans x -34..46 and y -40..6.
void flag(const Icon& I, Color field, const std::function<void(const Shape&)>& pattern) {
    // The pole stands at x = -40, just left of the cloth, and its knob at y = -48 caps it.
    I.part(I.capsule(-40, -46, -40, 48, 3.5f), hex(0x8a6a4a));
    I.part(I.circle(-40, -48, 5), hex(0xf2c94c));
    // Rounded corners mean that a pattern reaching the edge must be intersected with this shape,
    // or it would spill past them.
    Shape cloth = I.box(-34, -40, 46, 6, 4);
    I.part(cloth, field);
    pattern(cloth);
    // A soft fold across the cloth.
    I.flat(intersect(cloth, I.rotated(I.box(4, -44, 14, 10), 9, -17, 12)), Color{1, 1, 1, 0.16f});
}

// Paints equal bands in list order, left to right when vertical is true and top to bottom
// otherwise. With an empty list the loop never runs, so the division by n is never reached.
void stripes(const Icon& I, const Shape& cloth, bool vertical, std::initializer_list<Color> colors) {
    const float n = float(colors.size());
    float i = 0;
    for (Color c : colors) {
        // The numbers -34, 80, -40 and 46 repeat the cloth's position and size from flag and must
        // change with it. Three vertical colours give bands ending at about -7.3, 19.3 and 46.
        Shape band = vertical ? I.box(-34 + 80 * i / n, -40, -34 + 80 * (i + 1) / n, 6) : I.box(-34, -40 + 46 * i / n, 46, -40 + 46 * (i + 1) / n);
        I.flat(intersect(cloth, band), c);
        i += 1;
    }
}

// A cut gem with facets and a glint.
void gem(const Icon& I, Color body, Color light) {
    // The facets below reuse these corners and split the line y = -12 at x = -8 and 8, so the
    // pieces meet edge to edge.
    Shape stone = I.poly({{-36, -12}, {-20, -34}, {20, -34}, {36, -12}, {0, 40}});
    I.part(stone, body);
    I.flat(I.poly({{-36, -12}, {36, -12}, {0, 40}}), shade(body, -0.15f));
    I.flat(I.poly({{-20, -34}, {-8, -12}, {8, -12}, {20, -34}}), light);
    // Lies over the darker lower facet, so it has to follow it.
    I.flat(I.poly({{-8, -12}, {8, -12}, {0, 40}}), shade(body, 0.12f));
    I.flat(I.star(26, -36, 4, 10, 2.5f), kWhite);
}

// Shared by the teacup and the espresso, which differ just in their colours. The saucer goes
// first, then the handle, so that the cup body hides the handle's inner side.
void cup(const Icon& I, Color body, Color drink, bool saucer) {
    if (saucer) I.part(I.ellipse(0, 30, 44, 10), shade(body, 0.05f));
    I.part(outline(I.circle(30, 2, 12), I.u(5)), body);
    I.part(I.poly({{-32, -16}, {32, -16}, {22, 28}, {-22, 28}}), body);
    // The radius of 32 equals half the rim's width at y = -16, so the drink reaches both corners
    // of the cup.
    I.flat(I.ellipse(0, -16, 32, 6), drink);
    for (float x : {-8.f, 6.f}) I.line(I.path({{x, -24}, {x + 4, -34}, {x - 2, -44}}, 2), hex(0xd8d8e0));
}

}  // namespace

// Paris
void drawArtistPalette(const Icon& I) {
    // The thumb hole is cut from the board, so the background shows through it.
    Shape board = subtract(I.ellipse(0, 4, 46, 36), I.circle(18, 20, 8));
    I.part(board, hex(0xe2b27a));
    const Color paints[] = {hex(0xe8343f), hex(0xffd23f), hex(0x2f7de1), hex(0x3fae5a), hex(0xffffff)};
    // Blobs step by 12 from x = -28 to 20, and the distance from the middle index sets y to 2, -4,
    // -10, -4, 2, an arch along the board.
    for (int i = 0; i < 5; ++i) I.part(I.circle(-28 + float(i) * 12, -10 + std::fabs(float(i) - 2) * 6, 6), paints[i]);
    I.part(I.rotated(I.capsule(-10, 30, 40, -36, 3), 0, 0, 0), hex(0x8a5a3a));
    I.part(I.rotated(I.ellipse(40, -38, 5, 8), 40, -38, 38), hex(0x2b2f3a));
}
void drawPerfumeBottle(const Icon& I) {
    I.part(I.box(-8, -36, 8, -22, 2), hex(0xf2c94c));
    I.part(I.circle(22, -30, 9), hex(0xff8fb3));
    I.part(I.capsule(8, -30, 14, -30, 2), hex(0x2b2f3a));
    // Its top edge at y = -22 meets the bottom of the neck.
    I.part(I.box(-30, -22, 30, 40, 12), hex(0xd59bff));
    I.flat(I.box(-20, -12, -12, 30, 4), Color{1, 1, 1, 0.5f});
    I.flat(I.box(-14, 6, 14, 20, 3), hex(0xfff4f7));
}
void drawLoveLock(const Icon& I) {
    // The disc is cut before it is outlined, so the loop gets a straight lower edge at y = -6. The
    // bar and the heart painted next cover that edge.
    I.part(outline(intersect(I.circle(0, -14, 22), I.box(-30, -40, 30, -6)), I.u(7)), hex(0xb8c2cc));
    I.part(I.box(-22, -14, 22, -6), hex(0xb8c2cc));
    // At y = 10 the circles reach x = 14 + 17 = 31, exactly where the triangle's corners are, so
    // the lobes run into the point without a step.
    Shape heart = unite(unite(I.circle(-14, 4, 18), I.circle(14, 4, 18)), I.poly({{-31, 10}, {31, 10}, {0, 44}}));
    I.part(heart, hex(0xe8343f));
    I.flat(I.circle(0, 14, 5), hex(0x6a1a22));
    I.flat(I.box(-2, 14, 2, 26), hex(0x6a1a22));
}
void drawFrenchFlag(const Icon& I) {
    // Passing true asks for vertical bands; the middle one has the same white as the field.
    flag(I, hex(0xffffff), [&](const Shape& c) { stripes(I, c, true, {hex(0x2f5fc8), hex(0xffffff), hex(0xe8343f)}); });
}

// New York
void drawPretzel(const Icon& I) {
    const Color dough = hex(0xb8652a);
    // Two overlapping rings form the loops, and the two strands below cross over them.
    I.part(outline(I.circle(-14, -4, 20), I.u(9)), dough);
    I.part(outline(I.circle(14, -4, 20), I.u(9)), dough);
    I.part(I.rotated(I.capsule(-26, 30, 14, -8, 5), 0, 0, 0), dough);
    I.part(I.rotated(I.capsule(26, 30, -14, -8, 5), 0, 0, 0), dough);
    // Each point is the grain's top left corner, not its centre; a grain is 4 wide and 3 high.
    for (Vec2 s : {Vec2{-24, -18}, Vec2{20, -20}, Vec2{0, 8}, Vec2{-30, 4}, Vec2{30, 2}}) I.flat(I.box(s.x, s.y, s.x + 4, s.y + 3, 1), kWhite);
}
void drawSubwayToken(const Icon& I) {
    I.part(I.circle(0, 0, 40), hex(0xd8a838));
    // Radius 30 inside 40 leaves a darker rim 10 wide.
    I.flat(I.circle(0, 0, 30), hex(0xe8c050));
    // Two arms and a stem, joined with the wedge on the next line, are merged so that the letter
    // is painted as one piece.
    Shape y = unite(unite(I.box(-14, -16, -6, -4), I.box(6, -16, 14, -4)), I.box(-4, -4, 4, 18));
    I.part(unite(y, I.poly({{-14, -4}, {-6, -4}, {0, 4}, {6, -4}, {14, -4}, {4, 6}, {-4, 6}})), hex(0xf8f0d0));
}
void drawBaseballCap(const Icon& I) {
    I.part(I.ellipse(22, 14, 34, 10), hex(0x1f3c8a));
    // Cutting the ellipse at its centre, y = 14, leaves a dome. It is painted over the peak, and
    // the button sits at its top, y = -26.
    I.part(intersect(I.ellipse(-6, 14, 38, 40), I.box(-50, -30, 40, 14)), hex(0x2f5fc8));
    I.part(I.circle(-6, -26, 5), hex(0x1f3c8a));
    I.flat(I.capsule(-6, -24, -6, 10, 1.5f), shade(hex(0x2f5fc8), -0.3f));
    I.flat(I.box(-22, -6, 6, 6, 3), kWhite);
}
void drawStarsAndStripes(const Icon& I) {
    flag(I, hex(0xffffff), [&](const Shape& c) {
        // The cloth is cut into seven bands of 46 / 7 = 6.6; the even ones are painted red and the
        // white field shows as the other three.
        for (int i = 0; i < 7; i += 2) I.flat(intersect(c, I.box(-34, -40 + float(i) * 46 / 7, 46, -40 + float(i + 1) * 46 / 7)), hex(0xe8343f));
        // Ends at y = -14, so it is 26 high, almost four stripes of 6.6, and it must follow them
        // to cover them.
        I.flat(intersect(c, I.box(-34, -40, 4, -14)), hex(0x2f3f8a));
        // Two rows of three stars, at x = -26, -14, -2 and y = -33, -22, all within the blue
        // corner.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) I.flat(I.star(-26 + float(k) * 12, -33 + float(r) * 11, 5, 4, 1.8f), kWhite);
    });
}

// Tokyo
void drawPaperFan(const Icon& I) {
    // The polygon's upper corners lie outside the disc of radius 62, so the disc gives the curved
    // outer edge and the polygon only the two straight sides.
    Shape fan = intersect(I.circle(0, 30, 62), I.poly({{0, 30}, {-60, -20}, {-30, -46}, {30, -46}, {60, -20}}));
    // Removing the inner 20 leaves a gap around the pivot at (0, 30).
    fan = subtract(fan, I.circle(0, 30, 20));
    I.part(fan, hex(0xff8fb3));
    // Seven ribs from -48 to 48 degrees about the pivot; the fan's sides are at about 50 degrees,
    // so the outer ribs stay just inside.
    for (int k = -3; k <= 3; ++k) I.flat(intersect(fan, I.rotated(I.box(-1.5f, -40, 1.5f, 30), 0, 30, float(k) * 16)), hex(0xd9577f));
    I.flat(intersect(fan, I.circle(18, -6, 12)), hex(0xe8343f));
    I.part(I.circle(0, 30, 6), hex(0x6b4a35));
}
void drawRamenBowl(const Icon& I) {
    // The sticks go first, so the soup hides their lower ends at y = -4.
    for (float x : {-10.f, 4.f}) I.part(I.rotated(I.capsule(x, -40, x + 30, -4, 2.5f), 0, 0, 0), hex(0xc8964a));
    // Keeps the lower half of the disc. The soup's ellipse has the same centre and width, so it
    // covers the straight cut.
    I.part(intersect(I.circle(0, -2, 44), I.box(-50, -2, 50, 50)), hex(0xe8343f));
    I.flat(I.ellipse(0, -2, 44, 10), hex(0xf4d08a));
    I.flat(I.circle(-14, -4, 8), hex(0xfff4e0));
    I.flat(I.circle(-14, -4, 4), hex(0xffc23f));
    I.flat(I.ellipse(14, -4, 10, 5), hex(0x3fae5a));
    I.flat(I.box(-30, 18, 30, 24, 2), kWhite);
}
void drawDaruma(const Icon& I) {
    I.part(I.ellipse(0, 6, 38, 42), hex(0xd8282e));
    I.flat(I.ellipse(0, -8, 24, 20), hex(0xfff4e8));
    I.flat(I.circle(-9, -10, 6), kWhite);
    I.flat(I.circle(-9, -10, 3.5f), hex(0x1b1b1b));
    // Only the left eye is filled with a pupil; the right one stays an empty circle.
    I.line(I.circle(9, -10, 5), hex(0x555555));
    I.flat(I.capsule(-16, -20, -4, -22, 1.5f), hex(0x1b1b1b));
    I.flat(I.capsule(4, -22, 16, -20, 1.5f), hex(0x1b1b1b));
    I.flat(I.box(-14, 22, 14, 32, 3), hex(0xf2c94c));
}
void drawRisingSun(const Icon& I) {
    // (6, -17) is the middle of the cloth: halfway from -34 to 46 and from -40 to 6.
    flag(I, hex(0xffffff), [&](const Shape& c) { I.flat(intersect(c, I.circle(6, -17, 14)), hex(0xe8343f)); });
}

// Amsterdam
void drawStroopwafel(const Icon& I) {
    I.part(I.circle(0, 0, 42), hex(0xd89a4a));
    for (int k = -3; k <= 3; ++k) {
        // Seven bars, 3 wide and 10 apart, are turned to 45 degrees and the next line mirrors them
        // at -45. They are longer than the disc, so clipping to radius 36 keeps them off the rim.
        I.flat(intersect(I.circle(0, 0, 36), I.rotated(I.box(-60, float(k) * 10 - 1.5f, 60, float(k) * 10 + 1.5f), 0, 0, 45)), hex(0xb8742a));
        I.flat(intersect(I.circle(0, 0, 36), I.rotated(I.box(-60, float(k) * 10 - 1.5f, 60, float(k) * 10 + 1.5f), 0, 0, -45)), hex(0xb8742a));
    }
    I.flat(outline(I.circle(0, 0, 40), I.u(2)), hex(0x8a5a2a));
}
void drawCanalBoat(const Icon& I) {
    I.part(I.poly({{-48, 4}, {48, 4}, {38, 26}, {-40, 26}}), hex(0x2f5b46));
    // Reaches y = 6, which is 2 below the hull's top edge, so there is no gap between cabin and
    // hull.
    I.part(I.box(-30, -20, 26, 6, 6), hex(0xf4f1ea));
    for (float x = -24; x < 20; x += 14) I.flat(I.box(x, -14, x + 9, -4, 2), hex(0xa6dcff));
    I.flat(I.box(-44, 10, 44, 14), hex(0xf2c94c));
    for (float x : {-34.f, 32.f}) I.flat(I.ellipse(x, 30, 12, 3), Color{0.6f, 0.85f, 1, 0.7f});
}
void drawDelftTile(const Icon& I) {
    I.part(I.box(-40, -40, 40, 40, 6), hex(0xf6f8fc));
    I.flat(outline(I.box(-34, -34, 34, 34, 4), I.u(2.5f)), hex(0x2f5fb8));
    // Petals every 60 degrees reach almost to the centre, where the disc painted next covers their
    // inner ends.
    for (int k = 0; k < 6; ++k) I.flat(I.rotated(I.ellipse(0, -14, 6, 13), 0, 0, float(k) * 60), hex(0x3f6fc8));
    I.flat(I.circle(0, 0, 7), hex(0x1f3f8a));
    // The factor 0.9 pulls the corners in to 27, so stars of radius 6 reach 33 and stay inside the
    // frame at 34.
    for (Vec2 c : {Vec2{-30, -30}, Vec2{30, -30}, Vec2{-30, 30}, Vec2{30, 30}}) I.flat(I.star(c.x * 0.9f, c.y * 0.9f, 4, 6, 2), hex(0x2f5fb8));
}
void drawDutchFlag(const Icon& I) {
    // Passing false stacks the bands from top to bottom.
    flag(I, hex(0xffffff), [&](const Shape& c) { stripes(I, c, false, {hex(0xc8283a), hex(0xffffff), hex(0x2f4fa8)}); });
}

// Marrakech
void drawBabouche(const Icon& I) {
    I.part(I.poly({{-44, 20}, {-40, -2}, {-10, -10}, {30, -6}, {50, -18}, {44, 8}, {30, 22}}), hex(0xf2c94c));
    I.flat(I.poly({{-36, 0}, {-12, -6}, {-4, 10}, {-30, 12}}), shade(hex(0xf2c94c), -0.3f));
    I.part(I.box(-46, 18, 32, 26, 4), hex(0x8a5a2a));
    // Beads at x = 0, 9, 18 and 27.
    for (float x = 0; x < 30; x += 9) I.flat(I.circle(x, 2, 2.5f), hex(0xe8343f));
}
void drawSpiceCone(const Icon& I) {
    I.part(I.ellipse(0, 30, 46, 12), hex(0x3f6fc8));
    I.part(I.poly({{-40, 28}, {0, -44}, {40, 28}}), hex(0xe8702a));
    // The lit side shares the cone's tip. At y = -4 the cone reaches 22 to each side, so the
    // corners at -18 and 8 stay within it.
    I.flat(I.poly({{-18, -4}, {0, -44}, {8, -4}}), hex(0xf2a03a));
    for (Vec2 d : {Vec2{-14, 10}, Vec2{10, 4}, Vec2{2, -18}, Vec2{18, 18}}) I.flat(I.circle(d.x, d.y, 2.5f), hex(0xb8401a));
}
void drawTagine(const Icon& I) {
    I.part(I.ellipse(0, 30, 46, 12), hex(0xc8643b));
    I.part(I.poly({{-36, 26}, {-8, -30}, {8, -30}, {36, 26}}), hex(0xd8824a));
    I.part(I.circle(0, -34, 8), hex(0xf2c94c));
    // The stripes widen with the lid: at y = -6 one runs from -11 to 11, and at y = 12 from -20 to
    // 20.
    for (float y : {-6.f, 12.f}) I.flat(I.capsule(-20 - y * 0.5f + 6, y, 20 + y * 0.5f - 6, y, 2.5f), hex(0x3f8a6a));
}
void drawMoroccanStar(const Icon& I) {
    // Outlining the star leaves the red field visible in its middle; the star's last argument is
    // an angle in radians.
    flag(I, hex(0xc8283a), [&](const Shape& c) { I.flat(intersect(c, outline(I.star(6, -17, 5, 15, 6, -kPi / 2), I.u(2.5f))), hex(0x2f8a4a)); });
}

// Rio
void drawFlipFlop(const Icon& I) {
    I.part(I.rotated(I.ellipse(0, 4, 22, 44), 0, 4, 20), hex(0x3fc0e8));
    // Shares the sole's centre and angle, so an even rim about 5 to 6 wide is left around it.
    I.flat(I.rotated(I.ellipse(0, 4, 17, 38), 0, 4, 20), hex(0xffd23f));
    I.part(I.path({{-16, 8}, {-6, -22}, {18, 0}}, 3.5f), hex(0x3fae5a));
    I.part(I.circle(-6, -22, 5), hex(0x3fae5a));
}
void drawCaipirinha(const Icon& I) {
    I.part(I.poly({{-30, -26}, {30, -26}, {24, 40}, {-24, 40}}), hex(0xdff6e8));
    // The liquid starts at y = -6, which is 20 below the rim, so the glass looks partly filled.
    I.flat(I.poly({{-27, -6}, {27, -6}, {24, 36}, {-24, 36}}), hex(0xc8f0a0));
    for (Vec2 c : {Vec2{-10, 8}, Vec2{8, 20}}) I.part(I.circle(c.x, c.y, 9), hex(0x6fcf4a));
    I.part(I.capsule(10, -46, 2, 30, 3), hex(0xff6fa3));
    // Centred on the glass's upper right corner, as a slice stuck on the rim.
    I.part(I.circle(30, -26, 12), hex(0x8fdf5a));
}
void drawToucan(const Icon& I) {
    I.part(I.ellipse(-10, 14, 22, 32), hex(0x1f2226));
    I.flat(I.ellipse(-4, -2, 12, 12), hex(0xfff4e0));
    I.part(I.poly({{2, -16}, {46, -6}, {40, 6}, {4, 2}}), hex(0xff8a1f));
    // The dark tip follows the beak's outline: at y = 2 the beak's front edge is at 46 - 6 * 8 /
    // 12 = 42.
    I.flat(I.poly({{30, -9}, {46, -6}, {42, 2}}), hex(0x1f2226));
    I.flat(I.circle(-6, -8, 4), hex(0x1b1b1b));
    I.part(I.capsule(-18, 46, 6, 46, 3), hex(0x8a6a4a));
}
void drawBrazilFlag(const Icon& I) {
    flag(I, hex(0x2f9a4a), [&](const Shape& c) {
        // The diamond is centred on the cloth and ends 6 short of the left and right edges.
        I.flat(intersect(c, I.poly({{-28, -17}, {6, -36}, {40, -17}, {6, 2}})), hex(0xffd23f));
        I.flat(I.circle(6, -17, 10), hex(0x2f3f8a));
        // The band turns about the disc's centre and is clipped to the disc, so its length need
        // only exceed the diameter.
        I.flat(intersect(I.circle(6, -17, 10), I.rotated(I.box(-6, -19, 18, -16), 6, -17, -12)), kWhite);
    });
}

// London
void drawTeacup(const Icon& I) { cup(I, hex(0xf6f8fc), hex(0xb8743a), true); }
void drawUmbrella(const Icon& I) {
    Shape canopy = intersect(I.circle(0, 4, 48), I.box(-50, -50, 50, 4));
    // Bites of radius 14 centred at y = 8 scallop the lower edge and leave points between them.
    for (float x : {-32.f, 0.f, 32.f}) canopy = subtract(canopy, I.circle(x, 8, 14));
    I.part(canopy, hex(0x2b2f3a));
    I.part(I.path({{0, -2}, {0, 36}, {-4, 44}, {-12, 42}}, 3), hex(0x8a5a3a));
    I.part(I.capsule(0, -50, 0, -44, 2.5f), hex(0x2b2f3a));
}
void drawRedBus(const Icon& I) {
    I.part(I.box(-46, -38, 46, 26, 8), hex(0xd8282e));
    for (float y : {-30.f, -4.f})
        for (float x = -38; x < 38; x += 20) I.flat(I.box(x, y, x + 14, y + 14, 2), hex(0xcfe6f6));
    // Fills the space between the upper windows, which end at y = -16, and the lower ones, which
    // start at -4.
    I.flat(I.box(-46, -12, 46, -8), hex(0xf2c94c));
    I.part(I.circle(-24, 28, 10), hex(0x2b2f3a));
    I.part(I.circle(24, 28, 10), hex(0x2b2f3a));
}
void drawScone(const Icon& I) {
    // Layers go from the bottom up, each partly covering the one before: base, cream, jam and lid.
    I.part(I.ellipse(0, 20, 40, 18), hex(0xe0a860));
    I.part(I.ellipse(0, 4, 38, 10), hex(0xfff4e0));
    I.part(I.ellipse(0, -4, 34, 8), hex(0xc8283a));
    I.part(I.ellipse(0, -18, 36, 16), hex(0xe8b870));
}
void drawPhoneBox(const Icon& I) {
    I.part(I.box(-24, -40, 24, 46, 6), hex(0xd8282e));
    I.part(I.box(-20, -48, 20, -38, 6), hex(0xd8282e));
    I.flat(I.box(-16, -32, 16, -24, 2), hex(0x1f2226));
    // Panes are 11 by 12 in two columns and three rows. The steps of 15 and 16 leave red bars 4
    // wide between them.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) I.flat(I.box(-14 + float(k) * 15, -18 + float(r) * 16, -3 + float(k) * 15, -6 + float(r) * 16, 1), hex(0xcfe6f6));
}
void drawGuardHat(const Icon& I) {
    I.part(I.ellipse(0, -6, 30, 42), hex(0x1f2226));
    I.flat(I.ellipse(-10, -18, 6, 16), Color{1, 1, 1, 0.12f});
    // Covers the lower end of the hat, which reaches y = 36, with a straight band.
    I.part(I.box(-28, 28, 28, 36, 3), hex(0x1f2226));
    I.part(I.path({{-26, 32}, {0, 46}, {26, 32}}, 2.5f), hex(0xf2c94c));
    I.part(I.ellipse(22, -10, 6, 12), hex(0xe8343f));
}
void drawBlackCab(const Icon& I) {
    I.part(I.poly({{-30, -6}, {-22, -30}, {22, -30}, {32, -6}}), hex(0x2b2f3a));
    I.flat(I.poly({{-24, -8}, {-18, -24}, {-2, -24}, {-2, -8}}), hex(0xa6dcff));
    I.flat(I.poly({{3, -8}, {3, -24}, {18, -24}, {26, -8}}), hex(0xa6dcff));
    // Follows the cabin and windows because its top edge at y = -8 hides the cabin's lower edge at
    // -6.
    I.part(I.box(-48, -8, 48, 20, 9), hex(0x2b2f3a));
    I.part(I.box(-10, -38, 10, -30, 3), hex(0xffc928));
    // Each hub is painted straight after its tyre; the wheels are far enough apart that the second
    // never covers the first.
    for (float x : {-26.f, 26.f}) {
        I.part(I.circle(x, 20, 11), hex(0x1b1b1b));
        I.flat(I.circle(x, 20, 4.5f), hex(0xc9d1da));
    }
}
void drawBigBen(const Icon& I) {
    const Color stone = hex(0xd8b870);
    I.part(I.poly({{-14, -28}, {0, -52}, {14, -28}}), hex(0x4a5a6a));
    // Starts at y = -30, above the roof's base at -28, so the stone covers the joint.
    I.part(I.box(-18, -30, 18, 48, 2), stone);
    I.part(I.circle(0, -8, 13), hex(0xfdf8ea));
    // Both hands start at the dial's centre (0, -8). The longer points up and the shorter to the
    // right, showing three o'clock.
    I.flat(I.capsule(0, -8, 0, -17, 1.5f), hex(0x2b2b2b));
    I.flat(I.capsule(0, -8, 6, -8, 1.5f), hex(0x2b2b2b));
    for (float y = 12; y < 44; y += 10) I.flat(I.box(-10, y, 10, y + 5, 1), shade(stone, -0.25f));
}
void drawUnionFlag(const Icon& I) {
    flag(I, hex(0x1f3f8a), [&](const Shape& c) {
        // The second diagonal's white cuts across the first one's red at the centre. The upright
        // cross is painted after the loop and hides that spot.
        for (float a : {30.f, -30.f}) {
            I.flat(intersect(c, I.rotated(I.box(-60, -22, 70, -12), 6, -17, a)), kWhite);
            I.flat(intersect(c, I.rotated(I.box(-60, -19, 70, -15), 6, -17, a)), hex(0xd8282e));
        }
        I.flat(intersect(c, unite(I.box(-34, -25, 46, -9), I.box(-2, -40, 14, 6))), kWhite);
        I.flat(intersect(c, unite(I.box(-34, -21, 46, -13), I.box(2, -40, 10, 6))), hex(0xd8282e));
    });
}
void drawCrownJewel(const Icon& I) { gem(I, hex(0x9b2fd8), hex(0xe8c8ff)); }

// Rome
void drawGelato(const Icon& I) {
    I.part(I.poly({{-22, 0}, {22, 0}, {0, 50}}), hex(0xe0a050));
    // Bars at y = 2, 14 and 26 turn together about (0, 14) and are clipped to a copy of the cone's
    // triangle, so a change to the cone is needed in both places.
    for (int k = -1; k <= 1; ++k) I.flat(intersect(I.poly({{-22, 0}, {22, 0}, {0, 50}}), I.rotated(I.box(-30, float(k) * 12 + 14, 30, float(k) * 12 + 16), 0, 14, 30)), hex(0xb8742a));
    // The scoops come after the cone to overlap its rim, with the top one over the lower two.
    I.part(I.circle(-10, -10, 17), hex(0x9fe0b0));
    I.part(I.circle(12, -12, 17), hex(0xffb0c8));
    I.part(I.circle(0, -30, 16), hex(0xfff0c8));
    I.part(I.circle(4, -46, 5), hex(0xe8343f));
}
void drawEspresso(const Icon& I) { cup(I, hex(0xf4f1ea), hex(0x5a3420), true); }
void drawSpaghetti(const Icon& I) {
    I.part(I.ellipse(0, 18, 46, 16), hex(0xf4f6fa));
    // The starts are 14 apart, the peaks 12 and the ends 10, so the five strands lean gradually
    // inward. The sauce painted next covers their peaks at y = -10.
    for (int k = 0; k < 5; ++k) I.part(I.path({{-30 + float(k) * 14, 10}, {-24 + float(k) * 12, -10}, {-18 + float(k) * 10, 8}}, 3), hex(0xf6d46a));
    I.part(I.ellipse(0, -4, 24, 12), hex(0xd8402a));
    for (Vec2 c : {Vec2{-8, -6}, Vec2{10, -4}}) I.part(I.circle(c.x, c.y, 6), hex(0x8a4a2a));
    I.flat(I.rotated(I.ellipse(4, -16, 5, 3), 4, -16, 30), hex(0x3fae5a));
}
void drawOliveBranch(const Icon& I) {
    I.part(I.path({{-40, 36}, {-10, 4}, {20, -20}, {40, -40}}, 3), hex(0x8a6a4a));
    for (int k = 0; k < 5; ++k) {
        // Moves from (-32, 28) to (34, -34), close to the branch's path, and puts one leaf on
        // either side at every step.
        const float t = float(k) / 4.f, x = -32 + t * 66, y = 28 - t * 62;
        I.part(I.rotated(I.ellipse(x + 8, y, 12, 5), x + 8, y, -30), hex(0x7a9a4a));
        I.part(I.rotated(I.ellipse(x - 6, y - 8, 12, 5), x - 6, y - 8, -70), hex(0x6a8a3a));
    }
    for (Vec2 c : {Vec2{-12, 20}, Vec2{14, -6}}) I.part(I.ellipse(c.x, c.y, 7, 9), hex(0x3f3a5a));
}
void drawVespa(const Icon& I) {
    I.part(I.poly({{-40, 16}, {-34, -8}, {-4, -8}, {4, 16}}), hex(0x8fd8c8));
    I.part(I.poly({{16, 16}, {24, -20}, {34, -20}, {40, 16}}), hex(0x8fd8c8));
    I.part(I.capsule(26, -22, 30, -40, 3), hex(0x5a6a78));
    I.part(I.capsule(20, -40, 40, -40, 3), hex(0x2b2f3a));
    I.part(I.box(-36, -16, -10, -8, 4), hex(0x6b4a35));
    // The wheels come last and overlap the body's lower edge at y = 16.
    for (float x : {-28.f, 30.f}) I.part(I.circle(x, 22, 11), hex(0x2b2f3a));
}
void drawAmphora(const Icon& I) {
    // The handles go first so that the neck and shoulders cover parts of their inner sides.
    I.part(outline(I.ellipse(-22, -16, 10, 16), I.u(4)), hex(0xc8643b));
    I.part(outline(I.ellipse(22, -16, 10, 16), I.u(4)), hex(0xc8643b));
    I.part(I.box(-10, -44, 10, -20, 3), hex(0xc8643b));
    I.part(I.poly({{-30, -10}, {-20, -24}, {20, -24}, {30, -10}, {14, 40}, {-14, 40}}), hex(0xd8784a));
    // At y = 8 the body reaches 30 - 16 * 18 / 50 = 24.2 to each side, so the band of 24 fits
    // without clipping.
    I.flat(I.box(-24, 0, 24, 8), hex(0x2b2f3a));
    I.flat(I.poly({{-14, 8}, {-6, 8}, {-10, 20}}), hex(0x2b2f3a));
}
void drawRomanHelmet(const Icon& I) {
    I.part(I.ellipse(0, -30, 10, 20), hex(0xd8282e));
    // The dome is cut at y = 16, and the cheek guards start at 10, so they overlap it. It also
    // hides the lower half of the crest.
    I.part(intersect(I.circle(0, 8, 38), I.box(-40, -30, 40, 16)), hex(0xd8b04a));
    I.part(I.box(-40, 10, -22, 40, 4), hex(0xd8b04a));
    I.part(I.box(22, 10, 40, 40, 4), hex(0xd8b04a));
    I.flat(I.box(-24, 14, 24, 20, 2), shade(hex(0xd8b04a), -0.3f));
}
void drawColosseum(const Icon& I) {
    const Color stone = hex(0xe0c8a0);
    I.part(I.poly({{-46, 40}, {-46, -20}, {-20, -34}, {46, -40}, {46, 40}}), stone);
    // Three rows of seven arches, each 8 by 14, with columns 13 apart. archWindow is a free
    // function, so its corners go through I.p first. Clipping to a copy of the wall's outline
    // keeps arches from crossing its edge.
    for (float y : {-22.f, -2.f, 18.f})
        for (float x = -40; x < 40; x += 13) I.flat(intersect(I.poly({{-46, 40}, {-46, -20}, {-20, -34}, {46, -40}, {46, 40}}), archWindow({I.p(x, y).x, I.p(x, y).y, I.p(x + 8, y).x, I.p(x, y + 14).y})), shade(stone, -0.4f));
}
void drawItalianFlag(const Icon& I) {
    flag(I, hex(0xffffff), [&](const Shape& c) { stripes(I, c, true, {hex(0x2f9a4a), hex(0xffffff), hex(0xd8282e)}); });
}
void drawTreviCoin(const Icon& I) {
    I.part(I.circle(0, 0, 42), hex(0xf2c14e));
    // A thin ring at radius 34 marks off the rim of the coin, whose radius is 42.
    I.flat(outline(I.circle(0, 0, 34), I.u(2)), shade(hex(0xf2c14e), -0.3f));
    I.part(I.poly({{-14, 20}, {-14, -8}, {0, -22}, {14, -8}, {14, 20}}), hex(0xffe08a));
    I.flat(I.box(-6, 4, 6, 20), shade(hex(0xf2c14e), -0.3f));
    I.flat(I.star(26, -30, 4, 10, 2.5f), kWhite);
}

// Istanbul
void drawTeaGlass(const Icon& I) {
    I.part(I.ellipse(0, 38, 40, 9), hex(0xd8282e));
    Shape glass = I.poly({{-22, -36}, {22, -36}, {14, -4}, {20, 32}, {-20, 32}, {-14, -4}});
    I.part(glass, hex(0xe6f4fa));
    // Clipping to the glass makes the tea follow its narrow waist. It starts at y = -26, leaving
    // 10 empty below the rim.
    I.flat(intersect(glass, I.box(-30, -26, 30, 30)), hex(0xc8402a));
    I.flat(I.box(-12, -20, -6, 24, 2), Color{1, 1, 1, 0.4f});
}
void drawSimit(const Icon& I) {
    I.part(outline(I.circle(0, 0, 30), I.u(13)), hex(0xb8652a));
    for (int k = 0; k < 18; ++k) {
        // Seeds step by 20 degrees, and k % 3 puts them in turn at 24, 30 and 36 from the centre,
        // so they spread over the ring's width.
        const Vec2 d = rotate(Vec2{0, -30 - float(k % 3 - 1) * 6}, float(k) * kPi / 9.f);
        // The same 20 degree step, now in degrees, turns every seed along with its position.
        I.flat(I.rotated(I.ellipse(d.x, d.y, 2.5f, 1.5f), d.x, d.y, float(k) * 20), hex(0xfff4d8));
    }
}
void drawLokum(const Icon& I) {
    // The upper piece is last in the list, so it overlaps the two lower ones by 6. Its negative y
    // also selects the green colour.
    for (Vec2 c : {Vec2{-20, 14}, Vec2{20, 14}, Vec2{0, -16}}) {
        I.part(I.box(c.x - 20, c.y - 18, c.x + 20, c.y + 18, 6), c.y < 0 ? hex(0x9fe0b0) : hex(0xffb0c8));
        for (Vec2 d : {Vec2{-8, -8}, Vec2{6, -2}, Vec2{-2, 8}}) I.flat(I.circle(c.x + d.x, c.y + d.y, 2), kWhite);
    }
}
void drawFez(const Icon& I) {
    I.part(I.poly({{-30, 36}, {-22, -30}, {22, -30}, {30, 36}}), hex(0xc8283a));
    // Half as wide as the crown's upper edge, 22, so the ellipse closes it exactly as the flat
    // top.
    I.part(I.ellipse(0, -30, 22, 7), hex(0xa8202e));
    I.part(I.path({{0, -32}, {18, -20}, {24, 10}}, 2.5f), hex(0x1f2226));
    I.part(I.ellipse(24, 16, 5, 9), hex(0x1f2226));
}
void drawEvilEye(const Icon& I) {
    // Discs go from largest to smallest; in another order a large one would hide the rings inside
    // it.
    I.part(I.circle(0, 0, 42), hex(0x1f4fb8));
    I.flat(I.circle(0, 0, 28), hex(0xffffff));
    I.flat(I.circle(0, 0, 18), hex(0x7fc8f0));
    I.flat(I.circle(0, 0, 9), hex(0x1b1b2a));
    I.flat(I.circle(-14, -16, 5), Color{1, 1, 1, 0.7f});
}
void drawMosaicLamp(const Icon& I) {
    I.part(I.capsule(0, -50, 0, -34, 2), hex(0x8a6a4a));
    I.part(I.ellipse(0, -2, 32, 34), hex(0x2f8fd8));
    const Color tiles[] = {hex(0xe8343f), hex(0xffd23f), hex(0x3fae5a), hex(0xff8a1f)};
    // k % 4 gives the column and its colour, and the integer division k / 4 gives the row, so ten
    // tiles fill rows of 4, 4 and 2.
    for (int k = 0; k < 10; ++k) I.flat(I.circle(-18 + float(k % 4) * 12, -18 + float(k / 4) * 14, 4), tiles[k % 4]);
    I.part(I.box(-10, 30, 10, 40, 3), hex(0xd8b04a));
    I.part(I.box(-8, -40, 8, -32, 3), hex(0xd8b04a));
}
void drawFerry(const Icon& I) {
    I.part(I.poly({{-48, 4}, {48, 4}, {40, 24}, {-40, 24}}), hex(0xf4f1ea));
    I.flat(I.box(-44, 12, 44, 16), hex(0x2f5fb8));
    I.part(I.box(-30, -14, 26, 6, 4), hex(0xf4f1ea));
    // Four windows, at x = -24, -12, 0 and 12.
    for (float x = -24; x < 20; x += 12) I.flat(I.box(x, -8, x + 7, 0, 2), hex(0x2b3f5a));
    I.part(I.box(-6, -34, 8, -14, 2), hex(0xd8282e));
}
void drawBlueMosque(const Icon& I) {
    const Color dome = hex(0x6f8fc0);
    I.part(I.box(-36, 4, 36, 40, 3), hex(0xe8e0d0));
    // The half dome is cut at y = 4, exactly on the top of the walls. The side domes are cut at 8
    // and overlap the walls by 4.
    I.part(intersect(I.circle(0, 4, 28), I.box(-30, -30, 30, 4)), dome);
    for (float x : {-26.f, 26.f}) I.part(intersect(I.circle(x, 8, 12), I.box(x - 14, -6, x + 14, 8)), dome);
    // The roof's base is 5 to each side against the tower's 4, which gives small eaves.
    for (float x : {-44.f, 44.f}) {
        I.part(I.box(x - 4, -30, x + 4, 40), hex(0xe8e0d0));
        I.part(I.poly({{x - 5, -30}, {x, -50}, {x + 5, -30}}), dome);
    }
    I.part(I.capsule(0, -34, 0, -24, 2), hex(0xf2c94c));
}
void drawTurkishFlag(const Icon& I) {
    flag(I, hex(0xd8282e), [&](const Shape& c) {
        // Shifting the smaller disc 4 to the right leaves a crescent 7 thick on the left. On the
        // right the cut reaches 15, past the disc's 14, so the crescent stays open.
        I.flat(intersect(c, subtract(I.circle(0, -17, 14), I.circle(4, -17, 11))), kWhite);
        I.flat(I.star(20, -17, 5, 7, 3, -kPi / 2), kWhite);
    });
}
void drawGoldenTulip(const Icon& I) {
    I.part(I.path({{0, 46}, {0, 0}}, 3.5f), hex(0x3fae5a));
    I.part(I.rotated(I.ellipse(-14, 28, 16, 6), -14, 28, -35), hex(0x3fae5a));
    // Comes after the stem and covers its upper end, since the bloom reaches down to y = 14.
    I.part(I.poly({{-26, -30}, {-14, -12}, {0, -40}, {14, -12}, {26, -30}, {24, 4}, {0, 14}, {-24, 4}}), hex(0xf2c14e));
    I.flat(I.poly({{-8, -6}, {0, -34}, {8, -6}, {0, 8}}), hex(0xffe08a));
    I.flat(I.star(26, -38, 4, 10, 2.5f), kWhite);
}

// Sydney
void drawSurfboard(const Icon& I) {
    // Laid out upright and turned by 30 degrees about 0,0. Both stripes use the same turn before
    // clipping, so the angle has to match in all three places.
    Shape board = I.rotated(I.ellipse(0, 0, 16, 50), 0, 0, 30);
    I.part(board, hex(0x3fc0e8));
    I.flat(intersect(board, I.rotated(I.box(-3, -60, 3, 60), 0, 0, 30)), hex(0xffd23f));
    I.flat(intersect(board, I.rotated(I.box(-20, 10, 20, 18), 0, 0, 30)), hex(0xff6f3f));
}
void drawBoomerang(const Icon& I) {
    I.part(I.path({{-40, 30}, {-10, -20}, {0, -30}, {10, -20}, {40, 30}}, 9), hex(0xb8742a));
    // The dots lie near the middle of each arm: at x = -26 the arm's line is at about y = 6.7.
    for (Vec2 d : {Vec2{-26, 8}, Vec2{-14, -10}, Vec2{14, -10}, Vec2{26, 8}}) I.flat(I.circle(d.x, d.y, 2.5f), hex(0xfff4e0));
}
void drawBeachBall(const Icon& I) {
    Shape ball = I.circle(0, 0, 40);
    I.part(ball, hex(0xffffff));
    const Color parts[] = {hex(0xe8343f), hex(0xffd23f), hex(0x2f7de1)};
    // Panels sit 120 degrees apart. Each reaches 50 from the centre, beyond the ball's 40, so it
    // is clipped; the white cap on the next line covers where they meet.
    for (int k = 0; k < 3; ++k) I.flat(intersect(ball, I.rotated(I.ellipse(0, -20, 14, 30), 0, 0, float(k) * 120)), parts[k]);
    I.flat(I.circle(0, 0, 6), hex(0xffffff));
}
void drawSeashell(const Icon& I) {
    // The upper half disc ends at y = 12 and the hinge starts at 10, so the two overlap and join
    // into one shape.
    Shape shell = unite(intersect(I.circle(0, 12, 42), I.box(-50, -40, 50, 12)), I.poly({{-12, 10}, {12, 10}, {6, 30}, {-6, 30}}));
    I.part(shell, hex(0xffc8b0));
    // Seven ribs spread from -54 to 54 degrees about (0, 14), near the hinge, and are clipped at
    // the shell's edge.
    for (int k = -3; k <= 3; ++k) I.flat(intersect(shell, I.rotated(I.box(-1.5f, -40, 1.5f, 14), 0, 14, float(k) * 18)), hex(0xe89a80));
}
void drawKoala(const Icon& I) {
    const Color fur = hex(0x9aa4ac);
    for (float x : {-30.f, 30.f}) {
        I.part(I.circle(x, -22, 16), fur);
        I.flat(I.circle(x, -22, 9), hex(0xf0d8d0));
    }
    // The head covers the inner part of both ears, so it must come after the ear loop.
    I.part(I.circle(0, 4, 32), fur);
    I.part(I.ellipse(0, 10, 9, 12), hex(0x2b2f3a));
    for (float x : {-13.f, 13.f}) I.flat(I.circle(x, -4, 4), hex(0x1b1b1b));
}
void drawSunglasses(const Icon& I) {
    I.part(I.capsule(-40, -10, 40, -10, 3), hex(0xff6fa3));
    for (float x : {-20.f, 20.f}) {
        I.part(I.box(x - 18, -12, x + 18, 14, 10), hex(0x2b2f3a));
        // The glint leans about a point on its own lens, so both lenses get the same highlight.
        I.flat(I.rotated(I.box(x - 10, -6, x - 4, 8, 2), x, 0, 20), Color{1, 1, 1, 0.4f});
    }
}
void drawLifebuoy(const Icon& I) {
    I.part(outline(I.circle(0, 0, 32), I.u(14)), hex(0xffffff));
    // The box reaches outward from the centre on one side only, so each turn gives one band, at
    // 45, 135, 225 and 315 degrees. The ring here is 13 wide against 14, which leaves a thin white
    // edge.
    for (int k = 0; k < 4; ++k) I.flat(intersect(outline(I.circle(0, 0, 32), I.u(13)), I.rotated(I.box(-12, -50, 12, 0), 0, 0, float(k) * 90 + 45)), hex(0xe8343f));
}
void drawOperaHouse(const Icon& I) {
    I.part(I.box(-46, 24, 46, 36, 2), hex(0xc8a48a));
    for (int k = 0; k < 3; ++k) {
        // Sails start 24 apart but are 36 wide, so each overlaps the one before by 12. Heights of
        // 50, 42 and 34 put the peaks at y = -26, -18 and -10.
        const float x = -30 + float(k) * 24, h = 50 - float(k) * 8;
        I.part(I.poly({{x - 14, 24}, {x + 4, 24 - h}, {x + 22, 24}}), hex(0xf6f3ea));
    }
    I.flat(I.ellipse(0, 42, 46, 5), Color{0.5f, 0.8f, 1, 0.7f});
}
void drawSouthernCross(const Icon& I) {
    flag(I, hex(0x1f3f8a), [&](const Shape& c) {
        // Positions are chosen by hand within the cloth's range; the clip keeps star points from
        // crossing its edge.
        for (Vec2 s : {Vec2{20, -32}, Vec2{30, -18}, Vec2{18, -4}, Vec2{8, -20}, Vec2{-14, -10}})
            I.flat(intersect(c, I.star(s.x, s.y, 7, 6, 2.6f)), kWhite);
    });
}
void drawBlackOpal(const Icon& I) {
    I.part(I.ellipse(0, 0, 40, 30), hex(0x1f2a4a));
    const Color flecks[] = {hex(0x3fe0c0), hex(0xff6fa3), hex(0xffd23f), hex(0x6f8fff), hex(0x8fff6f)};
    // The flecks start as a grid of four columns and three rows, but each turns about 0,0 and not
    // its own centre, by 23 degrees more than the last, which scatters them. Colours repeat after
    // five.
    for (int k = 0; k < 12; ++k) I.flat(I.rotated(I.ellipse(-24 + float(k % 4) * 16, -14 + float(k / 4) * 14, 7, 4), 0, 0, float(k) * 23), flecks[k % 5]);
    I.flat(I.star(28, -26, 4, 10, 2.5f), kWhite);
}

// Returns the table that ties each painter in this file to a name, city and rarity. A new painter
// is not in this list until it gets a row here.
const std::vector<StickerDef>& albumAdditions() {
    // Built once, on the first call, and constant afterwards. The first six cities have four rows
    // each: two Common, one Rare and one Epic. The last four have ten each: four Common, three
    // Rare, two Epic and one Legendary, which makes 64 in all.
    static const std::vector<StickerDef> list = {
        {"artist_palette", "paris", Rarity::Common, drawArtistPalette},
        {"perfume_bottle", "paris", Rarity::Common, drawPerfumeBottle},
        {"love_lock", "paris", Rarity::Rare, drawLoveLock},
        {"french_flag", "paris", Rarity::Epic, drawFrenchFlag},
        {"pretzel", "newyork", Rarity::Common, drawPretzel},
        {"subway_token", "newyork", Rarity::Common, drawSubwayToken},
        {"baseball_cap", "newyork", Rarity::Rare, drawBaseballCap},
        {"stars_and_stripes", "newyork", Rarity::Epic, drawStarsAndStripes},
        {"paper_fan", "tokyo", Rarity::Common, drawPaperFan},
        {"ramen_bowl", "tokyo", Rarity::Common, drawRamenBowl},
        {"daruma", "tokyo", Rarity::Rare, drawDaruma},
        {"rising_sun", "tokyo", Rarity::Epic, drawRisingSun},
        {"stroopwafel", "amsterdam", Rarity::Common, drawStroopwafel},
        {"canal_boat", "amsterdam", Rarity::Common, drawCanalBoat},
        {"delft_tile", "amsterdam", Rarity::Rare, drawDelftTile},
        {"dutch_flag", "amsterdam", Rarity::Epic, drawDutchFlag},
        {"babouche", "marrakech", Rarity::Common, drawBabouche},
        {"spice_cone", "marrakech", Rarity::Common, drawSpiceCone},
        {"tagine", "marrakech", Rarity::Rare, drawTagine},
        {"moroccan_star", "marrakech", Rarity::Epic, drawMoroccanStar},
        {"flip_flop", "rio", Rarity::Common, drawFlipFlop},
        {"caipirinha", "rio", Rarity::Common, drawCaipirinha},
        {"toucan", "rio", Rarity::Rare, drawToucan},
        {"brazil_flag", "rio", Rarity::Epic, drawBrazilFlag},
        {"teacup", "london", Rarity::Common, drawTeacup},
        {"umbrella", "london", Rarity::Common, drawUmbrella},
        {"red_bus", "london", Rarity::Common, drawRedBus},
        {"scone", "london", Rarity::Common, drawScone},
        {"phone_box", "london", Rarity::Rare, drawPhoneBox},
        {"guard_hat", "london", Rarity::Rare, drawGuardHat},
        {"black_cab", "london", Rarity::Rare, drawBlackCab},
        {"big_ben", "london", Rarity::Epic, drawBigBen},
        {"union_flag", "london", Rarity::Epic, drawUnionFlag},
        {"crown_jewel", "london", Rarity::Legendary, drawCrownJewel},
        {"gelato", "rome", Rarity::Common, drawGelato},
        {"espresso", "rome", Rarity::Common, drawEspresso},
        {"spaghetti", "rome", Rarity::Common, drawSpaghetti},
        {"olive_branch", "rome", Rarity::Common, drawOliveBranch},
        {"vespa", "rome", Rarity::Rare, drawVespa},
        {"amphora", "rome", Rarity::Rare, drawAmphora},
        {"roman_helmet", "rome", Rarity::Rare, drawRomanHelmet},
        {"colosseum", "rome", Rarity::Epic, drawColosseum},
        {"italian_flag", "rome", Rarity::Epic, drawItalianFlag},
        {"trevi_coin", "rome", Rarity::Legendary, drawTreviCoin},
        {"tea_glass", "istanbul", Rarity::Common, drawTeaGlass},
        {"simit", "istanbul", Rarity::Common, drawSimit},
        {"lokum", "istanbul", Rarity::Common, drawLokum},
        {"fez", "istanbul", Rarity::Common, drawFez},
        {"evil_eye", "istanbul", Rarity::Rare, drawEvilEye},
        {"mosaic_lamp", "istanbul", Rarity::Rare, drawMosaicLamp},
        {"ferry", "istanbul", Rarity::Rare, drawFerry},
        {"blue_mosque", "istanbul", Rarity::Epic, drawBlueMosque},
        {"turkish_flag", "istanbul", Rarity::Epic, drawTurkishFlag},
        {"golden_tulip", "istanbul", Rarity::Legendary, drawGoldenTulip},
        {"surfboard", "sydney", Rarity::Common, drawSurfboard},
        {"boomerang", "sydney", Rarity::Common, drawBoomerang},
        {"beach_ball", "sydney", Rarity::Common, drawBeachBall},
        {"seashell", "sydney", Rarity::Common, drawSeashell},
        {"koala", "sydney", Rarity::Rare, drawKoala},
        {"sunglasses", "sydney", Rarity::Rare, drawSunglasses},
        {"lifebuoy", "sydney", Rarity::Rare, drawLifebuoy},
        {"opera_house", "sydney", Rarity::Epic, drawOperaHouse},
        {"southern_cross", "sydney", Rarity::Epic, drawSouthernCross},
        {"black_opal", "sydney", Rarity::Legendary, drawBlackOpal},
    };
    // The list is static, so the reference stays valid after the call and no copy is made here.
    return list;
}

}  // namespace artgen
