// Tokyo mixed-use block: pale ceramic tiles, aluminium strip windows,
// air-conditioner units, a vertical neon sign and a ramen shop with noren.
#include "facade_parts.h"
#include "facades.h"
#include "surfaces.h"
#include "text.h"

namespace artgen {

namespace {

const Color kTile = hex(0xeef1f3);
const Color kAlu = hex(0xb9c3cc);

void drawAirConditioner(Canvas& c, Rect r) {
    Shape body = box(r, 5);
    shadowOnto(c, body, {4, 8}, 10, {0, 0, 0, 0.3f});
    drawStyled(c, body, hex(0xf7f7f2), {.outlineWidth = 2, .outlineDarken = 0.3f, .highlight = 0.3f, .rim = 3});
    // The fan takes its size from the unit's height: a 120 x 30 unit gets a radius of 10.8,
    // centred 20.8 from the right edge. The grille fills what is left, so a unit must be wider
    // than two radii plus 30 pixels.
    float rad = r.height() * 0.36f;
    Vec2 fan{r.x1 - rad - 10, r.center().y};
    fill(c, circle(fan, rad), hex(0x9aa4ad));
    // Each blade is an ellipse reaching from the hub to 0.9 of the radius, turned about the hub in
    // quarter turns, so the blades stay inside the ring.
    for (int k = 0; k < 4; ++k)
        fill(c, rotateAbout(ellipse(fan + Vec2{0, -rad * 0.45f}, {rad * 0.22f, rad * 0.45f}), fan, float(k) * kPi / 2),
             hex(0xdfe4e8));
    stroke(c, circle(fan, rad), 2, hex(0x7c858d));
    for (float y = r.y0 + 10; y < r.y1 - 8; y += 7) fill(c, box({r.x0 + 10, y, fan.x - rad - 10, y + 2.5f}), hex(0xc9ced3));
    fill(c, capsule({r.x0 + 14, r.y1}, {r.x0 + 14, r.y1 + 22}, 2), hex(0x8a9299));
}

// Stacks the letters one to a cell. `word` must not be empty, because its length divides the
// board's height, and it is cut byte by byte, so only single-byte characters work.
void drawNeonSign(Canvas& c, Rect r, const std::string& word, Color glow) {
    Shape board = box(r, 8);
    shadowOnto(c, board, {6, 10}, 14, {0, 0, 0, 0.35f});
    drawStyled(c, board, hex(0x2a2340), {.outlineWidth = 3, .highlight = 0.15f, .rim = 3});
    float cell = (r.height() - 20) / float(word.size());
    // Letters are limited by both the cell and the board's width. The 106 x 550 board with five
    // letters has cells of 106, which would allow 63.6, but half the width caps them at 53.
    float h = std::min(cell * 0.6f, r.width() * 0.5f);
    Shape letters = textShape(word.substr(0, 1), {r.center().x, r.y0 + 10 + cell * 0.5f + h * 0.5f}, h);
    for (size_t i = 1; i < word.size(); ++i)
        letters = unite(letters, textShape(word.substr(i, 1), {r.center().x, r.y0 + 10 + cell * (float(i) + 0.5f) + h * 0.5f}, h));
    // The letters are joined into one shape first, so the half-transparent halo is laid down once
    // and does not darken where neighbours overlap. Widest goes first: halo, tube, then the
    // shrunken core in a lighter tone.
    fill(c, inflate(letters, 6), withAlpha(glow, 0.45f), 14);
    fill(c, inflate(letters, 1.5f), glow);
    fill(c, inflate(letters, -2.5f), shade(glow, 0.7f));
}

void drawLantern(Canvas& c, Vec2 top) {
    fill(c, capsule(top, top + Vec2{0, 14}, 1.5f), hex(0x333333));
    Shape body = ellipse(top + Vec2{0, 44}, {24, 32});
    shadowOnto(c, body, {4, 8}, 10, {0, 0, 0, 0.3f});
    drawStyled(c, body, hex(0xe8403a), {.outlineWidth = 2, .highlight = 0.35f, .rim = 4});
    // The bands are 60 pixels wide and the body 48, so they are clipped to the body to follow its
    // curve.
    for (float dy : {-16.f, 0.f, 16.f}) fill(c, intersect(body, box({top.x - 30, top.y + 44 + dy - 1, top.x + 30, top.y + 45 + dy})), hex(0xb32a28));
    // The body is centred at 44 with a half-height of 32, so 12 and 76 are its top and bottom
    // ends.
    for (float dy : {12.f, 76.f}) fill(c, box({top.x - 14, top.y + dy - 3, top.x + 14, top.y + dy + 3}, 2), hex(0x2b2b2b));
}

}  // namespace

Canvas tokyoFacade() {
    Canvas c(kWallWidth, kWallHeight);
    // Rooftop: railing and a small billboard frame behind the parapet.
    drawRailing(c, {20, 52, 748, 96}, hex(0x8d98a3), false);
    TileStyle tiles{.tile = kTile, .grout = hex(0xd2d8dd), .size = 32, .grooveWidth = 2, .variation = 0.025f, .seed = 31};
    fill(c, box({0, 96, 768, 1152}), tilePaint(tiles));
    drawLedge(c, {0, 92, 768, 116}, hex(0xd7dde2));
    // Coral tile band down the right edge gives the white block some colour.
    TileStyle accent{.tile = hex(0xff8a6b), .grout = hex(0xe86f52), .size = 32, .grooveWidth = 2, .variation = 0.04f, .seed = 32};
    fill(c, box({704, 116, 768, 830}), tilePaint(accent));
    const float floorH = 170;
    for (int f = 0; f < 4; ++f) {
        float top = 140 + floorH * float(f);
        // Horizontal strip window across the floor, split into panels.
        Rect strip{150, top, 690, top + 108};
        WindowStyle alu{.frame = kAlu, .glassTop = hex(0xd6f1ff), .glassBottom = hex(0x6aa6d6), .frameWidth = 7,
                        .panesX = 3, .panesY = 1};
        drawWindow(c, strip, alu);
        drawLedge(c, {140, top + 108, 700, top + 120}, hex(0xcfd6dc));
        // Sides alternate by floor. The drain pipe ends at top + 180, so the next floor's window,
        // drawn later, hides its last 10 pixels; on the fourth floor it stops at 830, where the
        // shop begins.
        drawAirConditioner(c, {f % 2 == 0 ? 210.f : 520.f, top + 128, f % 2 == 0 ? 330.f : 640.f, top + 158});
        // Blinds half drawn in one panel per floor, so floors differ.
        float bx = strip.x0 + 7 + float((f * 2) % 3) * (strip.width() - 14) / 3.f;
        Rect blind{bx + 3, strip.y0 + 7, bx + (strip.width() - 14) / 3.f - 3, strip.y0 + 60};
        fill(c, box(blind), vertical(blind.y0, blind.y1, hex(0xf4eee2), hex(0xe2d9c6)));
        for (float y = blind.y0 + 6; y < blind.y1; y += 8) fill(c, box({blind.x0, y, blind.x1, y + 1.5f}), hex(0xcfc4ae));
    }
    drawNeonSign(c, {18, 150, 124, 700}, "SUSHI", hex(0xff4fa0));
    // Ground floor ramen shop.
    const float shop = 830;
    fill(c, box({0, shop, 768, 1152}), vertical(shop, 1152, hex(0x4a3b32), hex(0x3a2e27)));
    drawSign(c, {120, shop + 14, 648, shop + 84}, "RAMEN", hex(0xfff3d6), hex(0xc8302c));
    drawWindow(c, {60, shop + 120, 420, 1130}, {.frame = hex(0x6b4b35), .frameWidth = 8, .panesX = 4, .panesY = 2});
    // Noren curtain over the doorway.
    Rect door{480, shop + 120, 700, 1152};
    fill(c, box(door), hex(0x2a211c));
    drawWindow(c, door.inset(10), {.frame = hex(0x6b4b35), .glassTop = hex(0xffe8b8), .glassBottom = hex(0xf0b060),
                                   .frameWidth = 6, .panesX = 2, .panesY = 3});
    for (int k = 0; k < 3; ++k) {
        float x0 = door.x0 + float(k) * door.width() / 3.f;
        Shape cloth = box({x0 + 2, door.y0 - 10, x0 + door.width() / 3.f - 2, door.y0 + 96}, 3);
        shadowOnto(c, cloth, {3, 6}, 8, {0, 0, 0, 0.3f});
        drawStyled(c, cloth, hex(0x1f3f73), {.outlineWidth = 2, .highlight = 0.15f, .rim = 3});
    }
    // Painted after the cloths. At 52 pixels across, the disc fits on the middle cloth, which is
    // about 69 wide, and the inner circle repeats the cloth's colour to leave a ring.
    fill(c, circle({door.center().x, door.y0 + 40}, 26), hex(0xf6f1e6));
    fill(c, circle({door.center().x, door.y0 + 40}, 17), hex(0x1f3f73));
    drawLantern(c, {450, shop + 100});
    drawLantern(c, {730, shop + 100});
    return c;
}

// Grey concrete office block rising behind the rooftop railing and its plants.
Backdrop tokyoBackdrop() {
    TileStyle panels{.tile = hex(0xa7b0ba), .grout = hex(0x8e98a3), .size = 64, .grooveWidth = 2, .variation = 0.03f,
                     .seed = 33};
    return {.surface = tilePaint(panels),
            .window = {.frame = hex(0x8e99a4), .glassTop = hex(0xa8cfe6), .glassBottom = hex(0x4f7fa8),
                       .frameWidth = 6, .panesX = 4, .panesY = 1},
            .windowSize = {300, 56},
            .spacing = {384, 120},
            .origin = {192, 30},
            .sill = hex(0xbac2ca),
            .haze = {0.1f, 0.14f, 0.24f, 0.16f},
            // Potted plants on the roof, seen through the railing.
            .details = [](Canvas& c) {
                // The pots stand at y 98, below the ledge's top edge at 92, so the facade in front
                // hides their feet.
                drawPottedPlant(c, {96, 98}, 58, hex(0xc8643b), hex(0x4f9d55), 34);
                drawPottedPlant(c, {150, 98}, 44, hex(0x5a6b7a), hex(0x3f8a4a), 35);
                drawPottedPlant(c, {600, 98}, 52, hex(0xc8643b), hex(0x4f9d55), 36);
            }};
}

}  // namespace artgen
