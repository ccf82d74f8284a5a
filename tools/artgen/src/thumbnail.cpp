/*
 * Composes a 512 pixel square card in two stages. The scene is built first, from a crop of the
 * background with the scaled wall and its shadow on top; it is then blended through a rounded
 * window onto a framed card, and the sheen and edge line go on last.
 */
#include "thumbnail.h"

#include "draw.h"
#include "effects.h"

namespace artgen {

Canvas drawThumbnail(const Canvas& wall, const Canvas& background) {
    const int size = 512;
    const float s = float(size);
    // Lower square of the background: street plus skyline.
    float bw = float(background.width()), bh = float(background.height());
    // The crop is a square as wide as the background, taken from its bottom: 1024 x 1536 starts at
    // y = 512.
    Canvas scene = resample(background, {0, bh - bw, bw, bh}, size, size);
    // Whole building standing on the pavement.
    const int wallH = 392;
    // Multiplying before the integer division keeps the aspect ratio: 600 x 800 becomes 294 x 392.
    const int wallW = wall.width() * wallH / wall.height();
    Canvas small = resample(wall, {0, 0, float(wall.width()), float(wall.height())}, wallW, wallH);
    const float left = (s - float(wallW)) * 0.5f, top = s - 52 - float(wallH);
    Canvas building(size, size);
    for (int y = 0; y < wallH; ++y)
        for (int x = 0; x < wallW; ++x) building.at(int(left) + x, int(top) + y) = small.at(x, y);
    // The shadow goes down first so the building covers it.
    scene.composite(blurredSilhouette(building, 10, {0, 0, 0, 0.35f}, {7, 4}));
    scene.composite(building);

    // Rounded card: shadow, white frame, then the scene clipped inside.
    Canvas card(size, size);
    Rect outer{8, 6, s - 8, s - 12};
    fill(card, box(outer.offset({0, 5}), 60), Color{0, 0, 0, 0.3f}, 10);
    drawStyled(card, box(outer, 60), hex(0xffffff), {.outlineWidth = 2, .outlineDarken = 0.2f, .gradient = 0.04f,
                                                     .highlight = 0, .shade = 0.06f, .rim = 4});
    Shape window = box(outer.inset(12), 48);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel centre becomes edge coverage: 0 gives 0.5, and 0.25 outside
            // gives 0.25.
            float coverage = clamp01(0.5f - window.sdf({float(x) + 0.5f, float(y) + 0.5f}));
            if (coverage > 0) card.blend(x, y, scene.at(x, y), coverage);
        }
    // Glassy sheen across the top of the picture.
    fill(card, intersect(window, box({0, 0, s, s * 0.35f})), vertical(0, s * 0.35f, Color{1, 1, 1, 0.18f}, Color{1, 1, 1, 0}));
    stroke(card, window, 2, Color{0, 0, 0, 0.15f});
    return card;
}

}  // namespace artgen
