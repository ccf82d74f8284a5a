#include "backdrop.h"

#include "draw.h"
#include "effects.h"

namespace artgen {

namespace {

// Share of the rectangle the facade hides.
float hiddenShare(const Canvas& facade, Rect r) {
    int x0 = std::max(0, int(r.x0)), y0 = std::max(0, int(r.y0));
    int x1 = std::min(facade.width(), int(r.x1)), y1 = std::min(facade.height(), int(r.y1));
    if (x1 <= x0 || y1 <= y0) return 1.f;
    float sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += facade.at(x, y).a;
    // Parts beyond the picture count as visible: the neighbour goes on up there.
    return sum / (r.width() * r.height());
}

}  // namespace

Canvas wallWithBackdrop(const Canvas& facade, const Backdrop& b) {
    const int w = facade.width(), h = facade.height();
    Canvas wall(w, h);
    fill(wall, box({-4, -4, float(w) + 4, float(h) + 4}), b.surface);
    // Windows on a regular grid, skipped where the facade would leave only a sliver.
    float firstX = b.origin.x - std::ceil(b.origin.x / b.spacing.x) * b.spacing.x;
    float firstY = b.origin.y - std::ceil(b.origin.y / b.spacing.y) * b.spacing.y;
    for (float cy = firstY; cy - b.windowSize.y * 0.5f < float(h); cy += b.spacing.y)
        for (float cx = firstX; cx - b.windowSize.x * 0.5f < float(w); cx += b.spacing.x) {
            Rect r{cx - b.windowSize.x * 0.5f, cy - b.windowSize.y * 0.5f, cx + b.windowSize.x * 0.5f,
                   cy + b.windowSize.y * 0.5f};
            if (hiddenShare(facade, r.inset(-8)) > 0.5f) continue;
            drawLedge(wall, {r.x0 - 8, r.y1 - 4, r.x1 + 8, r.y1 + 8}, b.sill);
            drawWindow(wall, r, b.window);
        }
    if (b.details) b.details(wall);
    fill(wall, box({-4, -4, float(w) + 4, float(h) + 4}), b.haze);
    // Soft shadow the facade throws on the neighbour, heavier right at the outline.
    wall.composite(blurredSilhouette(facade, 24, {0.05f, 0.04f, 0.08f, 0.7f}, {6, -2}));
    wall.composite(blurredSilhouette(facade, 5, {0.03f, 0.02f, 0.05f, 0.55f}, {2, -1}));
    wall.composite(facade);
    return wall;
}

}  // namespace artgen
