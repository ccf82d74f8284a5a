/*
 * Lists the icon variants and draws each from the same picture: a sky, then the shop front,
 * painted back to front on a 512 pixel canvas and scaled to the variant's size at the end. The
 * layers depend on their order, as the grime has to cover the finished wall and windows.
 */
#include "app_icons.h"

#include "draw.h"

namespace artgen {

namespace {

constexpr int kArt = 512;

// The picture in the middle 80 %, where a maskable icon is never cut.
void drawFront(Canvas& c) {
    const Color cream = hex(0xf3e2bf), grime = hex(0x6b5a43), frame = hex(0x2b2f3d);
    const Look bold{.outlineWidth = 10, .outlineDarken = 0.6f, .gradient = 0.1f, .highlight = 0.3f, .shade = 0.15f,
                    .shadowBlur = 18, .shadowOffset = {0, 12}, .shadowAlpha = 0.35f, .rim = 8};
    // The middle 80 % of 512 runs from about 51 to 461; wall and roof together span 108 to 404
    // across and 118 to 420 down, well inside it.
    const Shape front = box({126, 150, 386, 420}, 14);
    drawStyled(c, front, cream, bold);
    // The roof and the shop's awning.
    drawStyled(c, box({108, 118, 404, 160}, 12), hex(0x46b4ff), bold);
    // Columns start at 150, 226 and 302, each 60 wide, which leaves 24 to the wall's edge on both
    // sides.
    for (int column = 0; column < 3; ++column) {
        const float x = 150 + float(column) * 76;
        drawStyled(c, box({x, 186, x + 60, 256}, 8), hex(0x8fd3ff), {.outlineWidth = 6, .highlight = 0.4f, .rim = 5});
        drawStyled(c, box({x, 290, x + 60, 360}, 8), hex(0x8fd3ff), {.outlineWidth = 6, .highlight = 0.4f, .rim = 5});
    }
    // Grime over the top-right half, its edge the line the washer has just drawn.
    const Shape dirty = intersect(front, polygon({{200, 130}, {420, 130}, {420, 420}, {330, 420}}));
    fill(c, dirty, withAlpha(grime, 0.85f));
    // Cut to the grime's shape, so that no stain spills onto the washed part.
    fill(c, intersect(dirty, circle({350, 230}, 34)), withAlpha(shade(grime, -0.3f), 0.8f));
    fill(c, intersect(dirty, circle({372, 330}, 22)), withAlpha(hex(0x55703a), 0.8f));
    // Drawn after the grime, which would otherwise tint the wall's outline.
    stroke(c, front, 10, frame);
    // The sparkle where the clean part ends.
    fill(c, circle({262, 272}, 58), radial({262, 272}, 58, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}));
    // At height 272 the grime's slanted edge lies at 200 + 130 * 142 / 290, about 264, so the star
    // sits on it.
    const Shape sparkle = star({262, 272}, 4, 70, 14);
    shadow(c, sparkle, {0, 6}, 10, {0, 0, 0, 0.25f});
    fill(c, sparkle, kWhite);
}

}  // namespace

const std::vector<AppIcon>& appIcons() {
    static const std::vector<AppIcon> icons = {
        {"icon_512", 512, false}, {"icon_192", 192, false}, {"icon_180", 180, true}, {"icon_maskable_512", 512, true}};
    return icons;
}

Canvas drawAppIcon(const AppIcon& icon) {
    Canvas art(kArt, kArt);
    const Paint sky = vertical(0, kArt, hex(0x8fd6ff), hex(0x2f7fd8));
    if (icon.fullBleed) {
        fill(art, box({0, 0, kArt, kArt}), sky);
    } else {
        // The margin of 16 and the rounded corners stay transparent, as the canvas starts out
        // clear.
        fill(art, box({16, 16, kArt - 16, kArt - 16}, 96), sky);
    }
    drawFront(art);
    return icon.size == kArt ? art : resample(art, {0, 0, kArt, kArt}, icon.size, icon.size);
}

}  // namespace artgen
