// Rio colonial townhouse: sunny pastel plaster, white pilasters, terracotta
// roof tiles, tall arched windows with open shutters and tropical plants.
#include <cmath>

#include "facade_parts.h"
#include "facades.h"
#include "noise.h"
#include "surfaces.h"

namespace artgen {

namespace {

const Color kPlaster = hex(0xffc95c);
const Color kTrim = hex(0xfffaf0);
const Color kShutter = hex(0x1fa39a);

void drawRoof(Canvas& c) {
    // The outline narrows from 768 pixels wide at y 130 to 628 at y 20. The corners it leaves out
    // stay transparent, so the backdrop can show there.
    Shape roof = polygon({{70, 20}, {698, 20}, {768, 130}, {0, 130}});
    // Barrel tiles: vertical runs with rounded scallops.
    fill(c, roof, [](Vec2 p) {
        // Runs are 30 pixels wide and `lx` is the distance from a run's middle, -15 to 15, so
        // `curve` falls from 1 at the middle to 0 at the seams (15 * 15 = 225). At the start of a
        // row this shades the crown by +0.10 and the seam by -0.15, which makes the run look
        // round.
        float col = std::floor(p.x / 30.f);
        float lx = p.x - col * 30.f - 15.f;
        float row = std::fmod(p.y, 26.f);
        float curve = 1.f - (lx * lx) / 225.f;
        Color tile = shade(hex(0xd8643a), 0.25f * curve - 0.15f + 0.08f * (row / 26.f));
        // Adding `curve * 3` starts the dark joint at row 19 on the crown but at row 22 by the
        // seam. That 3-pixel bend is what makes the scallop.
        return mix(tile, hex(0x8c3a20), smoothstep(22.f, 25.f, row + curve * 3.f) * 0.6f);
    });
    drawLedge(c, {0, 126, 768, 150}, kTrim);
}

void drawVine(Canvas& c, uint32_t seed) {
    // Bougainvillea spilling from the top-right corner.
    Rng rng(seed);
    for (int i = 0; i < 70; ++i) {
        float t = rng.uniform();
        // `t` runs from the right edge (0) to x 508 (1), and the longest hang shrinks with it: 360
        // pixels at t 0, about 119 at t 0.5 and none at t 1, before the last 0 to 30 of scatter.
        Vec2 p{768 - t * 260 + rng.range(-26, 26), 150 + std::pow(1 - t, 1.6f) * 360 * rng.uniform() + rng.range(0, 30)};
        if (rng.chance(0.45f)) {
            fill(c, rotateAbout(ellipse(p, {13, 7}), p, rng.range(0, kPi)), shade(hex(0x3f9a4a), rng.range(-0.2f, 0.1f)));
        } else {
            Color bloom = shade(hex(0xe83e8c), rng.range(-0.15f, 0.2f));
            for (int k = 0; k < 3; ++k)
                fill(c, circle(p + rotate(Vec2{0, -5}, float(k) * 2.1f), 5.5f), bloom);
            fill(c, circle(p, 2), hex(0xfff3b0));
        }
    }
}

void drawBanana(Canvas& c, Vec2 base, float size, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        float ang = -kPi / 2 + rng.range(-1.1f, 1.1f);
        Vec2 dir{std::cos(ang), std::sin(ang)};
        // The leaf's centre lies 0.45 * size out from the crown but its half-length is 0.5 * size,
        // so its inner tip reaches past the crown and no gap opens. For size 110 the crown is 38.5
        // pixels above `base`.
        Vec2 mid = base + Vec2{0, -size * 0.35f} + dir * size * 0.45f;
        Shape leaf = rotateAbout(ellipse(mid, {size * 0.5f, size * 0.16f}), mid, ang);
        Color g = shade(hex(0x2e9e4f), rng.range(-0.15f, 0.15f));
        drawStyled(c, leaf, g, {.outlineWidth = 2, .highlight = 0.2f, .shade = 0.1f, .rim = 3});
        fill(c, capsule(base + Vec2{0, -size * 0.35f}, mid + dir * size * 0.45f, 1.5f), shade(g, -0.3f));
    }
    // Drawn after the leaves so that the pot and its plant cover the point where they meet.
    drawPottedPlant(c, base, size * 0.7f, hex(0xd8643a), hex(0x2e9e4f), seed + 1);
}

}  // namespace

