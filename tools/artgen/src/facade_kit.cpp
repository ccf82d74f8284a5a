/*
 * Paints a whole building front from a FacadeRecipe, working from back to front on one canvas.
 * drawFacade first merges the block, the roof's wall parts and an optional tower into one
 * silhouette and fills it with the wall paint, then adds tower, roof, floors and ground floor on
 * top. The helpers share the fixed canvas size and the recipe's roofLine, with y growing
 * downwards, so several offsets in bodyShape and drawRoof must agree. Later calls cover the joints
 * left by earlier ones, which makes their order part of the design.
 */
#include "facade_kit.h"

#include <algorithm>
#include <cmath>

#include "draw.h"
#include "noise.h"

namespace artgen {

namespace {

// H is the bottom edge of the canvas, where doors and steps stand. Upper floors stay above
// GroundTop and the ground floor hangs from it, so moving one of these shifts both zones.
constexpr float W = 768, H = 1152;
constexpr float GroundTop = 880;

const Color kShadow{0.08f, 0.05f, 0.1f, 0.28f};

// Shared relief style for trim and roof pieces. Fields not named here keep the Look defaults, so
// shadowBlur stays 0 and no drop shadow is drawn.
Look raised(float outline = 2) { return {.outlineWidth = outline, .outlineDarken = 0.35f, .highlight = 0.3f}; }

// The body's silhouette: a rectangle from the roof line down, plus what the roof adds in wall material.
Shape bodyShape(const FacadeRecipe& r) {
    // The roof additions below reach to roofLine + 1, overlapping this box by a pixel so that no
    // seam shows in the united shape. Roof kinds without a branch add no wall material, and
    // drawRoof paints them entirely.
    Shape body = box({0, r.roofLine, W, H});
    if (r.roof == RoofKind::Gable) {
        body = unite(body, polygon({{0, r.roofLine + 1}, {W * 0.5f, r.roofLine - 210}, {W, r.roofLine + 1}}));
    } else if (r.roof == RoofKind::SteppedGable) {
        const float step = 70;
        // Step i is inset by 96 * i and rises 70 * i, so the top one spans x 288 to 480 at 210
        // above the roof line. drawRoof repeats 96 and 70 to place the copings, so change them
        // together.
        for (int i = 1; i <= 3; ++i) {
            const float inset = 96 * float(i);
            body = unite(body, box({inset, r.roofLine - step * float(i), W - inset, r.roofLine + 1}));
        }
    } else if (r.roof == RoofKind::Crenellated) {
        // Gives eight merlons 56 wide with gaps of 40, the last ending at x = 728. The caps in
        // drawRoof use the same 96 spacing.
        for (float x = 0; x < W; x += 96) body = unite(body, box({x, r.roofLine - 44, x + 56, r.roofLine + 1}));
    } else if (r.roof == RoofKind::Cornice) {
        body = unite(body, box({0, r.roofLine - 48, W, r.roofLine + 1}));
    }
    return body;
}

// Adds trim and roof bodies over the wall fill that bodyShape prepared. Many pieces run a few
// pixels past x = 0 and W, so their end outlines fall outside the canvas and the front seems to
// continue.
void drawRoof(Canvas& c, const FacadeRecipe& r) {
    const float y = r.roofLine;
    switch (r.roof) {
        case RoofKind::Cornice:
            drawCornice(c, {0, y - 58, W, y - 36}, r.trim, true);
            drawLedge(c, {-4, y - 8, W + 4, y + 10}, r.trim);
            break;
        case RoofKind::Gable: {
            // Barge boards along both slopes and a round window in the gable.
            fill(c, polyline({{-6, y + 6}, {W * 0.5f, y - 214}, {W + 6, y + 6}}, 9), r.trim);
            drawWindow(c, {W * 0.5f - 48, y - 130, W * 0.5f + 48, y - 34},
                       {.frame = r.window.frame, .frameWidth = 7, .panesX = 2, .panesY = 2, .top = WindowTop::Round});
            drawLedge(c, {-4, y - 6, W + 4, y + 10}, r.trim);
            break;
        }
        case RoofKind::SteppedGable:
            for (int i = 0; i <= 3; ++i) {
                const float inset = 96 * float(i), top = y - 70 * float(i);
                drawLedge(c, {inset - 8, top - 8, inset + 104, top + 8}, r.trim);
                drawLedge(c, {W - inset - 104, top - 8, W - inset + 8, top + 8}, r.trim);
            }
            // At i = 3 the two mirrored copings overlap in the middle, at x 280 to 392 and 376 to
            // 488. This single ledge over the same span hides the joint.
            drawLedge(c, {280, y - 218, 488, y - 202}, r.trim);
            break;
        case RoofKind::Mansard: {
            Shape roof = polygon({{70, y - 170}, {W - 70, y - 170}, {W, y + 2}, {0, y + 2}});
            fill(c, roof, vertical(y - 170, y, shade(r.roofColor, 0.12f), shade(r.roofColor, -0.12f)));
            // Course lines span the full width and are cut to the roof polygon, so they follow its
            // slanted sides.
            for (float ry = y - 150; ry < y; ry += 18) fill(c, intersect(roof, box({0, ry, W, ry + 2})), withAlpha(shade(r.roofColor, -0.3f), 0.6f));
            drawLedge(c, {60, y - 182, W - 60, y - 166}, shade(r.roofColor, 0.3f));
            for (float x : {W * 0.25f, W * 0.75f}) {
                Shape dormer = archWindow({x - 50, y - 150, x + 50, y - 20}, 1.f);
                shadowOnto(c, dormer, {4, 6}, 10, kShadow);
                drawStyled(c, dormer, r.trim, raised());
                drawWindow(c, {x - 34, y - 130, x + 34, y - 24}, {.frame = r.window.frame, .frameWidth = 6, .top = WindowTop::Round});
            }
            drawCornice(c, {0, y - 6, W, y + 18}, r.trim, false);
            break;
        }
        case RoofKind::Pediment: {
            Shape ped = polygon({{-10, y + 4}, {W * 0.5f, y - 170}, {W + 10, y + 4}});
            drawStyled(c, ped, r.trim, raised(3));
            Shape tympanum = polygon({{60, y - 12}, {W * 0.5f, y - 138}, {W - 60, y - 12}});
            fill(c, tympanum, shade(r.trim, -0.12f));
            fill(c, circle({W * 0.5f, y - 58}, 30), r.accent);
            stroke(c, circle({W * 0.5f, y - 58}, 30), 3, shade(r.accent, -0.4f));
            // Painted last so that it covers the pediment's lower edge, which ends at y + 4.
            drawCornice(c, {0, y - 4, W, y + 24}, r.trim, true);
            break;
        }
        case RoofKind::Dome: {
            drawCornice(c, {0, y - 6, W, y + 22}, r.trim, true);
            drawStyled(c, box({200, y - 60, W - 200, y}), r.trim, raised());
            // Clipping the ellipse at y - 60 keeps its upper half, standing on the drum just
            // drawn. The finial ball above reaches y - 313, so a smaller roofLine cuts it off at
            // the canvas top.
            Shape dome = intersect(ellipse({W * 0.5f, y - 60}, {190, 170}), box({0, 0, W, y - 60}));
            drawStyled(c, dome, r.roofColor, raised(3));
            // Ribs are thin ellipses as tall as the dome's centre. At k = 0.55 the dome is only
            // about 142 of its 170 pixels high, and the intersection trims the excess.
            for (float k : {-0.55f, 0.f, 0.55f})
                fill(c, intersect(dome, ellipse({W * 0.5f + k * 190, y - 60}, {10, 170})), withAlpha(shade(r.roofColor, -0.25f), 0.7f));
            drawStyled(c, box({W * 0.5f - 26, y - 272, W * 0.5f + 26, y - 222}, 4), r.trim, raised());
            fill(c, capsule({W * 0.5f, y - 300}, {W * 0.5f, y - 270}, 4), r.accent);
            fill(c, circle({W * 0.5f, y - 304}, 9), r.accent);
            break;
        }
        case RoofKind::Pagoda: {
            for (int tier = 0; tier < 2; ++tier) {
                // The lower tier has a half width of 420 against W / 2 = 384, so its eaves run 36
                // pixels off each side. The upper one has 330 and fits.
                const float top = y - 20 - 110 * float(tier), half = 420 - 90 * float(tier);
                Shape eave = polygon({{W * 0.5f - half, top + 14}, {W * 0.5f - half + 40, top - 54}, {W * 0.5f + half - 40, top - 54},
                                      {W * 0.5f + half, top + 14}, {W * 0.5f + half - 30, top}, {W * 0.5f - half + 30, top}});
                drawStyled(c, eave, r.roofColor, raised(3));
                // The wall between the two eaves. The second tier is drawn afterwards and covers
                // its top edge.
                if (tier == 0) drawStyled(c, box({W * 0.5f - half + 120, top - 120, W * 0.5f + half - 120, top - 50}), r.trim, raised());
            }
            fill(c, capsule({W * 0.5f, y - 250}, {W * 0.5f, y - 190}, 6), r.accent);
            break;
        }
        case RoofKind::Crenellated:
            for (float x = 0; x < W; x += 96) drawLedge(c, {x - 4, y - 52, x + 60, y - 40}, r.trim);
            drawLedge(c, {-4, y - 6, W + 4, y + 10}, r.trim);
            break;
    }
}

// Lays out a grid of windows between top and bottom, with floor 0 at the top. bottom must lie
// below top, or the floor height turns negative; zero floors draw nothing.
void drawFloors(Canvas& c, const FacadeRecipe& r, float top, float bottom, int floors) {
    if (floors < 1) return;
    const float floorH = (bottom - top) / float(floors);
    const float bay = W / float(r.bays);
    // The cap keeps windows from growing too wide with few bays: 3 bays give 143 and are held to
    // 132, while 5 bays give 86. Height is 64% of the floor, starting 16% down, which leaves a
    // fifth of the floor beneath for the sill.
    const float ww = std::min(132.f, bay * 0.56f), wh = floorH * 0.64f;
    for (int f = 0; f < floors; ++f) {
        const float fy = top + floorH * float(f);
        for (int b = 0; b < r.bays; ++b) {
            const float cx = bay * (float(b) + 0.5f);
            Rect w{cx - ww * 0.5f, fy + floorH * 0.16f, cx + ww * 0.5f, fy + floorH * 0.16f + wh};
            drawLedge(c, {w.x0 - 12, w.y0 - 14, w.x1 + 12, w.y0}, r.trim);
            WindowStyle style = r.window;
            // Curtains appear in a checkerboard, and only if the recipe asks for them.
            style.curtains = style.curtains && ((f + b) % 2 == 0);
            drawWindow(c, w, style);
            drawLedge(c, {w.x0 - 10, w.y1 - 2, w.x1 + 10, w.y1 + 10}, r.trim);
            if (r.shutters) drawShutters(c, w, r.shutterColor, ww * 0.36f);
            // Railings go on every second floor from the top. With an odd number of floors the
            // lowest has railings and flower boxes together, and the boxes are painted in front.
            if (r.balconies && f % 2 == 0) drawRailing(c, {w.x0 - 14, w.y1 - wh * 0.28f, w.x1 + 14, w.y1}, r.iron, true);
            // The bay number goes into the seed so that neighbouring boxes get different seeds.
            if (r.flowerBoxes && f == floors - 1)
                drawFlowerBox(c, {w.x0 + 4, w.y1 - 20, w.x1 - 4, w.y1}, r.trim, r.flower, r.seed + uint32_t(b * 7 + f));
        }
        if (f > 0) drawLedge(c, {-4, fy - 6, W + 4, fy + 6}, shade(r.trim, -0.05f));
    }
}

void drawGround(Canvas& c, const FacadeRecipe& r) {
    // Starts at 866, just under the 860 where drawFacade ends the upper floors, and separates the
    // two zones.
    drawCornice(c, {0, GroundTop - 14, W, GroundTop + 12}, r.trim, false);
    switch (r.ground) {
        case GroundKind::Shop: {
            Rect shop{28, 960, 520, H};
            drawStyled(c, box(shop, 4), r.signBoard, {.outlineWidth = 3, .highlight = 0.2f, .shadowBlur = 10});
            drawWindow(c, {46, 1000, 262, H - 10}, {.frame = shade(r.signBoard, 0.15f), .frameWidth = 8, .panesX = 2, .panesY = 1});
            drawWindow(c, {286, 1000, 502, H - 10}, {.frame = shade(r.signBoard, 0.15f), .frameWidth = 8, .panesX = 2, .panesY = 1});
            // Drawn after the shop windows because it hangs over them, covering their top 34
            // pixels. The sign follows, since its lower edge overlaps the awning by 10.
            drawAwning(c, {14, 936, 534, 1034}, r.awningA, r.awningB, 10);
            if (!r.sign.empty()) drawSign(c, {100, GroundTop + 18, 448, GroundTop + 66}, r.sign, r.signBoard, r.signInk);
            drawDoor(c, {570, 960, 714, H}, r.door, WindowTop::Flat, true);
            drawPottedPlant(c, {548, H - 2}, 62, hex(0xc8643b), hex(0x4f9d55), r.seed + 3);
            drawWallLamp(c, {740, 950}, r.iron);
            break;
        }
        case GroundKind::Door: {
            drawDoor(c, {W * 0.5f - 84, 930, W * 0.5f + 84, H - 24}, r.door, WindowTop::Round, true);
            drawLedge(c, {W * 0.5f - 110, H - 26, W * 0.5f + 110, H - 12}, shade(r.trim, -0.1f));
            drawLedge(c, {W * 0.5f - 126, H - 12, W * 0.5f + 126, H}, shade(r.trim, -0.2f));
            for (float x : {130.f, W - 130.f}) {
                Rect w{x - 70, 940, x + 70, 1090};
                drawWindow(c, w, r.window);
                drawLedge(c, {w.x0 - 10, w.y1 - 2, w.x1 + 10, w.y1 + 10}, r.trim);
                if (r.flowerBoxes) drawFlowerBox(c, {w.x0 + 6, w.y1 - 18, w.x1 - 6, w.y1}, r.trim, r.flower, r.seed + uint32_t(x));
            }
            drawWallLamp(c, {W * 0.5f - 120, 950}, r.iron);
            drawPottedPlant(c, {W * 0.5f + 150, H - 2}, 70, hex(0x9a5b3b), hex(0x4f9d55), r.seed + 9);
            break;
        }
        case GroundKind::Portico: {
            // Dark recess behind a row of columns on steps, the inscription on the architrave.
            fill(c, box({40, GroundTop + 60, W - 40, H - 40}), shade(r.trim, -0.45f));
            drawDoor(c, {W * 0.5f - 70, 960, W * 0.5f + 70, H - 40}, r.door, WindowTop::Round, false);
            drawStyled(c, box({20, GroundTop + 12, W - 20, GroundTop + 64}, 2), r.trim, raised(2));
            if (!r.sign.empty()) drawSign(c, {170, GroundTop + 18, W - 170, GroundTop + 58}, r.sign, shade(r.trim, -0.08f), shade(r.trim, -0.6f));
            // Six evenly spaced positions from x = 70 to 698, 125.6 apart. The two middle ones,
            // 321.2 and 446.8, are each 62.8 from the centre and are skipped, which leaves four
            // columns and a clear view of the door.
            for (int i = 0; i < 6; ++i) {
                const float x = 70 + float(i) * (W - 140) / 5.f;
                if (i == 2 || i == 3) {
                    if (std::fabs(x - W * 0.5f) < 90) continue;
                }
                Shape shaft = box({x - 24, GroundTop + 64, x + 24, H - 40});
                drawStyled(c, shaft, r.trim, {.outlineWidth = 2, .outlineDarken = 0.3f, .gradient = 0.02f, .highlight = 0.35f, .shade = 0.2f, .shadowBlur = 8});
                for (float fx = x - 14; fx <= x + 14; fx += 9) fill(c, box({fx - 1.5f, GroundTop + 70, fx + 1.5f, H - 46}), withAlpha(shade(r.trim, -0.25f), 0.6f));
                drawLedge(c, {x - 32, GroundTop + 60, x + 32, GroundTop + 74}, r.trim);
                drawLedge(c, {x - 32, H - 48, x + 32, H - 36}, r.trim);
            }
            // The steps come after the columns and cover the bottom 2 pixels of their bases.
            drawLedge(c, {0, H - 38, W, H - 20}, shade(r.trim, -0.08f));
            drawLedge(c, {-4, H - 20, W + 4, H}, shade(r.trim, -0.16f));
            break;
        }
        case GroundKind::Arcade: {
            const int arches = 4;
            const float span = W / float(arches);
            for (int i = 0; i < arches; ++i) {
                // Each bay is 192 wide; 22 off both sides leaves an opening of 148 and piers of 44
                // between arches.
                const float x0 = span * float(i) + 22, x1 = span * float(i + 1) - 22;
                Shape arch = archWindow({x0, GroundTop + 40, x1, H}, 1.f);
                // The fill that follows hides the shadow inside the opening, so only the offset
                // rim remains on the wall.
                shadowOnto(c, arch, {4, 6}, 10, kShadow);
                fill(c, arch, vertical(GroundTop + 40, H, shade(r.trim, -0.55f), shade(r.trim, -0.35f)));
                stroke(c, arch, 6, r.trim);
                if (i == 1) drawDoor(c, {x0 + 30, 980, x1 - 30, H}, r.door, WindowTop::Round, true);
                else drawPottedPlant(c, {(x0 + x1) * 0.5f, H - 2}, 70, hex(0xb8643b), hex(0x4f9d55), r.seed + uint32_t(i));
            }
            break;
        }
    }
}

// Crowns the tower, whose flat top is at y and whose sides are x0 and x1. Everything is measured
// upwards from y, so the caller's choice of y decides whether the tallest parts fit on the canvas.
void drawTowerTop(Canvas& c, const FacadeRecipe& r, float x0, float x1, float y) {
    const float cx = (x0 + x1) * 0.5f, half = (x1 - x0) * 0.5f;
    switch (r.top) {
        case TowerTop::ClockSpire: {
            drawStyled(c, box({x0 - 14, y - 170, x1 + 14, y}), r.trim, raised(3));
            fill(c, circle({cx, y - 88}, half * 0.72f), r.accent);
            drawStyled(c, circle({cx, y - 88}, half * 0.6f), hex(0xfdf8ea), raised(3));
            for (int h = 0; h < 12; ++h) {
                // Hour marks are one upward vector turned in steps of 30 degrees, starting at
                // twelve.
                const Vec2 d = rotate(Vec2{0, -half * 0.5f}, float(h) * kPi / 6.f);
                fill(c, circle(Vec2{cx, y - 88} + d, 4), hex(0x2b2b2b));
            }
            fill(c, capsule({cx, y - 88}, {cx + half * 0.28f, y - 120}, 5), hex(0x2b2b2b));
            fill(c, capsule({cx, y - 88}, {cx, y - 140}, 4), hex(0x2b2b2b));
            drawCornice(c, {x0 - 24, y - 186, x1 + 24, y - 166}, r.trim, true);
            Shape spire = polygon({{x0 - 10, y - 186}, {cx, y - 430}, {x1 + 10, y - 186}});
            drawStyled(c, spire, r.roofColor, raised(3));
            // t is the fraction of the spire's 244-pixel height, so the bands sit about 73 and 134
            // above its base. Clipping to the spire makes them narrow with it.
            for (float t : {0.3f, 0.55f}) fill(c, intersect(spire, box({0, y - 186 - 244 * t - 6, W, y - 186 - 244 * t + 6})), r.accent);
            fill(c, capsule({cx, y - 470}, {cx, y - 420}, 4), r.accent);
            break;
        }
        case TowerTop::Dome: {
            drawStyled(c, box({x0 - 20, y - 90, x1 + 20, y}), r.trim, raised(3));
            for (float wx = x0; wx < x1 - 10; wx += 54) drawWindow(c, {wx + 8, y - 78, wx + 38, y - 14}, {.frame = r.trim, .frameWidth = 4, .panesX = 1, .panesY = 1, .top = WindowTop::Round});
            Shape dome = intersect(ellipse({cx, y - 90}, {half + 30, half + 60}), box({0, 0, W, y - 90}));
            drawStyled(c, dome, r.roofColor, raised(3));
            for (float k : {-0.5f, 0.f, 0.5f}) fill(c, intersect(dome, ellipse({cx + k * (half + 30), y - 90}, {8, half + 60})), withAlpha(shade(r.roofColor, -0.25f), 0.7f));
            const float top = y - 90 - half - 60;
            drawStyled(c, box({cx - 22, top - 50, cx + 22, top + 6}, 4), r.trim, raised());
            fill(c, capsule({cx, top - 90}, {cx, top - 48}, 4), r.accent);
            fill(c, circle({cx, top - 94}, 9), r.accent);
            // Slender minarets at both sides, as the great domes of the Bosphorus have.
            for (float mx : {60.f, W - 60.f}) {
                if (!r.minarets) break;
                drawStyled(c, box({mx - 18, 120, mx + 18, y + 40}), r.trim, raised(2));
                drawLedge(c, {mx - 28, 300, mx + 28, 316}, r.trim);
                drawStyled(c, polygon({{mx - 20, 122}, {mx, 20}, {mx + 20, 122}}), r.roofColor, raised(2));
            }
            break;
        }
        case TowerTop::Minaret: {
            drawStyled(c, box({x0 - 10, y - 60, x1 + 10, y}), r.trim, raised(3));
            for (float mx = x0 - 10; mx < x1 + 10; mx += 40) fill(c, box({mx + 4, y - 86, mx + 26, y - 58}), r.trim);
            drawStyled(c, box({cx - half * 0.45f, y - 220, cx + half * 0.45f, y - 60}), r.trim, raised(3));
            drawWindow(c, {cx - 26, y - 200, cx + 26, y - 100}, {.frame = r.accent, .frameWidth = 5, .panesX = 1, .panesY = 1, .top = WindowTop::Horseshoe});
            drawStyled(c, polygon({{cx - half * 0.5f, y - 218}, {cx, y - 270}, {cx + half * 0.5f, y - 218}}), r.roofColor, raised(2));
            fill(c, capsule({cx, y - 330}, {cx, y - 266}, 4), r.accent);
            for (float by : {y - 300.f, y - 322.f}) fill(c, circle({cx, by}, 10), r.accent);
            break;
        }
        case TowerTop::Pagoda: {
            for (int tier = 0; tier < 4; ++tier) {
                // Each tier is 90 higher and 16 narrower per side than the one below. The eave
                // rises 96 above its tier's foot, so the next wall starts 6 pixels inside it and
                // no gap opens.
                const float top = y - 90 * float(tier), h2 = half + 90 - 16 * float(tier);
                drawStyled(c, box({cx - half * 0.7f, top - 70, cx + half * 0.7f, top}), r.trim, raised());
                Shape eave = polygon({{cx - h2, top - 58}, {cx - h2 + 30, top - 96}, {cx + h2 - 30, top - 96}, {cx + h2, top - 58},
                                      {cx + h2 - 24, top - 66}, {cx - h2 + 24, top - 66}});
                drawStyled(c, eave, r.roofColor, raised(3));
            }
            const float top = y - 360;
            for (int k = 0; k < 6; ++k) fill(c, circle({cx, top - 20 - float(k) * 18}, 10 - float(k)), r.accent);
            fill(c, capsule({cx, top - 150}, {cx, top - 10}, 4), r.accent);
            break;
        }
        // drawFacade sends this kind to drawSails instead, because the shells spread over the
        // whole block and not just a tower.
        case TowerTop::Sails:
            break;
        case TowerTop::Crown: {
            for (int step = 0; step < 3; ++step) {
                const float inset = 34 * float(step), top = y - 120 * float(step + 1);
                // The height of 122 against a rise of 120 makes each block overlap the one below
                // by 2 pixels.
                drawStyled(c, box({x0 + inset, top, x1 - inset, top + 122}), r.trim, raised(2));
                for (float wx = x0 + inset + 22; wx < x1 - inset - 30; wx += 38) fill(c, box({wx, top + 20, wx + 16, top + 100}, 3), shade(r.window.glassBottom, 0.1f));
            }
            const float top = y - 360;
            for (int i = 0; i < 4; ++i) {
                // 34 * 2 is the inset of the top block, so with half = 130 the first arch has
                // radius 62 and spans that block exactly. The following ones, 48, 34 and 20, are
                // centred 30 higher each time and painted in front.
                const float r0 = half - 34 * 2 - float(i) * 14;
                Shape arch = intersect(circle({cx, top - float(i) * 30}, r0), box({0, top - float(i) * 30 - r0, W, top - float(i) * 30}));
                drawStyled(c, arch, shade(r.accent, -0.1f * float(i)), raised(2));
            }
            fill(c, polygon({{cx - 8, top - 100}, {cx, top - 300}, {cx + 8, top - 100}}), shade(r.accent, 0.2f));
            break;
        }
    }
}

// White shells over the block: the harbour's opera house.
void drawSails(Canvas& c, const FacadeRecipe& r) {
    const float base = r.roofLine + 4;
    const float xs[4] = {90, 290, 470, 640};
    const float hs[4] = {260, 400, 330, 230};
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i], h = hs[i], w = 200 + h * 0.25f;
        Shape sail = polygon({{x - w * 0.5f, base}, {x - w * 0.35f, base - h * 0.55f}, {x + w * 0.05f, base - h}, {x + w * 0.5f, base}});
        sail = subtract(sail, ellipse({x + w * 0.65f, base - h * 0.35f}, {w * 0.45f, h * 0.5f}));
        drawStyled(c, sail, r.roofColor, raised(3));
        // Ribs fan out from the lower left corner, and the intersection trims them to the curved
        // outline.
        for (float t = 0.2f; t < 1.f; t += 0.2f)
            fill(c, intersect(sail, capsule({x - w * 0.5f, base}, {x + w * 0.05f - w * 0.3f * (1 - t), base - h * t}, 1.5f)), withAlpha(shade(r.roofColor, -0.2f), 0.8f));
    }
}

}  // namespace

