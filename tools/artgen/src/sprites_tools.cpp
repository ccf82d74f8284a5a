// The hand pressure-washer and the autonomous washer robot.
#include <cmath>

#include "draw.h"
#include "sprites.h"

namespace artgen {

// Paints from back to front: hose, grip, trigger, gun body, lance, nozzle. The nozzle parts are
// all centred on tip, which must stay the canvas centre to keep the promise in the header.
Canvas drawWasher() {
    Canvas c(256, 256);
    const Vec2 tip{128, 128};
    const Color yellow = hex(0xffc21a), orange = hex(0xff8a1a), rubber = hex(0x2d3340), steel = hex(0xc7d0da);
    Look bold{.outlineWidth = 4, .outlineDarken = 0.55f, .gradient = 0.15f, .highlight = 0.35f, .shade = 0.15f,
              .shadowBlur = 12, .shadowOffset = {5, 9}, .shadowAlpha = 0.3f, .rim = 5};
    // Seen along the lance: it widens towards the viewer and the gun body.
    const Vec2 dir = normalize(Vec2{1, 1}), side{-dir.y, dir.x};
    // Lands near (187, 187), on the gun body, so the wide end of the lance overlaps it.
    const Vec2 back = tip + dir * 84;
    // The far end lies outside the 256-pixel canvas, so the hose appears to run out of the
    // picture.
    fill(c, capsule({236, 214}, {262, 238}, 11), rubber);
    Shape grip = rotateAbout(box({196, 206, 232, 262}, 14), {214, 220}, -0.2f);
    drawStyled(c, grip, rubber, bold);
    Shape trigger = rotateAbout(capsule({180, 222}, {186, 246}, 7), {183, 234}, -0.25f);
    drawStyled(c, trigger, hex(0xe8343f), {.outlineWidth = 3, .highlight = 0.3f, .rim = 3});
    Shape gun = rotateAbout(box({160, 166, 252, 226}, 28), {206, 196}, 0.35f);
    drawStyled(c, gun, yellow, bold);
    // Taking away a copy shifted up and to the left leaves a crescent along the lower right edge,
    // which reads as shading.
    fill(c, subtract(gun, translate(gun, {-8, -12})), withAlpha(orange, 0.9f), 2);
    fill(c, rotateAbout(box({190, 176, 236, 186}, 5), {206, 196}, 0.35f), shade(yellow, -0.25f));
    // The width grows from 16 at the tip to 34 at the back, which creates the perspective.
    Shape lance = polygon({tip + side * 8, back + side * 17, back - side * 17, tip - side * 8});
    shadow(c, lance, {5, 9}, 12, {0, 0, 0, 0.3f});
    // The gradient runs across the lance, not along it, so the flat polygon looks round.
    fill(c, lance, linear(tip + side * 12, tip - side * 12, hex(0xf4f7fa), hex(0x7d8896)));
    fill(c, polygon({tip + side * 4, back + side * 9, back + side * 4, tip + side * 1.5f}), Color{1, 1, 1, 0.7f});
    stroke(c, lance, 3, hex(0x4a5563));
    // Nozzle end-on: colour-coded quick-connect ring, steel cap, fan slot.
    drawStyled(c, circle(tip, 30), orange, bold);
    drawStyled(c, circle(tip, 20), steel, {.outlineWidth = 3, .outlineDarken = 0.5f, .highlight = 0.5f, .rim = 3});
    fill(c, box({tip.x - 10, tip.y - 3.5f, tip.x + 10, tip.y + 3.5f}, 3.5f), hex(0x1b1f27));
    fill(c, circle(tip, 2.5f), hex(0x5aa8ff));
    fill(c, ellipse(tip + Vec2{-13, -14}, {6, 3.5f}), Color{1, 1, 1, 0.7f});
    return c;
}

Canvas drawAutocleaner() {
    Canvas c(256, 256);
    const Color shell = hex(0x2fc4b2), white = hex(0xf7fbff), dark = hex(0x2d3340), accent = hex(0xffc531);
    Look bold{.outlineWidth = 4, .outlineDarken = 0.55f, .gradient = 0.14f, .highlight = 0.35f, .shade = 0.14f,
              .rim = 5};
    // A soft ellipse on the ground takes the place of a drop shadow, so this Look sets no shadow
    // fields.
    fill(c, ellipse({124, 226}, {92, 12}), Color{0, 0, 0, 0.22f}, 10);
    // Antenna with a glowing tip.
    fill(c, capsule({98, 66}, {88, 30}, 3), dark);
    fill(c, circle({88, 28}, 16), Color{1.f, 0.85f, 0.3f, 0.35f}, 10);
    drawStyled(c, circle({88, 28}, 9), accent, bold);
    // Spray bar on an arm at the front (right side).
    drawStyled(c, box({186, 120, 222, 136}, 6), dark, bold);
    Shape bar = box({214, 82, 236, 190}, 10);
    drawStyled(c, bar, hex(0xc7d0da), bold);
    // Five nozzles at y = 96 to 176, centred on the bar's right edge at x = 236.
    for (float y = 96; y <= 176; y += 20) fill(c, circle({236, y}, 4.5f), hex(0x3d7bd9));
    // Body, clear water tank and face screen.
    Shape bodyShape = box({30, 70, 200, 200}, 46);
    drawStyled(c, bodyShape, shell, bold);
    fill(c, box({40, 150, 190, 168}, 8), shade(shell, -0.15f));
    Shape tank = ellipse({74, 66}, {34, 22});
    fill(c, tank, Color{0.6f, 0.85f, 1.f, 0.8f});
    // The water is the part of the tank below its centre line at y = 66. The glass goes under it
    // and the outline over both, so the edge stays crisp.
    fill(c, intersect(tank, box({30, 66, 120, 100})), hex(0x4aa8f0));
    stroke(c, tank, 3.5f, shade(hex(0x4aa8f0), -0.5f));
    fill(c, ellipse({64, 56}, {10, 5}), Color{1, 1, 1, 0.8f});
    Shape screen = box({102, 88, 188, 146}, 22);
    drawStyled(c, screen, hex(0x1f2a3a), {.outlineWidth = 3, .outlineDarken = 0.3f, .highlight = 0.2f, .rim = 3});
    // Happy eyes looking forward (right) and a blush.
    for (float x : {134.f, 166.f}) {
        // The outline is a ring from radius 7 to 13; the box keeps only what lies above y = 120,
        // two units over the centre, which leaves upward arcs.
        fill(c, intersect(outline(circle({x, 122}, 10), 6), box({x - 20, 100, x + 20, 120})), hex(0x7df9ff));
    }
    fill(c, ellipse({180, 134}, {6, 3.5f}), hex(0xff8fb1, 0.8f));
    fill(c, box({40, 96, 92, 104}, 4), shade(white, -0.05f));
    // Wheels.
    for (float x : {70.f, 160.f}) {
        // The wheel centres lie on the body's lower edge at y = 200, so the wheels have to come
        // after the body to show whole.
        drawStyled(c, circle({x, 200}, 24), dark, bold);
        drawStyled(c, circle({x, 200}, 10), hex(0xc7d0da), {.outlineWidth = 2, .highlight = 0.5f, .rim = 2});
    }
    return c;
}

}  // namespace artgen
