// Manhattan walk-up: red brick, stone lintels, black zig-zag fire escape,
// heavy pressed-metal cornice and a wooden water tower on the roof.
#include <cmath>

#include "facade_parts.h"
#include "facades.h"
#include "surfaces.h"

namespace artgen {

namespace {

const Color kBrick = hex(0xb4553d);
const Color kTrim = hex(0xe9dcc3);
const Color kIron = hex(0x262a33);
const Color kCornice = hex(0x3c4450);

// Works from back to front: legs and brace, tank, hoops, then roof. The tank reaches down to 126
// and so covers the leg tops at 120, while the cone's base at 44 overlaps the tank's top edge at
// 40.
void drawWaterTower(Canvas& c) {
    const float cx = 560;
    for (float x : {cx - 70.f, cx - 24.f, cx + 24.f, cx + 70.f})
        fill(c, box({x - 5, 120, x + 5, 186}), shade(kIron, 0.1f));
    fill(c, capsule({cx - 74, 150}, {cx + 74, 150}, 3), kIron);
    Shape tank = box({cx - 84, 40, cx + 84, 126}, 6);
    BrickStyle planks{.brick = hex(0x9a6b45), .mortar = hex(0x6e4a2e), .width = 1000, .height = 12, .joint = 2,
                      .variation = 0.0f, .seed = 9};
    // The lambda borrows planks by reference, so this paint must not be kept after the function
    // returns.
    fill(c, tank, [&](Vec2 p) {
        // Vertical staves: rotate the plank pattern.
        Color wood = brickPaint(planks)({p.y, p.x});
        // Darkening grows with the distance from the axis, which makes the flat tank look round:
        // none at the centre, 0.125 at 42 units out and the full 0.25 at the edge.
        return shade(wood, -0.25f * std::abs(p.x - cx) / 84.f);
    });
    stroke(c, tank, 2.5f, hex(0x4a301c));
    for (float y : {60.f, 84.f, 108.f}) fill(c, box({cx - 86, y - 2.5f, cx + 86, y + 2.5f}), kIron);
    Shape cone = polygon({{cx - 96, 44}, {cx, 0}, {cx + 96, 44}});
    drawStyled(c, cone, hex(0x5a3a26), {.outlineWidth = 2.5f, .highlight = 0.25f, .rim = 4});
}

// Draws one platform per floor and a stair from each but the last. Floors go from top to bottom,
// so a platform is painted over the foot of the stair that lands on it.
void drawFireEscape(Canvas& c, float firstTop, float floorH, int floors) {
    for (int f = 0; f < floors; ++f) {
        // The platform sits 36 units above the end of its floor. With a firstTop of 242 and floors
        // of 160 the decks lie at 366, 526, 686 and 846.
        float y = firstTop + floorH * float(f) + floorH - 36;
        // Platform and railing.
        drawRailing(c, {40, y - 52, 424, y}, kIron, false);
        Shape deck = box({34, y, 430, y + 8}, 2);
        shadowOnto(c, deck, {4, 10}, 12, {0, 0, 0, 0.3f});
        fill(c, deck, kIron);
        // Diagonal stair down to the next platform, alternating direction.
        if (f + 1 < floors) {
            bool toRight = f % 2 == 0;
            Vec2 a{toRight ? 120.f : 344.f, y + 6};
            // Adding floorH puts the stair's foot exactly at the top of the next deck. Even floors
            // run right from 120 to 300 and odd ones left from 344 to 164.
            Vec2 b{toRight ? 300.f : 164.f, y + floorH};
            Shape stringer = unite(capsule(a, b, 3), capsule(a + Vec2{0, 16}, b + Vec2{0, 16}, 3));
            // Eight rungs divide the stair into nine equal parts; the two ends are left out.
            for (int k = 1; k < 9; ++k) {
                Vec2 p = lerp(a, b, float(k) / 9.f);
                stringer = unite(stringer, capsule(p, p + Vec2{0, 16}, 2));
            }
            // Rails and rungs are joined first so the stair casts one shadow, not overlapping ones
            // that would darken where they cross.
            shadowOnto(c, stringer, {4, 8}, 8, {0, 0, 0, 0.25f});
            fill(c, stringer, kIron);
        }
    }
}

}  // namespace

// Paints from back to front. The water tower comes first and the brick starts at 186, where its
// legs end; the cornice then covers that line.
Canvas newyorkFacade() {
    Canvas c(kWallWidth, kWallHeight);
    drawWaterTower(c);
    BrickStyle brick{.brick = kBrick, .mortar = hex(0xd9c3aa), .width = 44, .height = 17, .joint = 3,
                     .variation = 0.09f, .seed = 21};
    fill(c, box({0, 186, 768, 1152}), brickPaint(brick));
    // Cornice with brackets.
    drawCornice(c, {0, 186, 768, 236}, kCornice, true);
    // Seven brackets fit, from 30 to 738, and the last ends at 760, inside the wall. They hang
    // from the cornice's lower edge at 236.
    for (float x = 30; x < 768; x += 118) {
        Shape bracket = polygon({{x, 236}, {x + 22, 236}, {x + 16, 270}, {x + 6, 270}});
        shadowOnto(c, bracket, {3, 6}, 8, {0, 0, 0, 0.3f});
        fill(c, bracket, shade(kCornice, 0.1f));
    }
    // The windows, the fire escape and the shop front all take their heights from these two
    // values, so changing either moves the lot.
    const float floorH = 160, firstTop = 262;
    const float xs[3] = {144, 384, 624};
    for (int f = 0; f < 4; ++f) {
        float top = firstTop + floorH * float(f);
        for (float x : xs) {
            // The lintel ends where the window begins, while the sill below is painted later and
            // overlaps the window by 2 units to hide its bottom edge.
            drawLedge(c, {x - 66, top + 8, x + 66, top + 24}, kTrim);
            drawWindow(c, {x - 54, top + 24, x + 54, top + 130},
                       {.frame = hex(0xf4f1ea), .frameWidth = 7, .panesX = 1, .panesY = 2, .curtains = (f + int(x)) % 3 == 0});
            drawLedge(c, {x - 62, top + 128, x + 62, top + 140}, kTrim);
        }
    }
    // Works out to 262 + 640 - 10 = 892, 10 units below the lowest sill at 882.
    float shopTop = firstTop + floorH * 4 - 10;
    drawDownpipe(c, 750, 236, shopTop, hex(0x4a4f57));
    // Comes after the windows and the downpipe so the ironwork passes in front of them. Starting
    // 20 units higher than the windows makes the decks cross the lower part of the glass.
    drawFireEscape(c, firstTop - 20, floorH, 4);
    // Storefront: deli with green awning and a glass door.
    fill(c, box({0, shopTop, 768, 1152}), vertical(shopTop, 1152, hex(0x3a3f48), hex(0x2b2f36)));
    drawSign(c, {90, shopTop + 16, 678, shopTop + 76}, "DELI", hex(0xc8323c), hex(0xffe27a));
    drawWindow(c, {60, shopTop + 130, 460, 1140}, {.frame = hex(0x50565f), .frameWidth = 8, .panesX = 3, .panesY = 1});
    // Painted after the shop window because it hangs over the top 28 units of it and reaches 20
    // past either side.
    drawAwning(c, {40, shopTop + 88, 480, shopTop + 158}, hex(0x2f7d4f), hex(0xf4efe2), 8);
    drawDoor(c, {540, shopTop + 96, 680, 1152}, hex(0x2e6b4a), WindowTop::Flat, true);
    drawWallLamp(c, {720, shopTop + 110}, kIron);
    return c;
}

// Taller brown-brick tenement behind the water tower.
Backdrop newyorkBackdrop() {
    // Uses the same brick size and joint as the front wall, so only colour, variation and seed set
    // the two apart.
    BrickStyle brick{.brick = hex(0x7b4a3c), .mortar = hex(0x9c8a7c), .width = 44, .height = 17, .joint = 3,
                     .variation = 0.08f, .seed = 22};
    return {.surface = brickPaint(brick),
            .window = {.frame = hex(0xd9d2c4), .glassTop = hex(0x9ab2c6), .glassBottom = hex(0x48607a),
                       .frameWidth = 6, .panesX = 1, .panesY = 2},
            .windowSize = {84, 104},
            .spacing = {150, 160},
            .origin = {90, 78},
            .sill = hex(0xb8ad9a),
            .haze = {0.12f, 0.12f, 0.22f, 0.2f},
            .details = {}};
}

}  // namespace artgen
