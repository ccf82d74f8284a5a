// Skylines of the cities built from the facade kit: London, Rome, Istanbul and Sydney.
#include <cmath>

#include "city_facades.h"
#include "noise.h"
#include "scenery.h"

namespace artgen {

namespace {

const float W = float(kBgWidth);

// A dome on a drum with a lantern, as a flat silhouette.
void drawDomeSilhouette(Canvas& c, Vec2 base, float radius, Color color) {
    // Everything scales with the radius. With base y 1000 and radius 100, the drum spans 950 to
    // 1000, the dome rises to 845, the lantern to 815 and the ball to 797, about twice the radius
    // in all.
    fill(c, box({base.x - radius * 0.8f, base.y - radius * 0.5f, base.x + radius * 0.8f, base.y}), color);
    // The box cuts the ellipse at the top of the drum, so only its upper half is painted. The box
    // begins at y = 0, so nothing above the picture is kept.
    fill(c, intersect(ellipse({base.x, base.y - radius * 0.5f}, {radius, radius * 1.05f}),
                      box({0, 0, W, base.y - radius * 0.5f})), color);
    // The lantern's lower end, at 1.45 radii, lies inside the dome, whose top is at 1.55 radii, so
    // the two join.
    fill(c, box({base.x - radius * 0.12f, base.y - radius * 1.85f, base.x + radius * 0.12f, base.y - radius * 1.45f}), color);
    fill(c, circle({base.x, base.y - radius * 1.95f}, radius * 0.08f), color);
}

}  // namespace

Canvas londonBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x9ab8d8), hex(0xe8eef2), 1450);
    drawCloud(c, {240, 420}, 1.4f);
    drawCloud(c, {820, 300}, 1.1f);
    drawCloud(c, {640, 760}, 0.9f, 0.8f);
    drawSkylineRow(c, -30, W, 1460, 200, 420, hex(0xa8b2c4), 131, false);
    // The clock tower and a great dome beyond the river.
    const Color stone = hex(0x9aa0b4);
    // The shaft ends at 1460, the baseline also given to the skyline and the y where the river
    // starts.
    fill(c, box({780, 640, 900, 1460}), stone);
    // The clock stage stands out 10 pixels on each side and overlaps the top 20 of the shaft.
    fill(c, box({770, 560, 910, 660}), shade(stone, 0.05f));
    fill(c, circle({840, 610}, 44), hex(0xf4efe0));
    fill(c, polygon({{770, 560}, {840, 330}, {910, 560}}), shade(stone, -0.05f));
    drawDomeSilhouette(c, {330, 1300}, 150, hex(0xb0b6c8));
    // A great wheel on the far bank.
    stroke(c, circle({560, 1130}, 230), 8, hex(0xc4c8d6));
    for (int i = 0; i < 12; ++i) {
        // Spokes 30 degrees apart, starting straight up. Their length equals the ring's radius of
        // 230, so the cabins sit on the rim; a new radius has to be changed in both places.
        Vec2 d = rotate(Vec2{0, -230}, float(i) * kPi / 6.f);
        fill(c, capsule({560, 1130}, Vec2{560, 1130} + d, 2.5f), hex(0xc4c8d6));
        fill(c, circle(Vec2{560, 1130} + d, 12), hex(0xd8dbe6));
    }
    drawWater(c, 1460, 1540, hex(0x8aa4bc), hex(0x5f7e9c), 132);
    drawRooftops(c, kGroundY, 140, 240, hex(0xc6aa96), 133, false);
    drawStreet(c, hex(0xbdb8b2), hex(0x55585f));
    // A red bus waiting at the kerb.
    fill(c, box({120, 1700, 420, 1860}, 14), hex(0xd8282e));
    // Five window columns from x = 140 to 364, one row for each deck. The last ends at 404, inside
    // the bus body that ends at 420.
    for (float x = 140; x < 400; x += 56) {
        fill(c, box({x, 1716, x + 40, 1756}, 4), hex(0xcfe6f6));
        fill(c, box({x, 1782, x + 40, 1820}, 4), hex(0xcfe6f6));
    }
    // Wheels come after the body because their upper halves overlap its lower edge at 1860.
    fill(c, circle({190, 1864}, 24), hex(0x2b2b2b));
    fill(c, circle({360, 1864}, 24), hex(0x2b2b2b));
    applyHaze(c, hex(0xf0f2f6), 0.14f, 0.18f);
    return c;
}

Canvas romeBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x7cc0f4), hex(0xffe6c4), 1450);
    drawSun(c, {820, 480}, 80, hex(0xfff0b8));
    drawCloud(c, {260, 560}, 1.0f);
    // Hills with umbrella pines and the great dome.
    fill(c, ellipse({300, 1520}, {700, 260}), hex(0x9ab486));
    fill(c, ellipse({900, 1540}, {500, 220}), hex(0x8aa878));
    // Drawn after the hills so that they do not cover its drum.
    drawDomeSilhouette(c, {720, 1380}, 170, hex(0xb4bccb));
    Rng rng(141);
    for (int i = 0; i < 6; ++i) {
        float x = rng.range(40, W - 40), y = rng.range(1330, 1420);
        // The trunk goes first and leans by up to 12 pixels at its foot; the crown is centred on
        // its upper end and hides it.
        fill(c, capsule({x, y}, {x + rng.range(-12, 12), y + 120}, 7), hex(0x6b5040));
        fill(c, ellipse({x, y}, {rng.range(70, 100), rng.range(34, 44)}), hex(0x4f7a4a));
    }
    // The amphitheatre's ring of arches.
    const Color travertine = hex(0xd9c2a0);
    fill(c, box({60, 1320, 520, 1560}), travertine);
    // The uneven top edge, 1290 at the left, 1240 at x = 300 and 1260 at the right, gives the ring
    // its broken outline. The lower side lies on the wall's top at 1320.
    fill(c, polygon({{60, 1320}, {520, 1320}, {520, 1260}, {300, 1240}, {60, 1290}}), shade(travertine, -0.05f));
    for (float y : {1340.f, 1420.f, 1490.f})
        for (float x = 80; x < 500; x += 52) fill(c, archWindow({x, y, x + 32, y + 56}), shade(travertine, -0.35f));
    drawRooftops(c, kGroundY, 130, 220, hex(0xdca882), 142, false);
    drawStreet(c, hex(0xd2c4b0), hex(0x6f6a66));
    drawCobbles(c, hex(0x8a8582), 143);
    applyHaze(c, hex(0xfff4e8), 0.12f, 0.12f);
    return c;
}

