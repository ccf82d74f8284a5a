/*
 * Paints the reusable pieces of a wall, such as windows, railings, signs and lamps, straight onto
 * the caller's canvas. A piece builds its outline as a Shape from the given rectangle or point,
 * usually lays down a shadow of it, and then covers that with colour and detail. Windows, doors
 * and door frames share one set of outlines, and a glazed door uses the window painter for its
 * upper panels. Nothing is remembered between calls: variation in the foliage comes from the
 * caller's seed, and the order of calls decides what stands in front.
 */
#include "facade_parts.h"

#include <cmath>

#include "noise.h"
#include "text.h"

namespace artgen {

namespace {

const Color kWallShadow{0.08f, 0.05f, 0.1f, 0.28f};

void castShadow(Canvas& canvas, const Shape& s, float depth = 1.f) {
    shadowOnto(canvas, s, Vec2{4, 7} * depth, 10 * depth, kWallShadow);
}

}  // namespace

Shape windowShape(Rect r, WindowTop top) {
    switch (top) {
        case WindowTop::Flat:
            return box(r, 2);
        case WindowTop::Round:
            return archWindow(r, 1.f);
        case WindowTop::Horseshoe: {
            // Circle wider than the opening, cut flat at the jambs' top.
            float rad = r.width() * 0.56f;
            Vec2 c{r.center().x, r.y0 + rad};
            // Cutting the circle 0.55 of a radius below its centre gives the inward curl. At that
            // height it has narrowed to nearly the width of the jambs.
            Shape arch = intersect(circle(c, rad), box({r.x0 - rad, r.y0, r.x1 + rad, c.y + rad * 0.55f}));
            return unite(box({r.x0 + r.width() * 0.06f, c.y, r.x1 - r.width() * 0.06f, r.y1}), arch);
        }
    }
    // Reached only if top holds a value outside the three cases; a plain rectangle is the
    // fallback.
    return box(r);
}

// Layers the window as shadow, frame, glass, reflections, curtains, recess shade and glazing bars.
// What lies on the glass is clipped to its outline, so arched tops need no special handling
// further down. The rectangle must be more than twice frameWidth in both directions to leave any
// glass.
void drawWindow(Canvas& canvas, Rect r, const WindowStyle& s) {
    Shape outer = windowShape(r, s.top);
    castShadow(canvas, outer);
    drawStyled(canvas, outer, s.frame, {.outlineWidth = 2, .outlineDarken = 0.35f, .gradient = 0.06f,
                                        .highlight = 0.3f, .shade = 0.1f, .rim = 2});
    Rect g = r.inset(s.frameWidth);
    Shape glass = windowShape(g, s.top);
    fill(canvas, glass, vertical(g.y0, g.y1, s.glassTop, s.glassBottom));
    // Two diagonal reflection streaks, clipped to the glass.
    Shape streak = rotateAbout(box({g.x0 - 40, g.center().y - 9, g.x1 + 40, g.center().y + 9}), g.center(), -0.7f);
    fill(canvas, intersect(glass, translate(streak, {-g.width() * 0.15f, -g.height() * 0.12f})), Color{1, 1, 1, 0.28f});
    // A half-size, fainter copy of the streak, moved right by 18 percent of the glass width so the
    // two don't coincide.
    fill(canvas, intersect(glass, translate(scaleAbout(streak, g.center(), 0.5f), {g.width() * 0.18f, 0})),
         Color{1, 1, 1, 0.2f});
    if (s.curtains) {
        // Each curtain takes 28 percent of the glass at the top and 45 percent of that at the
        // bottom, so it seems drawn aside. On glass 96 wide that is about 27 units narrowing to
        // 12.
        float cw = g.width() * 0.28f;
        Shape left = intersect(glass, polygon({{g.x0, g.y0}, {g.x0 + cw, g.y0}, {g.x0 + cw * 0.45f, g.y1},
                                               {g.x0, g.y1}}));
        Shape right = intersect(glass, polygon({{g.x1 - cw, g.y0}, {g.x1, g.y0}, {g.x1, g.y1},
                                                {g.x1 - cw * 0.45f, g.y1}}));
        fill(canvas, left, vertical(g.y0, g.y1, s.curtain, shade(s.curtain, -0.15f)));
        fill(canvas, right, vertical(g.y0, g.y1, s.curtain, shade(s.curtain, -0.15f)));
    }
    // Inner shadow at the top of the recess.
    fill(canvas, subtract(glass, translate(glass, {0, 6})), Color{0, 0, 0, 0.22f}, 2);
    // Bars follow the frame's width but never drop below 3 units: a frame of 8 gives 4.4, a frame
    // of 4 gives 3. They come last so they cross the curtains and reflections.
    float bar = std::max(3.f, s.frameWidth * 0.55f);
    Color muntin = shade(s.frame, -0.05f);
    // Starting at one draws only the inner divisions: three panes give bars at one and two thirds,
    // and a single pane gives none.
    for (int i = 1; i < s.panesX; ++i) {
        float x = g.x0 + g.width() * float(i) / float(s.panesX);
        fill(canvas, intersect(glass, box({x - bar * 0.5f, g.y0, x + bar * 0.5f, g.y1})), muntin);
    }
    for (int i = 1; i < s.panesY; ++i) {
        float y = g.y0 + g.height() * float(i) / float(s.panesY);
        fill(canvas, intersect(glass, box({g.x0, y - bar * 0.5f, g.x1, y + bar * 0.5f})), muntin);
    }
}

// The rectangle is the window's own; the panels are placed outside it with a gap of 2 units. A
// width of 10 or less leaves no room for slats, because the panel is inset by 5 on both sides.
void drawShutters(Canvas& canvas, Rect w, Color color, float width) {
    for (int side = 0; side < 2; ++side) {
        Rect r = side == 0 ? Rect{w.x0 - width - 2, w.y0, w.x0 - 2, w.y1} : Rect{w.x1 + 2, w.y0, w.x1 + width + 2, w.y1};
        Shape panel = box(r, 2);
        castShadow(canvas, panel, 0.8f);
        drawStyled(canvas, panel, color, {.outlineWidth = 2, .outlineDarken = 0.4f, .gradient = 0.05f,
                                          .highlight = 0.2f, .shade = 0.1f, .rim = 2});
        // Louvres: thin darker slats with a light lip.
        Rect in = r.inset(5);
        // Slats repeat every 9 units: 3 dark, 1.5 light, and the rest bare panel.
        for (float y = in.y0 + 4; y < in.y1 - 2; y += 9) {
            fill(canvas, box({in.x0, y, in.x1, y + 3}), shade(color, -0.22f));
            fill(canvas, box({in.x0, y + 3, in.x1, y + 4.5f}), shade(color, 0.25f));
        }
    }
}

void drawLedge(Canvas& canvas, Rect r, Color color) {
    Shape slab = box(r, 2);
    castShadow(canvas, slab, 0.9f);
    drawStyled(canvas, slab, color, {.outlineWidth = 1.5f, .outlineDarken = 0.3f, .gradient = 0.1f,
                                     .highlight = 0.35f, .shade = 0.15f, .rim = 2});
}

// Collects all the bars in a single shape before painting, so the gaps stay open to what is behind
// and the whole railing casts one shadow.
void drawRailing(Canvas& canvas, Rect r, Color iron, bool ornate) {
    Shape rails = unite(box({r.x0, r.y0, r.x1, r.y0 + 6}, 3), box({r.x0, r.y1 - 5, r.x1, r.y1}, 2));
    float step = ornate ? 26.f : 14.f;
    // The spacing is adjusted to fit a whole number of gaps. A plain railing 384 wide gives 27
    // gaps of about 14.2 instead of 14, and the lower limit of one avoids dividing by zero on very
    // narrow railings.
    int count = std::max(1, int(std::round(r.width() / step)));
    step = r.width() / float(count);
    // Runs one past the number of gaps so both ends get a bar. Those bars are centred on the edges
    // and stand out 2 units beyond them.
    for (int i = 0; i <= count; ++i) {
        float x = r.x0 + step * float(i);
        rails = unite(rails, box({x - 2, r.y0, x + 2, r.y1}));
    }
    if (ornate) {
        // Pairs of curls between the balusters.
        for (int i = 0; i < count; ++i) {
            Vec2 c{r.x0 + step * (float(i) + 0.5f), (r.y0 + r.y1) * 0.5f};
            // Sized from the smaller of gap and height so the curls fit in both directions. Moving
            // each centre by 0.9 of the radius makes the pair overlap slightly and join in the
            // middle.
            float rad = std::min(step, r.height()) * 0.28f;
            rails = unite(rails, outline(circle({c.x, c.y - rad * 0.9f}, rad), 3.f));
            rails = unite(rails, outline(circle({c.x, c.y + rad * 0.9f}, rad), 3.f));
        }
    }
    castShadow(canvas, rails, 0.7f);
    fill(canvas, rails, vertical(r.y0, r.y1, shade(iron, 0.25f), iron));
}

void drawFlowerBox(Canvas& canvas, Rect r, Color boxColor, Color flower, uint32_t seed) {
    // The same seed repeats the same plants. Values are drawn in a fixed sequence, so adding or
    // moving a draw changes everything that follows it.
    Rng rng(seed);
    Color leaf = hex(0x4caf50);
    // Foliage first so the box covers the stems.
    for (int i = 0; i < 9; ++i) {
        Vec2 c{r.x0 + r.width() * (float(i) + 0.5f) / 9.f, r.y0 - rng.range(2, 12)};
        Shape bush = circle(c, rng.range(10, 15));
        fill(canvas, bush, shade(leaf, rng.range(-0.2f, 0.1f)));
    }
    for (int i = 0; i < 8; ++i) {
        // The 8-unit margin keeps blossoms away from the ends, so the box must be more than 16
        // wide. Braces evaluate left to right, which fixes x as the first draw and y as the
        // second.
        Vec2 c{r.x0 + rng.range(8, r.width() - 8), r.y0 - rng.range(8, 22)};
        Color f = shade(flower, rng.range(-0.1f, 0.2f));
        for (int k = 0; k < 5; ++k) {
            // Five petals, 72 degrees apart and 5 units from the centre, overlap one another; the
            // yellow disc then covers the middle.
            Vec2 o = rotate(Vec2{0, -5}, float(k) * 2 * kPi / 5);
            fill(canvas, circle(c + o, 4.2f), f);
        }
        fill(canvas, circle(c, 2.8f), hex(0xffe066));
    }
    Shape planter = box(r, 3);
    castShadow(canvas, planter, 0.8f);
    drawStyled(canvas, planter, boxColor, {.outlineWidth = 2, .outlineDarken = 0.4f, .gradient = 0.1f,
                                           .highlight = 0.25f, .shade = 0.12f, .rim = 2});
}

// Joins a sloping body and a scalloped valance into one outline, then colours it in vertical
// bands. The valance takes the lowest 28 percent of the height, and stripes must be at least one
// because the width is divided by it.
void drawAwning(Canvas& canvas, Rect r, Color a, Color b, int stripes) {
    // Body slopes out: top edge narrower than the valance.
    float lip = r.height() * 0.28f;
    float sw = r.width() / float(stripes);
    Shape body = polygon({{r.x0 + 10, r.y0}, {r.x1 - 10, r.y0}, {r.x1, r.y1 - lip}, {r.x0, r.y1 - lip}});
    Shape scallops = box({r.x0, r.y1 - lip, r.x1, r.y1 - lip * 0.55f});
    for (int i = 0; i < stripes; ++i)
        scallops = unite(scallops, circle({r.x0 + sw * (float(i) + 0.5f), r.y1 - lip * 0.5f}, sw * 0.5f));
    // Wide stripes make circles larger than the valance, so they are trimmed to it. On an awning
    // 498 by 100 with ten stripes the radius is 24.9, and about 11 units would otherwise hang
    // below the rectangle.
    scallops = intersect(scallops, box({r.x0, r.y1 - lip, r.x1, r.y1}));
    Shape whole = unite(body, scallops);
    shadowOnto(canvas, whole, {0, 14}, 18, {0.05f, 0.03f, 0.08f, 0.35f});
    for (int i = 0; i < stripes; ++i) {
        Shape band = box({r.x0 + sw * float(i), r.y0, r.x0 + sw * float(i + 1), r.y1});
        Color c = (i % 2 == 0) ? a : b;
        // Bands are cut from the whole outline, so the colour runs unbroken from the slope into
        // its scallop.
        fill(canvas, intersect(whole, band), vertical(r.y0, r.y1, shade(c, 0.12f), shade(c, -0.1f)));
    }
    // Fold line where the slope meets the valance.
    fill(canvas, intersect(whole, box({r.x0, r.y1 - lip - 2, r.x1, r.y1 - lip + 2})), Color{0, 0, 0, 0.18f});
    stroke(canvas, whole, 2.5f, shade(mix(a, b, 0.5f), -0.5f));
}

void drawDoor(Canvas& canvas, Rect r, Color wood, WindowTop top, bool glassPanel) {
    // The frame extends 10 units beyond r, so callers must leave space for it around the door.
    Shape frame = windowShape(r.inset(-10), top);
    fill(canvas, frame, shade(wood, -0.35f));
    Shape door = windowShape(r, top);
    castShadow(canvas, door, 0.5f);
    drawStyled(canvas, door, wood, {.outlineWidth = 2.5f, .outlineDarken = 0.45f, .gradient = 0.1f,
                                    .highlight = 0.2f, .shade = 0.15f, .rim = 3});
    // Recessed panels.
    float pw = r.width() * 0.34f;
    float midY = r.y0 + r.height() * 0.52f;
    for (int side = 0; side < 2; ++side) {
        float x0 = side == 0 ? r.x0 + r.width() * 0.1f : r.x1 - r.width() * 0.1f - pw;
        Rect upper{x0, r.y0 + r.height() * 0.18f, x0 + pw, midY - 10};
        Rect lower{x0, midY + 10, x0 + pw, r.y1 - r.height() * 0.08f};
        if (glassPanel) {
            WindowStyle glass{.frame = shade(wood, -0.1f), .frameWidth = 4, .panesX = 1, .panesY = 2};
            drawWindow(canvas, upper, glass);
        } else {
            fill(canvas, box(upper, 3), shade(wood, -0.12f));
            stroke(canvas, box(upper, 3), 2, shade(wood, 0.2f));
        }
        fill(canvas, box(lower, 3), shade(wood, -0.12f));
        stroke(canvas, box(lower, 3), 2, shade(wood, 0.2f));
    }
    // midY falls in the middle of the 20-unit rail between upper and lower panels, so a knob of
    // radius 6 fits there without touching either.
    Vec2 knob{r.center().x + r.width() * 0.08f, midY};
    drawStyled(canvas, circle(knob, 6), hex(0xf2c14e), {.outlineWidth = 1.5f, .highlight = 0.5f, .rim = 2});
}

// The parameter named vertical hides the gradient function of that name inside this body, so a
// call to the gradient here would not compile.
void drawSign(Canvas& canvas, Rect r, const std::string& word, Color board, Color ink, bool vertical) {
    Shape plate = box(r, std::min(r.width(), r.height()) * 0.18f);
    castShadow(canvas, plate, 1.2f);
    drawStyled(canvas, plate, board, {.outlineWidth = 3, .outlineDarken = 0.5f, .gradient = 0.12f,
                                      .highlight = 0.3f, .shade = 0.12f, .rim = 3});
    stroke(canvas, box(r.inset(7), std::min(r.width(), r.height()) * 0.12f), 2, withAlpha(ink, 0.6f));
    Shape letters;
    if (vertical) {
        // Each letter gets an equal share of the height, so the word must not be empty. The size
        // is then limited by both the share and the board's width.
        float cell = r.height() / float(word.size());
        float h = std::min(cell * 0.62f, r.width() * 0.55f);
        letters = textShape(std::string(1, word[0]), {r.center().x, r.y0 + cell * 0.5f + h * 0.5f}, h);
        for (size_t i = 1; i < word.size(); ++i)
            letters = unite(letters, textShape(std::string(1, word[i]),
                                               {r.center().x, r.y0 + cell * (float(i) + 0.5f) + h * 0.5f}, h));
    } else {
        float h = r.height() * 0.5f;
        float w = textWidth(word, h, h * 0.08f);
        // Long words shrink to 84 percent of the board. Letter spacing is a fixed part of h, so
        // scaling h scales the entire width: a word measuring 1.25 times the limit gets 0.8 of the
        // height.
        if (w > r.width() * 0.84f) h *= r.width() * 0.84f / w;
        letters = textShape(word, {r.center().x, r.center().y + h * 0.5f}, h, 0, h * 0.08f);
    }
    shadowOnto(canvas, letters, {2, 3}, 2, {0, 0, 0, 0.35f});
    fill(canvas, letters, ink);
}

// base is the point on the ground below the pot. Fronds fan out from a crown just inside the rim,
// and the pot is painted afterwards to hide where they start.
void drawPottedPlant(Canvas& canvas, Vec2 base, float size, Color pot, Color leaf, uint32_t seed) {
    Rng rng(seed);
    Vec2 crown{base.x, base.y - size * 0.45f};
    for (int i = 0; i < 9; ++i) {
        // Up is minus a quarter turn because y grows downward; the spread is about 74 degrees to
        // either side.
        float ang = -kPi / 2 + rng.range(-1.3f, 1.3f);
        float len = size * rng.range(0.55f, 0.85f);
        Vec2 dir{std::cos(ang), std::sin(ang)};
        Vec2 mid = crown + dir * (len * 0.5f);
        // The leaf is turned about its own middle, which already lies along dir, so it ends up
        // pointing away from the crown.
        Shape frond = rotateAbout(ellipse(mid, {len * 0.5f, size * 0.12f}), mid, ang);
        fill(canvas, frond, shade(leaf, rng.range(-0.2f, 0.15f)));
        fill(canvas, capsule(crown, crown + dir * (len * 0.9f), 1.2f), shade(leaf, -0.35f));
    }
    Shape potShape = polygon({{base.x - size * 0.24f, base.y - size * 0.42f}, {base.x + size * 0.24f, base.y - size * 0.42f},
                              {base.x + size * 0.18f, base.y}, {base.x - size * 0.18f, base.y}});
    castShadow(canvas, potShape, 0.6f);
    drawStyled(canvas, potShape, pot, {.outlineWidth = 2, .highlight = 0.25f, .rim = 3});
    drawStyled(canvas, box({base.x - size * 0.27f, base.y - size * 0.46f, base.x + size * 0.27f, base.y - size * 0.36f}, 3),
               shade(pot, 0.08f), {.outlineWidth = 2, .highlight = 0.3f, .rim = 2});
}

void drawDownpipe(Canvas& canvas, float x, float y0, float y1, Color color) {
    Shape pipe = box({x - 7, y0, x + 7, y1}, 3);
    castShadow(canvas, pipe, 0.6f);
    // The gradient runs across the pipe from light to dark, which makes it look round.
    fill(canvas, pipe, linear({x - 7, 0}, {x + 7, 0}, shade(color, 0.3f), shade(color, -0.25f)));
    drawStyled(canvas, box({x - 14, y0 - 10, x + 14, y0 + 4}, 4), color, {.outlineWidth = 1.5f, .highlight = 0.3f, .rim = 2});
    // Clips start 80 below the top and stop 20 short of the end. A pipe from 236 to 892 gets four,
    // at 316, 466, 616 and 766.
    for (float y = y0 + 80; y < y1 - 20; y += 150)
        fill(canvas, box({x - 10, y, x + 10, y + 7}, 2), shade(color, -0.2f));
}

// m is the mounting point on the wall; the lantern hangs below it, down to 64 units. The glow goes
// first and fades to zero at its own radius, so no edge shows on the wall.
void drawWallLamp(Canvas& canvas, Vec2 m, Color metal) {
    fill(canvas, circle(m + Vec2{0, 40}, 46), radial(m + Vec2{0, 40}, 46, Color{1.f, 0.85f, 0.45f, 0.45f}, Color{1.f, 0.85f, 0.45f, 0}));
    Shape arm = unite(box({m.x - 5, m.y - 10, m.x + 5, m.y + 10}, 2), capsule(m, m + Vec2{0, 18}, 3));
    castShadow(canvas, arm, 0.6f);
    fill(canvas, arm, metal);
    Shape cap = polygon({{m.x - 20, m.y + 24}, {m.x, m.y + 12}, {m.x + 20, m.y + 24}});
    Shape glass = box({m.x - 14, m.y + 24, m.x + 14, m.y + 58}, 3);
    castShadow(canvas, glass, 0.7f);
    fill(canvas, glass, vertical(m.y + 24, m.y + 58, hex(0xfff6c8), hex(0xffc45a)));
    stroke(canvas, glass, 3, metal);
    fill(canvas, box({m.x - 1.5f, m.y + 24, m.x + 1.5f, m.y + 58}), metal);
    // The cap follows the glass so that it covers the upper edge of the lantern's outline.
    drawStyled(canvas, cap, metal, {.outlineWidth = 2, .highlight = 0.3f, .rim = 2});
    drawStyled(canvas, box({m.x - 10, m.y + 58, m.x + 10, m.y + 64}, 2), metal, {.outlineWidth = 1.5f, .rim = 2});
}

void drawCornice(Canvas& canvas, Rect r, Color color, bool dentils) {
    Shape band = box(r);
    shadowOnto(canvas, band, {0, 10}, 14, kWallShadow);
    fill(canvas, band, vertical(r.y0, r.y1, shade(color, 0.15f), shade(color, -0.12f)));
    // Stepped mouldings: light top lip, dark undercut.
    fill(canvas, box({r.x0, r.y0, r.x1, r.y0 + r.height() * 0.18f}), shade(color, 0.3f));
    fill(canvas, box({r.x0, r.y1 - r.height() * 0.15f, r.x1, r.y1}), shade(color, -0.25f));
    if (dentils) {
        // The teeth keep clear of the light lip and the dark undercut. On a cornice 36 high they
        // run from about 16 to 29 units down, while the undercut starts at about 31.
        float y0 = r.y0 + r.height() * 0.45f, y1 = r.y1 - r.height() * 0.2f;
        // Teeth are 10 wide with gaps of 8. Over a width of 768 this gives 42, the last ending at
        // 754.
        for (float x = r.x0 + 6; x < r.x1 - 6; x += 18)
            fill(canvas, box({x, y0, x + 10, y1}, 1), shade(color, -0.15f));
    }
    fill(canvas, box({r.x0, r.y0 + r.height() * 0.18f, r.x1, r.y0 + r.height() * 0.18f + 2}), shade(color, -0.3f));
}

}  // namespace artgen
