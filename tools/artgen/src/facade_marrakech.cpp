// Marrakech riad front: terracotta plaster, crenellated parapet with green
// glazed tiles, horseshoe windows with wooden lattice, a zellige mosaic band
// and a studded cedar door in a keyhole arch.
#include <cmath>

#include "facade_parts.h"
#include "facades.h"
#include "surfaces.h"

namespace artgen {

namespace {

const Color kPlaster = hex(0xd98b56);
const Color kCedar = hex(0x8a4f2a);
const Color kTeal = hex(0x1f8a70);

// Eight-pointed star mosaic: two overlapping squares per cell.
Paint zelligePaint(float cell) {
    // Each point is first reduced to its cell, then to an offset from that cell's centre, so one
    // tile's geometry repeats without end. The tests that follow run from the innermost part
    // outward and the first hit wins, so their order is part of the pattern.
    return [cell](Vec2 p) {
        float cx = std::floor(p.x / cell), cy = std::floor(p.y / cell);
        Vec2 l{p.x - (cx + 0.5f) * cell, p.y - (cy + 0.5f) * cell};
        float sq = std::max(std::fabs(l.x), std::fabs(l.y));
        Vec2 r = rotate(l, kPi / 4);
        float sq45 = std::max(std::fabs(r.x), std::fabs(r.y));
        // Taking the smaller of the two square distances unites the upright and the turned square
        // into one star. With a cell of 32 the half side is 9.6, and the points reach about 13.6
        // from the centre, still inside the cell's 16.
        float starD = std::min(sq, sq45) - cell * 0.3f;
        float coreD = length(l) - cell * 0.12f;
        // Comparing with zero rather than one keeps the checkerboard right for negative cells,
        // where the remainder can be -1.
        bool odd = (int(cx) + int(cy)) % 2 != 0;
        Color bg = hex(0xf6efe0);
        Color starC = odd ? hex(0x2456a6) : kTeal;
        if (coreD < 0) return hex(0xf2c14e);
        // The dark outline is 3 units wide whatever the cell size, so smaller cells look more
        // heavily outlined.
        if (starD < -1.5f) return starC;
        if (starD < 1.5f) return hex(0x3a2a20);
        // Corner diamonds where four cells meet.
        float corner = std::fabs(std::fabs(l.x) - cell * 0.5f) + std::fabs(std::fabs(l.y) - cell * 0.5f);
        // The sum of both distances to the nearest corner makes a diamond. Each cell paints a
        // quarter of it, and the four quarters meet; at a cell of 32 it reaches about 5 units from
        // the corner.
        if (corner < cell * 0.16f) return hex(0xc8443a);
        return bg;
    };
}

// Builds the window from the wall outward: stucco surround, then a normal drawWindow, then the
// lattice laid over the finished glass. The surround extends 16 units past the given rectangle, so
// neighbours need that much room.
void drawLatticeWindow(Canvas& c, Rect r) {
    WindowStyle s{.frame = kCedar, .glassTop = hex(0x3b2a22), .glassBottom = hex(0x2a1d17), .frameWidth = 10,
                  .panesX = 1, .panesY = 1, .top = WindowTop::Horseshoe};
    // Plaster surround first, like a carved stucco frame.
    Shape surround = windowShape(r.inset(-16), WindowTop::Horseshoe);
    shadowOnto(c, surround, {3, 6}, 10, {0, 0, 0, 0.22f});
    drawStyled(c, surround, shade(kPlaster, 0.22f), {.outlineWidth = 2, .outlineDarken = 0.3f, .highlight = 0.3f});
    drawWindow(c, r, s);
    // The inset must equal the style's frameWidth of 10, since this repeats the glass outline
    // drawWindow works out for itself.
    Shape glass = windowShape(r.inset(10), WindowTop::Horseshoe);
    // Mashrabiya lattice of crossing diagonals.
    Shape lattice = box({0, 0, 0, 0});
    // Each bar shifts sideways by the full height, which gives 45 degrees. The range is therefore
    // wider than the window: a 124 by 190 window runs d from -190 to below 314, 28 steps of two
    // bars, and the clip below drops the excess.
    for (float d = -r.height(); d < r.width() + r.height(); d += 18) {
        lattice = unite(lattice, capsule({r.x0 + d, r.y0}, {r.x0 + d - r.height(), r.y1}, 2.2f));
        lattice = unite(lattice, capsule({r.x0 + d - r.height(), r.y0}, {r.x0 + d, r.y1}, 2.2f));
    }
    fill(c, intersect(glass, lattice), shade(kCedar, 0.15f));
}

}  // namespace

Canvas marrakechFacade() {
    Canvas c(kWallWidth, kWallHeight);
    // Crenellated parapet: stepped merlons along the top.
    Shape top = box({0, 96, 768, 140});
    // Eight merlons at a pitch of 96 fill the 768 width; each is 60 wide, which leaves gaps of 36.
    for (int i = 0; i < 8; ++i) {
        float x = 48 + 96 * float(i);
        top = unite(top, polygon({{x - 30, 96}, {x - 30, 66}, {x - 16, 66}, {x - 16, 44}, {x + 16, 44}, {x + 16, 66},
                                  {x + 30, 66}, {x + 30, 96}}));
    }
    Shape walls = unite(top, box({0, 120, 768, 1152}));
    // Parapet and wall are filled as one shape so the plaster runs through without a seam, and the
    // gaps between merlons stay unpainted.
    fill(c, walls, plasterPaint(kPlaster, 0.06f, 140, 51));
    // Green glazed tile eave.
    Rect eave{0, 140, 768, 178};
    shadowOnto(c, box(eave), {0, 10}, 14, {0, 0, 0, 0.3f});
    for (float x = 0; x < 768; x += 24) {
        Shape tile = box({x, eave.y0, x + 24, eave.y1}, 10);
        fill(c, tile, vertical(eave.y0, eave.y1, shade(kTeal, 0.3f), shade(kTeal, -0.3f)));
    }
    const float xs[3] = {140, 384, 628};
    for (int f = 0; f < 2; ++f) {
        float y = 226 + 250 * float(f);
        for (float x : xs) {
            drawLatticeWindow(c, {x - 62, y, x + 62, y + 190});
            drawLedge(c, {x - 80, y + 196, x + 80, y + 210}, shade(kPlaster, 0.25f));
            // The middle window gets no flower box. The exact float comparison works because x is
            // copied from the literals above, and adding x to the seed makes the two boxes differ.
            if (f == 1 && x != 384.f)
                drawFlowerBox(c, {x - 54, y + 178, x + 54, y + 196}, hex(0x2456a6), hex(0xff5d73), 520 + uint32_t(x));
        }
    }
    Rect band{0, 736, 768, 800};
    // The band is 64 high and starts at 736, a multiple of 32, so it holds exactly two uncut rows
    // of stars. The ledges come afterwards to cover its edges.
    fill(c, box(band), zelligePaint(32));
    drawLedge(c, {0, 728, 768, 740}, shade(kPlaster, 0.25f));
    drawLedge(c, {0, 798, 768, 810}, shade(kPlaster, 0.25f));
    // Keyhole door with a zellige frame and brass studs.
    Rect door{274, 880, 494, 1152};
    Shape frame = windowShape(door.inset(-28), WindowTop::Horseshoe);
    shadowOnto(c, frame, {4, 8}, 12, {0, 0, 0, 0.3f});
    fill(c, frame, zelligePaint(24));
    stroke(c, frame, 3, hex(0x3a2a20));
    // The door goes over the mosaic, leaving only a ring of it. drawDoor adds its own frame of 10
    // units, so about 18 of the 28 remain visible.
    drawDoor(c, door, kCedar, WindowTop::Horseshoe, false);
    // Studs need the finished door beneath them. The bounds give five rows from 970 to 1106 and
    // five columns from 296 to 472, 22 units in from both sides.
    for (float y = door.y0 + 90; y < door.y1 - 20; y += 34)
        for (float x = door.x0 + 22; x < door.x1 - 10; x += 44)
            drawStyled(c, circle({x, y}, 4.5f), hex(0xe0b040), {.outlineWidth = 1, .highlight = 0.5f, .rim = 1.5f});
    drawSign(c, {40, 860, 230, 920}, "SOUK", hex(0x2456a6), hex(0xfff3d6));
    drawWallLamp(c, {534, 860}, hex(0x8a5a2a));
    drawLatticeWindow(c, {80, 960, 200, 1110});
    drawLatticeWindow(c, {568, 960, 688, 1110});
    // The plants are painted last because their pots overlap the mosaic frame and must stand in
    // front of it.
    drawPottedPlant(c, {240, 1150}, 80, hex(0x2456a6), hex(0x4f9d55), 61);
    drawPottedPlant(c, {528, 1150}, 80, hex(0x2456a6), hex(0x4f9d55), 62);
    return c;
}

// A taller riad behind the parapet, in a deeper rose plaster.
Backdrop marrakechBackdrop() {
    // Returns a paint and window measurements instead of a canvas.
    return {.surface = plasterPaint(hex(0xa4553f), 0.06f, 120, 52),
            .window = {.frame = hex(0x6e4024), .glassTop = hex(0x3b2a22), .glassBottom = hex(0x2a1d17), .frameWidth = 7,
                       .panesX = 1, .panesY = 1, .top = WindowTop::Horseshoe},
            .windowSize = {44, 60},
            .spacing = {288, 150},
            .origin = {96, 34},
            .sill = hex(0xd39a72),
            .haze = {0.2f, 0.1f, 0.14f, 0.14f},
            .details = {}};
}

}  // namespace artgen