Canvas istanbulBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0xf7a86b), hex(0xffe2c8), 1400);
    drawSun(c, {260, 720}, 90, hex(0xfff1c8));
    drawCloud(c, {800, 420}, 1.1f, 0.8f);
    // The mosque on the hill: a cascade of domes between four minarets.
    const Color mosque = hex(0xb49aa8);
    fill(c, ellipse({560, 1480}, {640, 180}), hex(0xc8a0a0));
    drawDomeSilhouette(c, {560, 1320}, 180, mosque);
    drawDomeSilhouette(c, {360, 1360}, 90, mosque);
    drawDomeSilhouette(c, {760, 1360}, 90, mosque);
    fill(c, box({250, 1330, 870, 1420}), mosque);
    // The minarets stand in pairs 230 and 360 pixels to either side of the main dome's centre at
    // 560.
    for (float x : {200.f, 330.f, 790.f, 920.f}) {
        fill(c, box({x - 12, 820, x + 12, 1420}), mosque);
        fill(c, polygon({{x - 14, 822}, {x, 700}, {x + 14, 822}}), mosque);
        fill(c, box({x - 20, 980, x + 20, 992}), shade(mosque, -0.1f));
    }
    // The water begins at 1420, where hall and minarets end, and covers the lower part of the
    // hill. The ferry has to follow it.
    drawWater(c, 1420, 1560, hex(0x6fa8c8), hex(0x3f7aa0), 152);
    // A ferry crossing the strait.
    fill(c, polygon({{600, 1490}, {900, 1490}, {870, 1530}, {630, 1530}}), hex(0xf4f1ea));
    fill(c, box({680, 1456, 840, 1490}, 4), hex(0xf4f1ea));
    fill(c, box({740, 1430, 770, 1458}), hex(0xd8282e));
    drawRooftops(c, kGroundY, 110, 200, hex(0xd0a88a), 153, true);
    drawStreet(c, hex(0xcfc2b6), hex(0x66625e));
    drawCobbles(c, hex(0x9a8e84), 154);
    applyHaze(c, hex(0xfff0e6), 0.12f, 0.12f);
    return c;
}

Canvas sydneyBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x2fa8f0), hex(0xd6f2ff), 1400);
    drawSun(c, {200, 460}, 80, hex(0xfff6c8));
    drawCloud(c, {760, 360}, 1.2f);
    // The harbour bridge's arch over the water, and the white sails beside it.
    drawSkylineRow(c, -30, W, 1400, 260, 560, hex(0x9cc0dc), 161, false);
    drawWater(c, 1400, 1580, hex(0x3fb0e0), hex(0x1f80b8), 162);
    // The inner ellipse is smaller and sits 20 lower, so the arch is 60 thick at the crown, from
    // 1120 to 1180, and about 41 where it meets y = 1420.
    Shape arch = subtract(ellipse({720, 1420}, {420, 300}), ellipse({720, 1440}, {380, 260}));
    // Keeps the part above 1420; the rest of the ring would lie over the water.
    fill(c, intersect(arch, box({0, 0, W, 1420})), hex(0x7a8a9c));
    fill(c, box({280, 1330, W, 1346}), hex(0x6a7a8c));
    // The upper end solves the arch's outer ellipse for y, so these numbers must match the shape
    // above. At x = 340 that is about 1292, at x = 708 about 1120. The max keeps the square root
    // defined for an x outside the ellipse.
    for (float x = 340; x < W; x += 46) fill(c, capsule({x, 1330}, {x, 1420 - 300 * std::sqrt(std::max(0.f, 1 - std::pow((x - 720) / 420.f, 2.f)))}, 2), hex(0x8a9aac));
    for (int i = 0; i < 4; ++i) {
        // Four sails 70 apart and 90 wide, so neighbours overlap by 20. Their heights fall from
        // 160 to 138, 116 and 94.
        const float x = 80 + float(i) * 70, h = 160 - float(i) * 22;
        fill(c, polygon({{x, 1420}, {x + 30, 1420 - h}, {x + 90, 1420}}), hex(0xf6f3ea));
    }
    // Starts 20 pixels above the water's lower edge at 1580, so no strip of sky shows between
    // them.
    fill(c, box({0, 1560, W, kGroundY}), vertical(1560, kGroundY, hex(0xf2dca8), hex(0xe8cc90)));
    drawStreet(c, hex(0xd6d0c4), hex(0x5a5e66));
    drawPalm(c, {980, 1650}, 460, -0.2f, hex(0x8d6444), hex(0x3e9a58));
    applyHaze(c, hex(0xeef8ff), 0.1f, 0.1f);
    return c;
}

}  // namespace artgen
