/*
 * Paints six city pictures in code, one function per city, each returning a finished Canvas. The
 * work goes roughly from back to front, and a later fill covers what lies beneath it, so the order
 * of the calls decides what hides what. Coordinates are pixels with y growing downwards, so the
 * top of a tower is its foot's y minus its height. applyHaze closes each picture, after the last
 * shape is drawn. The functions share no changing state; their random generators are local and
 * start from fixed numbers.
 */
#include "backgrounds.h"

#include <cmath>

#include "noise.h"
#include "scenery.h"

namespace artgen {

namespace {

const float W = float(kBgWidth);


}  // namespace

Canvas parisBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x8ec5ff), hex(0xffe1c6), 1500);
    drawSun(c, {260, 420}, 70, hex(0xfff0b8));
    drawCloud(c, {300, 700}, 1.2f);
    drawCloud(c, {860, 360}, 0.9f);
    Shape tower = latticeTowerShape({790, 1420}, 1050, 230);
    Color towerColor = hex(0x8a7f9c);
    // The gradient spans the tower exactly: its foot is at 1420 and its top at 1420 - 1050 = 370.
    // Moving or resizing the tower means changing these numbers and the platforms below as well.
    fill(c, tower, vertical(370, 1420, shade(towerColor, 0.1f), towerColor));
    // Platforms at fractions of the tower's height, narrowing with a power curve plus a fixed
    // overhang. For t = 0.3, y is 1420 - 315 = 1105 and the half width about 98 + 20 = 118.
    for (float t : {0.3f, 0.58f, 0.8f}) {
        float y = 1420 - 1050 * t;
        float hw = 230 * std::pow(1 - t, 2.4f) + 20;
        fill(c, box({790 - hw, y - 12, 790 + hw, y + 8}, 3), shade(towerColor, -0.12f));
    }
    // Lattice hint: light cross bracing inside the silhouette.
    for (float y = 600; y < 1380; y += 60)
        fill(c, intersect(tower, capsule({560, y}, {1020, y + 60}, 2)), withAlpha(shade(towerColor, 0.25f), 0.6f));
    drawRooftops(c, 1500, 160, 260, hex(0xb7a9c4), 12, false);
    // Drawn after the farther row at 1500, so the nearer roofs cover it where the two overlap.
    drawRooftops(c, kGroundY, 120, 220, hex(0xd8c6b8), 13, false);
    drawStreet(c, hex(0xc9c2bb), hex(0x7d7a82));
    drawCobbles(c, hex(0xc4bbb4), 14);
    applyHaze(c, hex(0xf4ecf6), 0.12f, 0.15f);
    return c;
}

Canvas newyorkBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x5fa8ff), hex(0xd4ecff), 1400);
    drawCloud(c, {250, 380}, 1.0f);
    drawCloud(c, {820, 560}, 1.3f);
    drawSkylineRow(c, -30, W, 1500, 300, 620, hex(0xa6b8d0), 21, false);
    // Empire-State style stepped tower with a spire.
    Color tower = hex(0x8ea3c0);
    // Centre line of the tower; its parts are given as offsets from it. Each block ends at the y
    // where the next narrower one begins: 700, 580, 500, then 430 for the spire.
    float cx = 300;
    fill(c, box({cx - 110, 700, cx + 110, 1500}), tower);
    fill(c, box({cx - 80, 580, cx + 80, 700}), tower);
    fill(c, box({cx - 50, 500, cx + 50, 580}), tower);
    fill(c, box({cx - 24, 430, cx + 24, 500}), tower);
    fill(c, polygon({{cx - 12, 430}, {cx, 250}, {cx + 12, 430}}), tower);
    // Nine light strips 8 wide, from x = 210 to 386. They stay inside the lowest block, which
    // spans 190 to 410.
    for (float x = cx - 90; x < cx + 90; x += 22) fill(c, box({x, 720, x + 8, 1490}), shade(tower, 0.15f));
    // Chrysler-style crown of stacked arches.
    Color chrysler = hex(0x9fb2cc);
    float kx = 760;
    fill(c, box({kx - 90, 760, kx + 90, 1500}), chrysler);
    for (int i = 0; i < 5; ++i) {
        float r = 90 - float(i) * 17;
        // The lower edge of the clipping box is the circle's centre line, so only the upper half
        // remains. For i = 2 that is radius 56 around y = 668. Going upwards, the arches get
        // smaller and lighter, and each lies over the one before.
        fill(c, intersect(circle({kx, 760 - float(i) * 46}, r), box({kx - r, 600 - float(i) * 60, kx + r, 760 - float(i) * 46})), shade(chrysler, float(i) * 0.04f));
    }
    fill(c, polygon({{kx - 8, 580}, {kx, 430}, {kx + 8, 580}}), chrysler);
    drawSkylineRow(c, -20, W, kGroundY, 200, 420, hex(0xc0a898), 22, true);
    drawStreet(c, hex(0xbdbab5), hex(0x5a5d66));
    applyHaze(c, hex(0xeaf2ff), 0.12f, 0.15f);
    return c;
}

