#pragma once
// Reusable building elements shared by the city facades. Every element
// casts a soft shadow on the wall so the flat facade reads with depth.
#include <cstdint>
#include <string>

#include "canvas.h"
#include "draw.h"

namespace artgen {

enum class WindowTop { Flat, Round, Horseshoe };

struct WindowStyle {
    Color frame = kWhite;
    Color glassTop = hex(0xcdeeff), glassBottom = hex(0x5d9fd8);
    float frameWidth = 8;
    int panesX = 2, panesY = 2;
    WindowTop top = WindowTop::Flat;
    float cornerRadius = 2;
    bool curtains = false;
    Color curtain = hex(0xfff2d6);
};
// Frame, glass with reflections, muntins; `r` is the outer frame rectangle.
void drawWindow(Canvas& canvas, Rect r, const WindowStyle& style);
Shape windowShape(Rect r, WindowTop top);

// Louvred shutters hinged on both sides of a window.
void drawShutters(Canvas& canvas, Rect window, Color color, float width);
// Protruding ledge: a slab with a shadow underneath.
void drawLedge(Canvas& canvas, Rect r, Color color);
// Wrought-iron railing with balusters and curls.
void drawRailing(Canvas& canvas, Rect r, Color iron, bool ornate);
// Planter box overflowing with leaves and blossoms.
void drawFlowerBox(Canvas& canvas, Rect r, Color box, Color flower, uint32_t seed);
// Scalloped striped awning seen from the front.
void drawAwning(Canvas& canvas, Rect r, Color stripeA, Color stripeB, int stripes);
// Panelled wooden door with knob; optionally round topped.
void drawDoor(Canvas& canvas, Rect r, Color wood, WindowTop top, bool glassPanel);
// Board with a short word; `vertical` stacks letters top to bottom.
void drawSign(Canvas& canvas, Rect r, const std::string& word, Color board, Color ink, bool vertical = false);
// Leafy potted plant centred on `base` (the pot's bottom middle).
void drawPottedPlant(Canvas& canvas, Vec2 base, float size, Color pot, Color leaf, uint32_t seed);
// Cast-iron downpipe from the gutter to the ground with brackets.
void drawDownpipe(Canvas& canvas, float x, float y0, float y1, Color color);
// Wall lantern on a bracket, lit warm.
void drawWallLamp(Canvas& canvas, Vec2 mount, Color metal);
// Classical cornice / moulding band across the facade.
void drawCornice(Canvas& canvas, Rect r, Color color, bool dentils);

}  // namespace artgen
