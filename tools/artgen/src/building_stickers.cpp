/*
 * Holds the list of sticker names with their colours, and paints a 320 by 240 picture of an
 * airship towing a banner with one sticker on it. The hull colour comes from the caller, and the
 * fins and trim are shades of it. Parts are painted from back to front, so later ones cover the
 * joints of earlier ones.
 */
#include "building_stickers.h"

#include <stdexcept>

#include "draw.h"

namespace artgen {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<BuildingStickerArt>& allBuildingStickers() {
    static const std::vector<BuildingStickerArt> list = {
        {"croissant", 0xff6f91},   {"eiffel_tower", 0x7d8cff}, {"yellow_cab", 0xffc83d},
        {"liberty_torch", 0x3fc7a8}, {"sushi", 0xff5a5a},       {"mount_fuji", 0x6fc3ff},
        {"tulip", 0xff8a1f},       {"windmill", 0x46b4ff},     {"teapot", 0x3fd0ff},
        {"camel", 0xe0a040},       {"parrot", 0x4fe05a},       {"sun", 0xffb000},
        {"red_bus", 0xd8282e},     {"big_ben", 0x4a6a8a},      {"gelato", 0x3f9f6a},
        {"colosseum", 0xe0a050},   {"evil_eye", 0x2f6fd8},     {"blue_mosque", 0xff7a5a},
        {"surfboard", 0x2fb0e0},   {"opera_house", 0xffc83d},
    };
    return list;
}

Canvas drawBuildingSticker(const StickerDef& sticker, Color hull) {
    Canvas c(320, 240);
    const Look bold{.outlineWidth = 3, .gradient = 0.22f, .highlight = 0.35f, .shadowBlur = 6, .shadowOffset = {0, 5}};
    // Tow lines from the gondola to the banner's corners.
    stroke(c, polyline({{134, 116}, {156, 134}}, 1), 2, hex(0x4a4a5a));
    // Both lines start under the gondola and end inside the banner. These are painted later and
    // hide the line ends.
    stroke(c, polyline({{134, 116}, {156, 222}}, 1), 2, hex(0x4a4a5a));
    // Hull with tail fins, gondola below.
    Shape fins = unite(polygon({{30, 30}, {60, 56}, {48, 66}, {16, 58}}), polygon({{30, 114}, {60, 88}, {48, 78}, {16, 86}}));
    // The fins mirror each other about y = 72, the hull's axis, and go first so that the hull
    // covers their roots.
    drawStyled(c, fins, shade(hull, -0.2f), bold);
    Shape body = ellipse({112, 72}, {94, 42});
    drawStyled(c, body, hull, bold);
    for (float x : {70.f, 110.f, 150.f})
        fill(c, intersect(body, box({x - 3, 28, x + 3, 116})), withAlpha(shade(hull, -0.3f), 0.35f));
    // The gondola's top at 108 reaches into the hull, which ends at 114.
    drawStyled(c, box({96, 108, 136, 124}, 6), hex(0xf4efe6), bold);
    for (float x : {104.f, 116.f, 128.f}) fill(c, box({x - 3, 111, x + 3, 120}, 2), hex(0x6fc3ff));
    // Banner carrying the sticker badge.
    Shape banner = box({150, 124, 306, 234}, 14);
    drawStyled(c, banner, hex(0xfffaf0), bold);
    stroke(c, box({158, 132, 298, 226}, 10), 2, withAlpha(shade(hull, -0.25f), 0.8f));
    // Halves the 192-pixel square of the sticker drawing to 96.
    const Canvas badge = resample(drawSticker(sticker), {0, 0, 192, 192}, 96, 96);
    Canvas placed(320, 240);
    // The offset centres the badge on the banner: 180 + 48 = 228 and 131 + 48 = 179. It ends
    // before 276 and 227, inside the canvas, so no pixel is written out of range.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) placed.at(180 + x, 131 + y) = badge.at(x, y);
    // Compositing from a separate canvas blends the badge's soft edges; copying its pixels
    // straight into the picture would replace the banner under its transparent corners.
    c.composite(placed);
    return c;
}

}  // namespace artgen