Canvas tokyoBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0xa99cff), hex(0xffd1dc), 1300);
    drawSun(c, {820, 620}, 80, hex(0xfff2c2));
    // Mount Fuji with a jagged snow cap.
    Shape fuji = polygon({{-200, 1450}, {420, 720}, {560, 720}, {1280, 1450}});
    // The slopes meet a flat summit between x = 420 and 560 at y = 720, which is also where the
    // gradient starts.
    fill(c, fuji, vertical(720, 1450, hex(0x7d8fd6), hex(0xb7b9ea)));
    // The cap shares the summit's two corners with the mountain. Its lower points alternate
    // between about 835 and 870 to give the jagged edge, and they lie inside the slopes, so no
    // snow hangs in the sky.
    fill(c, polygon({{420, 720}, {560, 720}, {680, 860}, {620, 840}, {570, 880}, {520, 830}, {470, 885}, {420, 835}, {350, 865}}),
         hex(0xfbfbff));
    drawCloud(c, {200, 980}, 0.9f, 0.8f);
    drawCloud(c, {900, 1040}, 0.8f, 0.8f);
    drawSkylineRow(c, -30, W, 1520, 120, 300, hex(0xb3a6d6), 31, false);
    // Tokyo Tower: red and white banded lattice tower.
    Shape tower = latticeTowerShape({860, 1560}, 900, 150);
    Color red = hex(0xf0645a);
    fill(c, tower, [&](Vec2 p) {
        // Bands of 110 pixels counted up from the foot at 1560. A point at y = 1500 falls in band
        // 0 and is red, one at y = 1400 in band 1 and is white.
        int band = int((1560 - p.y) / 110.f);
        return (band % 2 == 1) ? hex(0xfff1ec) : red;
    });
    for (float t : {0.42f, 0.7f}) {
        // The decks use the foot, height and base width of the tower shape above, so the two have
        // to change together. For t = 0.7 the deck is at 1560 - 630 = 930.
        float y = 1560 - 900 * t;
        float hw = 150 * std::pow(1 - t, 2.4f) + 26;
        fill(c, box({860 - hw, y - 18, 860 + hw, y + 10}, 4), shade(red, -0.1f));
    }
    drawSkylineRow(c, -20, W, kGroundY, 160, 320, hex(0xd6b6c8), 32, true);
    // Cherry blossom branch across the top corner.
    Rng rng(33);
    // The main branch comes first; the two twigs below start at its inner points, {200, 230} and
    // {420, 200}, so they join it without a gap.
    fill(c, polyline({{-20, 180}, {200, 230}, {420, 200}, {560, 260}}, 10), hex(0x6b4a4a));
    fill(c, polyline({{200, 230}, {260, 300}, {300, 330}}, 5), hex(0x6b4a4a));
    fill(c, polyline({{420, 200}, {470, 150}}, 5), hex(0x6b4a4a));
    // Five-petal blossoms clustered along the branch.
    for (int i = 0; i < 70; ++i) {
        float t = rng.uniform();
        // The sine roughly follows the bends of the branch, and the random offsets scatter the
        // blossoms around it. For t = 0.25 the middle is near {130, 210}, where the branch is at
        // about 214. An added random draw in this loop would shift all blossoms after it.
        Vec2 p{-20 + t * 600 + rng.range(-30, 30), 230 - 20 * std::sin(t * 6.f) + rng.range(-60, 70)};
        float r = rng.range(7, 13);
        Color petal = shade(hex(0xffb7cf), rng.range(-0.12f, 0.25f));
        float turn = rng.range(0, kPi);
        // Five petals a fifth of a turn apart, at distance r from the middle. With r = 10 their
        // radius is 7 and neighbouring centres are about 11.8 apart, so they overlap into one
        // flower.
        for (int k = 0; k < 5; ++k) fill(c, circle(p + rotate(Vec2{0, -r}, turn + float(k) * 2 * kPi / 5), r * 0.7f), petal);
        fill(c, circle(p, r * 0.35f), hex(0xff7aa8));
    }
    drawStreet(c, hex(0xc7c1c9), hex(0x5e5a66));
    applyHaze(c, hex(0xfaeefa), 0.12f, 0.12f);
    return c;
}

