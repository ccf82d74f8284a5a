// Amsterdam canal house: narrow red-brown brick with a stepped gable,
// white sash windows, green shutters and a hoist beam at the top.
#include "facade_parts.h"
#include "facades.h"
#include "surfaces.h"

namespace artgen {

namespace {

const Color kBrick = hex(0x8e3f2e);
const Color kWhiteTrim = hex(0xfbf8f1);
const Color kGreen = hex(0x2f5b46);

// Silhouette: stepped gable on top of a full-width body.
Shape gableShape() {
    return polygon({{0, 1152}, {0, 330}, {90, 330}, {90, 250}, {180, 250}, {180, 170}, {270, 170}, {270, 80},
                    {498, 80}, {498, 170}, {588, 170}, {588, 250}, {678, 250}, {678, 330}, {768, 330}, {768, 1152}});
}

}  // namespace

Canvas amsterdamFacade() {
    Canvas c(kWallWidth, kWallHeight);
    BrickStyle brick{.brick = kBrick, .mortar = hex(0xcdb8a0), .width = 40, .height = 16, .joint = 3,
                     .variation = 0.1f, .seed = 41};
    Shape body = gableShape();
    fill(c, body, brickPaint(brick));
    // White stone copings on each step.
    for (Rect step : {Rect{-4, 322, 98, 338}, Rect{82, 242, 188, 258}, Rect{172, 162, 278, 178}, Rect{262, 70, 506, 88},
                      Rect{490, 162, 596, 178}, Rect{580, 242, 686, 258}, Rect{670, 322, 772, 338}})
        drawLedge(c, step, kWhiteTrim);
    // Hoist beam with hook above the attic door.
    Shape beam = box({372, 96, 396, 150}, 3);
    drawStyled(c, beam, hex(0x5b3b24), {.outlineWidth = 2, .highlight = 0.2f, .shadowBlur = 8});
    fill(c, capsule({384, 150}, {384, 178}, 2), hex(0x2b2b2b));
    stroke(c, circle({384, 184}, 7), 3, hex(0x2b2b2b));
    drawWindow(c, {320, 200, 448, 320}, {.frame = kWhiteTrim, .frameWidth = 8, .panesX = 2, .panesY = 2, .top = WindowTop::Round});
    drawShutters(c, {320, 200, 448, 320}, kGreen, 44);
    // Three floors of tall white sash windows.
    const float xs[3] = {140, 384, 628};
    for (int f = 0; f < 3; ++f) {
        float top = 360 + 175 * float(f);
        for (float x : xs) {
            Rect w{x - 62, top + 18, x + 62, top + 150};
            drawLedge(c, {x - 72, top + 6, x + 72, top + 20}, kWhiteTrim);
            drawWindow(c, w, {.frame = kWhiteTrim, .frameWidth = 9, .panesX = 3, .panesY = 3, .curtains = f == 1});
            drawLedge(c, {x - 70, top + 148, x + 70, top + 160}, kWhiteTrim);
            if (f == 2) drawFlowerBox(c, {x - 56, top + 132, x + 56, top + 150}, kWhiteTrim, hex(0xff6f91), 400 + uint32_t(x));
        }
    }
    // Ground floor: cheese shop and a green door up a couple of steps.
    const float shop = 900;
    drawCornice(c, {0, shop - 14, 768, shop + 10}, kWhiteTrim, false);
    drawSign(c, {70, shop + 24, 430, shop + 84}, "KAAS", hex(0xf5b731), hex(0x7a2e1f));
    drawWindow(c, {60, shop + 100, 440, 1130}, {.frame = kGreen, .frameWidth = 9, .panesX = 3, .panesY = 2});
    drawDoor(c, {520, shop + 24, 680, 1120}, kGreen, WindowTop::Round, true);
    drawLedge(c, {500, 1120, 700, 1136}, hex(0xb7b1a8));
    drawLedge(c, {490, 1136, 710, 1152}, hex(0xa39d94));
    drawPottedPlant(c, {470, 1150}, 64, hex(0x3a3a3a), hex(0x4f9d55), 47);
    drawWallLamp(c, {722, 940}, hex(0x2b2b2b));
    return c;
}

// Neighbouring canal houses in dark smoky brick behind the stepped gable.
Backdrop amsterdamBackdrop() {
    BrickStyle brick{.brick = hex(0x4f423d), .mortar = hex(0x857b73), .width = 40, .height = 16, .joint = 3,
                     .variation = 0.1f, .seed = 42};
    return {.surface = brickPaint(brick),
            .window = {.frame = hex(0xe6e1d6), .glassTop = hex(0x9db6ca), .glassBottom = hex(0x4a6582),
                       .frameWidth = 7, .panesX = 2, .panesY = 3},
            .windowSize = {66, 104},
            .spacing = {130, 160},
            .origin = {54, 60},
            .sill = hex(0xd8d2c6),
            .haze = {0.12f, 0.12f, 0.2f, 0.16f},
            .details = {}};
}

}  // namespace artgen
