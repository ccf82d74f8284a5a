// The hand pressure-washer and the autonomous washer robot.
#include <cmath>

#include "draw.h"
#include "sprites.h"

namespace artgen {

Canvas drawWasher() {
    Canvas c(256, 256);
    const Vec2 tip{128, 128};
    const Color body = hex(0xffb21e), dark = hex(0x2d3340), steel = hex(0xc7d0da);
    Look bold{.outlineWidth = 4, .outlineDarken = 0.55f, .gradient = 0.15f, .highlight = 0.35f, .shade = 0.15f,
              .shadowBlur = 12, .shadowOffset = {4, 8}, .shadowAlpha = 0.3f, .rim = 5};
    // Gun body low on the right, lance rising to the nozzle in the middle.
    Shape grip = rotateAbout(box({170, 190, 214, 262}, 16), {192, 200}, -0.35f);
    drawStyled(c, grip, dark, bold);
    Shape gun = rotateAbout(box({150, 150, 250, 214}, 26), {200, 182}, -0.6f);
    drawStyled(c, gun, body, bold);
    fill(c, rotateAbout(box({176, 172, 232, 184}, 6), {200, 182}, -0.6f), shade(body, -0.25f));
    Shape trigger = rotateAbout(capsule({168, 214}, {176, 236}, 7), {172, 225}, -0.3f);
    drawStyled(c, trigger, dark, {.outlineWidth = 3, .highlight = 0.3f, .rim = 3});
    Shape lance = capsule(tip + Vec2{10, 10}, {182, 176}, 11);
    drawStyled(c, lance, steel, bold);
    fill(c, capsule(tip + Vec2{14, 8}, {180, 168}, 2.5f), Color{1, 1, 1, 0.7f});
    // Orange quick-connect collar and the nozzle, seen end-on.
    Shape collar = rotateAbout(box({tip.x + 12, tip.y + 4, tip.x + 40, tip.y + 40}, 8), {tip.x + 26, tip.y + 22}, -0.78f);
    drawStyled(c, collar, hex(0xff6a1a), bold);
    Shape nut = regularPolygon(tip, 6, 30, kPi / 6);
    drawStyled(c, nut, steel, bold);
    drawStyled(c, circle(tip, 20), hex(0xe7edf3), {.outlineWidth = 3, .outlineDarken = 0.5f, .highlight = 0.5f, .rim = 3});
    fill(c, circle(tip, 9), hex(0x1b1f27));
    fill(c, circle(tip, 4), hex(0x3d7bd9));
    fill(c, circle(tip + Vec2{-10, -10}, 4), Color{1, 1, 1, 0.8f});
    return c;
}

Canvas drawAutocleaner() {
    Canvas c(256, 256);
    const Color shell = hex(0x2fc4b2), white = hex(0xf7fbff), dark = hex(0x2d3340), accent = hex(0xffc531);
    Look bold{.outlineWidth = 4, .outlineDarken = 0.55f, .gradient = 0.14f, .highlight = 0.35f, .shade = 0.14f,
              .rim = 5};
    fill(c, ellipse({124, 226}, {92, 12}), Color{0, 0, 0, 0.22f}, 10);
    // Antenna with a glowing tip.
    fill(c, capsule({98, 66}, {88, 30}, 3), dark);
    fill(c, circle({88, 28}, 16), Color{1.f, 0.85f, 0.3f, 0.35f}, 10);
    drawStyled(c, circle({88, 28}, 9), accent, bold);
    // Spray bar on an arm at the front (right side).
    drawStyled(c, box({186, 120, 222, 136}, 6), dark, bold);
    Shape bar = box({214, 82, 236, 190}, 10);
    drawStyled(c, bar, hex(0xc7d0da), bold);
    for (float y = 96; y <= 176; y += 20) fill(c, circle({236, y}, 4.5f), hex(0x3d7bd9));
    // Body, clear water tank and face screen.
    Shape bodyShape = box({30, 70, 200, 200}, 46);
    drawStyled(c, bodyShape, shell, bold);
    fill(c, box({40, 150, 190, 168}, 8), shade(shell, -0.15f));
    Shape tank = ellipse({74, 66}, {34, 22});
    fill(c, tank, Color{0.6f, 0.85f, 1.f, 0.8f});
    fill(c, intersect(tank, box({30, 66, 120, 100})), hex(0x4aa8f0));
    stroke(c, tank, 3.5f, shade(hex(0x4aa8f0), -0.5f));
    fill(c, ellipse({64, 56}, {10, 5}), Color{1, 1, 1, 0.8f});
    Shape screen = box({102, 88, 188, 146}, 22);
    drawStyled(c, screen, hex(0x1f2a3a), {.outlineWidth = 3, .outlineDarken = 0.3f, .highlight = 0.2f, .rim = 3});
    // Happy eyes looking forward (right) and a blush.
    for (float x : {134.f, 166.f}) {
        fill(c, intersect(outline(circle({x, 122}, 10), 6), box({x - 20, 100, x + 20, 120})), hex(0x7df9ff));
    }
    fill(c, ellipse({180, 134}, {6, 3.5f}), hex(0xff8fb1, 0.8f));
    fill(c, box({40, 96, 92, 104}, 4), shade(white, -0.05f));
    // Wheels.
    for (float x : {70.f, 160.f}) {
        drawStyled(c, circle({x, 200}, 24), dark, bold);
        drawStyled(c, circle({x, 200}, 10), hex(0xc7d0da), {.outlineWidth = 2, .highlight = 0.5f, .rim = 2});
    }
    return c;
}

}  // namespace artgen