Canvas amsterdamBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x7fb8ec), hex(0xe3f1ff), 1200);
    drawCloud(c, {280, 420}, 1.3f);
    drawCloud(c, {820, 640}, 1.0f);
    // Canal houses: narrow colourful stepped-gable facades.
    Rng rng(41);
    const Color palette[] = {hex(0xc98b73), hex(0x9bb0c4), hex(0xd8b26a), hex(0xa77f6b), hex(0xb9c7a3), hex(0xd49a8f)};
    // The loop has no step of its own; x moves on by the random house width at the end of the
    // body. It starts left of the picture and may finish beyond the right edge, which leaves no
    // gap at either side.
    for (float x = -10; x < W;) {
        float w = rng.range(110, 160), h = rng.range(420, 620);
        // The bound must equal the number of palette entries.
        Color body = palette[rng.below(6)];
        float top = 1340 - h;
        fill(c, box({x, top, x + w, 1340}), body);
        // Stepped gable.
        float step = w / 6.f;
        // The gable tiers are inset by one and two sixths of the width. A house 120 wide gets
        // tiers of 80 and 40. They reach one pixel into the body so that no seam shows.
        fill(c, box({x + step, top - 40, x + w - step, top + 1}), body);
        fill(c, box({x + step * 2, top - 80, x + w - step * 2, top + 1}), body);
        // The column limit keeps a window 26 wide at least 4 pixels away from the right wall. The
        // lowest row may reach past 1340, where the canal is painted over it afterwards.
        for (float wy = top + 30; wy < 1300; wy += 90)
            for (float wx = x + 18; wx < x + w - 30; wx += 46)
                fill(c, box({wx, wy, wx + 26, wy + 48}, 3), shade(body, 0.3f));
        x += w + 4;
    }
    // Canal with reflections and a brick bridge arch.
    drawWater(c, 1340, kGroundY, hex(0x6aa1c9), hex(0x3f7aa8), 42);
    // The ellipse's top is at 1440 - 90 = 1350, which leaves 30 pixels of brick above the opening.
    Shape bridge = subtract(box({300, 1320, 780, 1420}), ellipse({540, 1440}, {180, 90}));
    fill(c, bridge, hex(0xa5675a));
    fill(c, box({290, 1300, 790, 1324}, 4), hex(0xd7c9bd));
    drawStreet(c, hex(0xc9b9a8), hex(0x6c6a70));
    drawCobbles(c, hex(0xc08a72), 43);
    // Parked bicycles on the quay.
    for (float x : {120.f, 360.f, 700.f, 930.f}) {
        Color frame = hex(0x3a3f4a);
        // Wheel hubs, 80 apart. With a radius of 28, the wheels leave a gap of 24 between them.
        Vec2 a{x - 40, kGroundY + 30}, b{x + 40, kGroundY + 30};
        stroke(c, circle(a, 28), 5, frame);
        stroke(c, circle(b, 28), 5, frame);
        // One unbroken line from the rear hub through the low point to the saddle post, forward to
        // the steering head and back down, so the frame closes without separate pieces.
        fill(c, polyline({a, {x - 6, kGroundY + 30}, {x - 16, kGroundY - 10}, {x + 26, kGroundY - 10}, {x - 6, kGroundY + 30}}, 3), frame);
        fill(c, capsule({x + 26, kGroundY - 10}, b, 3), frame);
        fill(c, capsule({x + 20, kGroundY - 26}, {x + 40, kGroundY - 26}, 3), frame);
        fill(c, capsule({x - 24, kGroundY - 16}, {x - 8, kGroundY - 16}, 4), frame);
    }
    applyHaze(c, hex(0xeef4fa), 0.12f, 0.15f);
    return c;
}