Canvas rioFacade() {
    Canvas c(kWallWidth, kWallHeight);
    drawRoof(c);
    fill(c, box({0, 150, 768, 1152}), plasterPaint(kPlaster, 0.05f, 160, 61));
    // Pilasters frame the bays.
    for (float x : {0.f, 256.f, 512.f, 744.f}) {
        // The outer strips are flush with the wall's edges and the inner two are centred on x: 256
        // gives 244 to 268, while 744 ends at 768.
        float x0 = x == 0 ? 0 : x == 744.f ? 744.f : x - 12;
        Shape pil = box({x0, 150, x0 + 24, 1152});
        shadowOnto(c, pil, {4, 0}, 8, {0, 0, 0, 0.18f});
        fill(c, pil, vertical(150, 1152, kTrim, shade(kTrim, -0.05f)));
    }
    const float xs[3] = {128, 384, 640};
    for (int f = 0; f < 2; ++f) {
        float top = 200 + 320 * float(f);
        for (int i = 0; i < 3; ++i) {
            float x = xs[i];
            Rect w{x - 52, top, x + 52, top + 230};
            drawLedge(c, {x - 66, top - 16, x + 66, top - 4}, kTrim);
            drawWindow(c, w, {.frame = kTrim, .frameWidth = 8, .panesX = 2, .panesY = 4, .top = WindowTop::Round,
                              .curtains = i == 1, .curtain = hex(0xffffff)});
            // 52 is half the window's width of 104, so the shutters begin where a half-round top
            // ends and leave the arch free.
            drawShutters(c, {w.x0, w.y0 + 52, w.x1, w.y1}, kShutter, 36);
            drawRailing(c, {x - 76, top + 176, x + 76, top + 230}, hex(0x2b3a4a), f == 0);
            drawLedge(c, {x - 84, top + 228, x + 84, top + 244}, kTrim);
        }
    }
    // Comes after both floors so that the blossoms hang in front of the right-hand windows.
    drawVine(c, 65);
    // Ground floor: samba bar with bright blue doors.
    const float shop = 860;
    drawCornice(c, {0, shop, 768, shop + 26}, kTrim, false);
    drawSign(c, {200, shop + 40, 568, shop + 104}, "SAMBA", hex(0xe83e8c), hex(0xfff3b0));
    drawDoor(c, {80, shop + 120, 220, 1152}, hex(0x2d6cdf), WindowTop::Round, true);
    drawDoor(c, {314, shop + 120, 454, 1152}, hex(0x2d6cdf), WindowTop::Round, true);
    drawDoor(c, {548, shop + 120, 688, 1152}, hex(0x2d6cdf), WindowTop::Round, true);
    // Each lamp is midway between two doors: (220 + 314) / 2 is 267 and (454 + 548) / 2 is 501.
    drawWallLamp(c, {267, shop + 130}, hex(0x2b3a4a));
    drawWallLamp(c, {501, shop + 130}, hex(0x2b3a4a));
    drawBanana(c, {262, 1150}, 110, 71);
    drawBanana(c, {500, 1150}, 100, 73);
    return c;
}

// Sky-blue colonial neighbour behind the tiled roof.
Backdrop rioBackdrop() {
    return {.surface = plasterPaint(hex(0x7fb3cf), 0.05f, 160, 62),
            .window = {.frame = kTrim, .glassTop = hex(0xb5dcf0), .glassBottom = hex(0x4f86b0), .frameWidth = 6,
                       .panesX = 2, .panesY = 3, .top = WindowTop::Round},
            .windowSize = {40, 64},
            .spacing = {720, 170},
            .origin = {24, 30},
            .sill = kTrim,
            .haze = {0.1f, 0.12f, 0.22f, 0.14f},
            .details = {}};
}

}  // namespace artgen
