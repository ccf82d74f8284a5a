// Haussmann block: cream limestone, wrought-iron balconies, zinc mansard
// roof with dormers, and a café with a striped awning on the ground floor.
#include <cmath>

#include "facade_parts.h"
#include "facades.h"
#include "surfaces.h"

namespace artgen {

namespace {

const Color kStone = hex(0xf1e4c8);
const Color kStoneDark = hex(0xd9c6a0);
const Color kSlate = hex(0x7f93ab);
const Color kIron = hex(0x2e3440);
const Color kFrame = hex(0xfaf6ee);

// Chimneys go first so that the slates, starting at 70, hide the lower part of the stacks, which
// run down to 120. The ridge is added after the roof to cover its top edge.
void drawMansard(Canvas& c) {
    // Slate roof trapezoid with zinc ridge and chimneys behind it.
    for (float x : {150.f, 610.f}) {
        Shape stack = box({x - 34, 18, x + 34, 120}, 3);
        drawStyled(c, stack, hex(0xe3cfa8), {.outlineWidth = 2, .highlight = 0.2f});
        // Three pots, 12 wide at a pitch of 19, overlap the top 6 units of the stack and so seem
        // to stand in it.
        for (int k = 0; k < 3; ++k)
            drawStyled(c, box({x - 26 + float(k) * 19, 2, x - 14 + float(k) * 19, 24}, 3), hex(0xd2774f),
                       {.outlineWidth = 2, .highlight = 0.3f, .rim = 2});
    }
    Shape roof = polygon({{60, 70}, {708, 70}, {768, 240}, {0, 240}});
    BrickStyle slate{.brick = kSlate, .mortar = shade(kSlate, -0.25f), .width = 34, .height = 16, .joint = 2,
                     .variation = 0.06f, .seed = 11};
    fill(c, roof, brickPaint(slate));
    // A translucent second coat over the slates: white at 15 percent by the ridge fading to black
    // at 10 percent by the eaves. It keeps the pattern visible and must follow the slate fill.
    fill(c, roof, vertical(70, 240, Color{1, 1, 1, 0.15f}, Color{0, 0, 0, 0.1f}));
    drawStyled(c, box({50, 58, 718, 76}, 5), hex(0xaebccb), {.outlineWidth = 2, .highlight = 0.4f});
    // Dormers: small arched windows with their own little pediments.
    for (float x : {140.f, 384.f, 628.f}) {
        // The stone surround is 18 units wider than the window on both sides and 20 higher, which
        // leaves a visible stone arch around the frame.
        Shape cheek = archWindow({x - 58, 96, x + 58, 226}, 1.f);
        shadowOnto(c, cheek, {4, 6}, 10, {0, 0, 0, 0.25f});
        drawStyled(c, cheek, kStone, {.outlineWidth = 2, .outlineDarken = 0.35f, .highlight = 0.3f});
        drawWindow(c, {x - 40, 116, x + 40, 222}, {.frame = kFrame, .frameWidth = 7, .panesX = 2, .panesY = 2,
                                                   .top = WindowTop::Round});
    }
}

// Draws three windows measured from top, in one of two forms. A noble floor has pediments and one
// long balcony; the others have a small railing and sill for each window. The seed matters only
// for the plain form, which has the flower boxes.
void drawUpperFloor(Canvas& c, float top, bool noble, uint32_t seed) {
    const float xs[3] = {140, 384, 628};
    if (noble) {
        // Continuous balcony running the whole width.
        drawLedge(c, {0, top + 170, 768, top + 186}, kStone);
    }
    for (int i = 0; i < 3; ++i) {
        float x = xs[i];
        // The opening ends at top + 176, so on plain floors the sill, painted later from top +
        // 174, hides its bottom edge.
        Rect w{x - 56, top + 22, x + 56, top + 176};
        // Pediment: triangular on the noble floor, flat hood otherwise.
        if (noble) {
            Shape ped = polygon({{x - 78, top + 6}, {x, top - 30}, {x + 78, top + 6}});
            shadowOnto(c, ped, {4, 7}, 10, {0, 0, 0, 0.25f});
            drawStyled(c, ped, kStone, {.outlineWidth = 2, .outlineDarken = 0.3f, .highlight = 0.35f});
        }
        // The hood starts 4 units above the pediment's base and is painted after it, so the two
        // join without a gap.
        drawLedge(c, {x - 72, top + 2, x + 72, top + 16}, kStone);
        drawWindow(c, w, {.frame = kFrame, .frameWidth = 8, .panesX = 2, .panesY = 3, .curtains = true});
        if (!noble) {
            drawLedge(c, {x - 70, top + 174, x + 70, top + 186}, kStone);
            drawRailing(c, {x - 62, top + 128, x + 62, top + 174}, kIron, true);
        }
        // Boxes stand in front of the railing at the outer windows only. The index keeps the pair
        // different: a seed of 10 gives 10 and 12.
        if (!noble && i != 1) drawFlowerBox(c, {x - 52, top + 156, x + 52, top + 174}, hex(0x3f6e4e), hex(0xff5d73),
                                            seed + uint32_t(i));
    }
    // The long railing waits until the loop is done, because it must pass in front of all three
    // windows, while the slab it stands on was painted before them.
    if (noble) drawRailing(c, {0, top + 124, 768, top + 170}, kIron, true);
}

// Covers whatever was painted below 872 and sets the shop and door on top. The cornice straddles
// 872 and hides the change from smooth to rusticated stone.
void drawGroundFloor(Canvas& c) {
    StoneStyle rustic{.stone = shade(kStone, -0.03f), .joint = kStoneDark, .width = 200, .height = 34,
                      .jointWidth = 2, .variation = 0.015f, .rusticated = true, .seed = 5};
    fill(c, box({0, 872, 768, 1152}), stonePaint(rustic));
    drawCornice(c, {0, 862, 768, 888}, kStone, false);
    // Café front: dark green wood surround with big windows.
    Rect shop{30, 950, 500, 1152};
    drawStyled(c, box(shop, 4), hex(0x24523f), {.outlineWidth = 3, .highlight = 0.2f, .shadowBlur = 10});
    drawWindow(c, {50, 990, 250, 1140}, {.frame = hex(0x2f6b52), .frameWidth = 8, .panesX = 2, .panesY = 1});
    drawWindow(c, {280, 990, 480, 1140}, {.frame = hex(0x2f6b52), .frameWidth = 8, .panesX = 2, .panesY = 1});
    // The awning follows the windows because it hangs 40 units over their tops. The sign is later
    // still, since its lower 10 units lie over the awning.
    drawAwning(c, {16, 930, 514, 1030}, hex(0xd93a4a), hex(0xfff4e6), 10);
    drawSign(c, {110, 894, 430, 940}, "CAFE", hex(0x24523f), hex(0xf5d27a));
    // Tables hint: potted plants flanking the door.
    drawDoor(c, {566, 960, 706, 1152}, hex(0x2f5d8a), WindowTop::Round, true);
    // The pots overlap the edges of the door frame, so they must come after the door.
    drawPottedPlant(c, {544, 1150}, 70, hex(0xc8643b), hex(0x4f9d55), 77);
    drawPottedPlant(c, {730, 1150}, 70, hex(0xc8643b), hex(0x4f9d55), 78);
}

}  // namespace

// Layers run from the roof down, with the cornice at 232 covering the seam at 240 between slate
// and stone.
Canvas parisFacade() {
    Canvas c(kWallWidth, kWallHeight);
    drawMansard(c);
    StoneStyle ashlar{.stone = kStone, .joint = kStoneDark, .width = 128, .height = 46, .jointWidth = 2,
                      .variation = 0.025f, .seed = 4};
    fill(c, box({0, 240, 768, 872}), stonePaint(ashlar));
    drawCornice(c, {0, 232, 768, 268}, kStone, true);
    // Order matters between floors: the noble floor's pediments peak at 448 and so overlap the
    // sills of the floor above, which end at 470. Floors are 186 units deep, and the last ends at
    // 856, just above the ground floor's cornice at 862.
    drawUpperFloor(c, 284, false, 10);
    drawUpperFloor(c, 478, true, 20);
    drawUpperFloor(c, 670, false, 30);
    // The pipe is drawn down to 1152, but the ground floor painted next hides it from 862 on.
    drawDownpipe(c, 752, 250, 1152, hex(0x8d99a6));
    drawGroundFloor(c);
    // Hangs in the strip between the awning, which ends at 514, and the door frame, which starts
    // at 556.
    drawWallLamp(c, {536, 930}, kIron);
    return c;
}

// A taller limestone neighbour behind the mansard, greyer than the front.
Backdrop parisBackdrop() {
    // The colours are derived from the front's constants, so a change to kStone or kStoneDark
    // carries over to the neighbour.
    StoneStyle stone{.stone = shade(desaturate(kStone, 0.35f), -0.2f), .joint = shade(kStoneDark, -0.3f),
                     .width = 110, .height = 40, .jointWidth = 2, .variation = 0.03f, .seed = 6};
    return {.surface = stonePaint(stone),
            .window = {.frame = shade(kFrame, -0.1f), .glassTop = hex(0x9fb4c8), .glassBottom = hex(0x4d6480),
                       .frameWidth = 6, .panesX = 2, .panesY = 3, .curtains = true, .curtain = hex(0xe8dcc4)},
            .windowSize = {70, 118},
            .spacing = {128, 170},
            .origin = {64, 4},
            .sill = shade(kStoneDark, -0.15f),
            .haze = {0.16f, 0.2f, 0.32f, 0.18f},
            .details = {}};
}

}  // namespace artgen