Canvas marrakechBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0xffb06b), hex(0xffe7c2), 1300);
    drawSun(c, {300, 560}, 90, hex(0xfff3c4));
    // Dunes far away.
    fill(c, ellipse({200, 1500}, {700, 180}), hex(0xf0b98a));
    fill(c, ellipse({950, 1520}, {600, 200}), hex(0xe7a977));
    // Koutoubia-style minaret with a lantern top and golden finials.
    Color minaret = hex(0xd08a64);
    // Centre line of the minaret; its parts are offsets from it, so the tower moves as a whole.
    float mx = 770;
    fill(c, box({mx - 90, 700, mx + 90, 1520}), minaret);
    fill(c, box({mx - 104, 690, mx + 104, 716}), shade(minaret, -0.08f));
    // Six battlements 18 wide at steps of 34. They end at 692, two pixels inside the ledge that
    // begins at 690.
    for (float x = mx - 100; x < mx + 100; x += 34) fill(c, box({x, 662, x + 18, 692}), minaret);
    fill(c, box({mx - 40, 560, mx + 40, 690}), minaret);
    fill(c, polygon({{mx - 44, 560}, {mx, 520}, {mx + 44, 560}}), shade(minaret, -0.1f));
    for (float y : {470.f, 500.f}) fill(c, circle({mx, y}, 12), hex(0xf6c85f));
    fill(c, box({mx - 3, 440, mx + 3, 520}), hex(0xf6c85f));
    // Four storeys, at y = 800, 980, 1160 and 1340. The tiled band starts 20 below each window,
    // and the last one ends at 1480, above the foot at 1520.
    for (float y = 800; y < 1450; y += 180) {
        fill(c, archWindow({mx - 30, y, mx + 30, y + 100}), shade(minaret, -0.2f));
        fill(c, box({mx - 70, y + 120, mx + 70, y + 140}), hex(0x5aa08c));
    }
    drawPalm(c, {120, 1560}, 520, 0.25f, hex(0x9a6a48), hex(0x6f9a5a));
    drawPalm(c, {980, 1580}, 440, -0.3f, hex(0x9a6a48), hex(0x6f9a5a));
    // Crenellated city wall.
    Color rampart = hex(0xd9936b);
    // Painted after the palms, which are placed at 1560 and 1580, so the wall hides the lower ends
    // of their trunks.
    fill(c, box({0, 1480, W, kGroundY}), rampart);
    // Blocks of 34 with gaps of 26, sunk two pixels into the wall top at 1480.
    for (float x = 0; x < W; x += 60) fill(c, box({x, 1450, x + 34, 1482}), rampart);
    for (float x = 90; x < W; x += 240) fill(c, archWindow({x, 1530, x + 70, kGroundY}), shade(rampart, -0.3f));
    drawStreet(c, hex(0xe3c29a), hex(0xb38a66));
    applyHaze(c, hex(0xfff0e0), 0.12f, 0.12f);
    return c;
}