// Returns a new canvas; pixels outside the silhouette and the added parts stay as the canvas was
// created. The recipe is only read, and its seed varies the plants and the downpipe side.
Canvas drawFacade(const FacadeRecipe& r) {
    Canvas c{int(W), int(H)};
    Shape body = bodyShape(r);
    float towerX0 = 0, towerX1 = 0, towerTopY = 0;
    if (r.tower && r.top != TowerTop::Sails) {
        towerX0 = W * 0.5f - 130;
        towerX1 = W * 0.5f + 130;
        // The pagoda mast rises 510 above the tower top, so it needs 520 to stay on the canvas.
        // The clock spire's finial rises 470, which puts its tip at the top edge.
        towerTopY = r.top == TowerTop::Pagoda ? 520 : 470;
        // Joined before filling so the wall paint runs from block to tower without a break.
        body = unite(body, box({towerX0, towerTopY, towerX1, r.roofLine + 1}));
    }
    fill(c, body, r.body);
    // A faint wash over the wall paint, light at the top and dark at the street.
    fill(c, body, vertical(0, H, Color{1, 1, 1, 0.06f}, Color{0, 0, 0, 0.08f}));
    if (r.tower && r.top != TowerTop::Sails) {
        // With roofLine 700 this gives windows at 500 and 610, and the ledge drawn next covers the
        // last 6 pixels of the lower one. A roofLine of 560 or less leaves no room for one.
        for (float y = towerTopY + 30; y < r.roofLine - 60; y += 110)
            drawWindow(c, {W * 0.5f - 36, y, W * 0.5f + 36, y + 80}, {.frame = r.trim, .frameWidth = 6, .panesX = 1, .panesY = 2, .top = WindowTop::Round});
        drawLedge(c, {towerX0 - 8, r.roofLine - 16, towerX1 + 8, r.roofLine}, r.trim);
        drawTowerTop(c, r, towerX0, towerX1, towerTopY);
    }
    if (r.tower && r.top == TowerTop::Sails) drawSails(c, r);
    drawRoof(c, r);
    drawFloors(c, r, r.roofLine + 24, GroundTop - 20, r.floors);
    drawGround(c, r);
    // A downpipe at one edge, so even the plainest front has a vertical accent.
    drawDownpipe(c, (r.seed % 2) ? 754.f : 14.f, r.roofLine + 10, H, shade(r.trim, -0.3f));
    return c;
}

}  // namespace artgen