Canvas rioBackground() {
    Canvas c(kBgWidth, kBgHeight);
    drawSky(c, hex(0x3fb8ff), hex(0xd9f6ff), 1250);
    drawSun(c, {830, 640}, 70, hex(0xfff4c2));
    drawCloud(c, {800, 340}, 1.1f);
    drawCloud(c, {220, 560}, 0.8f);
    // Corcovado with the statue, Sugarloaf domes beside the bay.
    Color hill = hex(0x5f9d8a);
    fill(c, polygon({{-100, 1400}, {60, 1000}, {130, 830}, {200, 760}, {270, 820}, {380, 1060}, {560, 1400}}), hill);
    // The pedestal reaches down to 740 + 20 = 760, exactly the summit of the hill polygon. The
    // figure's parts are relative to this point.
    Vec2 statue{200, 740};
    fill(c, box({statue.x - 6, statue.y - 60, statue.x + 6, statue.y + 20}, 3), hex(0xf4f4ee));
    fill(c, box({statue.x - 40, statue.y - 46, statue.x + 40, statue.y - 36}, 4), hex(0xf4f4ee));
    fill(c, circle({statue.x, statue.y - 68}, 9), hex(0xf4f4ee));
    fill(c, ellipse({760, 1260}, {190, 360}), shade(hill, 0.05f));
    fill(c, ellipse({1000, 1330}, {130, 200}), shade(hill, -0.05f));
    // Cable car line to the summit with its little cabin.
    fill(c, capsule({760, 905}, {1000, 1140}, 2), hex(0x5a6878));
    // The cabin hangs at the middle of the cable, x = 880, where the line is at about y = 1022.
    // The hanger's end at 1040 reaches into the cabin's top at 1038.
    fill(c, capsule({880, 1022}, {880, 1040}, 1.5f), hex(0x5a6878));
    fill(c, box({862, 1038, 898, 1062}, 6), hex(0xe8564a));
    fill(c, box({868, 1043, 892, 1052}, 2), hex(0xcfefff));
    // Drawn after the hills, so the water covers the lower halves of the domes, whose ellipses
    // reach down to 1620 and 1530. The sand then starts at 1500 and overlaps the water's edge.
    drawWater(c, 1300, 1520, hex(0x4fc3e8), hex(0x2a8fc4), 61);
    // Beach and the wavy black-and-white promenade.
    fill(c, box({0, 1500, W, kGroundY}), vertical(1500, kGroundY, hex(0xffe3a8), hex(0xf5cf86)));
    fill(c, box({0, kGroundY, W, 1920}), [](Vec2 p) {
        // Copacabana's wave mosaic: bands that meander along the promenade.
        float wave = std::sin((p.y - kGroundY) / 22.f + std::sin(p.x / 46.f) * 1.6f);
        // Wave values beyond 0.08 either way give a pure colour, and the narrow range between them
        // softens the edge. At x = 0 on the top row, wave is 0 and the two colours mix evenly.
        return mix(hex(0x6f6f7a), hex(0xf4f1ea), smoothstep(-0.08f, 0.08f, wave));
    });
    // The palms follow the promenade so that they stand in front of it.
    drawPalm(c, {120, 1640}, 560, 0.2f, hex(0x8d6444), hex(0x3e9a58));
    drawPalm(c, {960, 1640}, 480, -0.25f, hex(0x8d6444), hex(0x3e9a58));
    applyHaze(c, hex(0xeefaff), 0.12f, 0.1f);
    return c;
}

}  // namespace artgen
