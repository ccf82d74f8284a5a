/*
 * Keeps the list of stickers and renders any entry as a round badge. allStickers joins the table
 * here with the entries from albumAdditions, and that one list is also what stickersJson writes
 * out, in the same order. To draw a sticker, its rarity selects the badge colours, and the entry's
 * own draw function then paints on a separate canvas. The shadow and the white border are derived
 * from that canvas before all three are laid over the badge.
 */
#include "stickers.h"

#include <cmath>

#include "effects.h"
#include "stickers_world.h"

namespace artgen {

namespace {

using R = Rarity;

// ringLight and ringDark are the two ends of the ring's gradient; ringDark also tints the strokes
// and the dots on the disc.
struct RarityLook {
    Color ringLight, ringDark, disc;
};

RarityLook lookFor(Rarity r) {
    switch (r) {
        case R::Common: return {hex(0xf1f4f7), hex(0x98a3b0), hex(0xf3f6f9)};
        case R::Rare: return {hex(0x7cc4ff), hex(0x1f63c8), hex(0xe3f2ff)};
        case R::Epic: return {hex(0xd59bff), hex(0x6a25c4), hex(0xf3e6ff)};
        case R::Legendary: return {hex(0xffe58a), hex(0xd18a12), hex(0xfff6d8)};
    }
    // Reached only by a value outside the four cases, which then gets a default-built look.
    return {};
}

// The inner radius is a fixed share of the size, so sparkles keep their proportions at any size.
void drawSparkle(Canvas& c, Vec2 at, float size, Color color) {
    fill(c, star(at, 4, size, size * 0.28f), color);
}

}  // namespace

const std::vector<StickerDef>& allStickers() {
    static const std::vector<StickerDef> list = {
        {"croissant", "paris", R::Common, drawCroissant},
        {"baguette", "paris", R::Common, drawBaguette},
        {"beret", "paris", R::Rare, drawBeret},
        {"macaron", "paris", R::Rare, drawMacaron},
        {"eiffel_tower", "paris", R::Epic, drawEiffelTower},
        {"golden_key", "paris", R::Legendary, drawGoldenKey},
        {"pizza_slice", "newyork", R::Common, drawPizzaSlice},
        {"yellow_cab", "newyork", R::Common, drawYellowCab},
        {"hotdog", "newyork", R::Rare, drawHotdog},
        {"big_apple", "newyork", R::Rare, drawBigApple},
        {"liberty_torch", "newyork", R::Epic, drawLibertyTorch},
        {"diamond_ring", "newyork", R::Legendary, drawDiamondRing},
        {"sushi", "tokyo", R::Common, drawSushi},
        {"onigiri", "tokyo", R::Common, drawOnigiri},
        {"lucky_cat", "tokyo", R::Rare, drawLuckyCat},
        {"koi_fish", "tokyo", R::Rare, drawKoiFish},
        {"mount_fuji", "tokyo", R::Epic, drawMountFuji},
        {"golden_dragon", "tokyo", R::Legendary, drawGoldenDragon},
        {"tulip", "amsterdam", R::Common, drawTulip},
        {"windmill", "amsterdam", R::Common, drawWindmill},
        {"bicycle", "amsterdam", R::Rare, drawBicycle},
        {"cheese_wheel", "amsterdam", R::Rare, drawCheeseWheel},
        {"wooden_clog", "amsterdam", R::Epic, drawWoodenClog},
        {"royal_crown", "amsterdam", R::Legendary, drawRoyalCrown},
        {"teapot", "marrakech", R::Common, drawTeapot},
        {"lantern", "marrakech", R::Common, drawLantern},
        {"camel", "marrakech", R::Rare, drawCamel},
        {"palm_tree", "marrakech", R::Rare, drawPalmTree},
        {"magic_lamp", "marrakech", R::Epic, drawMagicLamp},
        {"flying_carpet", "marrakech", R::Legendary, drawFlyingCarpet},
        {"sun", "rio", R::Common, drawSun},
        {"parrot", "rio", R::Common, drawParrot},
        {"coconut", "rio", R::Rare, drawCoconut},
        {"football", "rio", R::Rare, drawFootball},
        {"guitar", "rio", R::Epic, drawGuitar},
        {"carnival_mask", "rio", R::Legendary, drawCarnivalMask},
    };
    // Joined once, on the first call, with the table above first, so additions never shift the
    // positions of those entries. albumAdditions is called twice here, and both calls have to
    // refer to the same container for the iterator pair to be valid.
    static const std::vector<StickerDef> album = [] {
        std::vector<StickerDef> all = list;
        all.insert(all.end(), albumAdditions().begin(), albumAdditions().end());
        return all;
    }();
    return album;
}

char rarityLetter(Rarity r) {
    switch (r) {
        case R::Common: return 'C';
        case R::Rare: return 'R';
        case R::Epic: return 'E';
        case R::Legendary: return 'L';
    }
    // Fallback for a value outside the four cases, so the caller still gets a printable character.
    return '?';
}

Canvas drawSticker(const StickerDef& def) {
    const int size = 192;
    const Vec2 center{96, 96};
    const RarityLook look = lookFor(def.rarity);
    const bool legendary = def.rarity == R::Legendary;
    Canvas c(size, size);
    // Half the canvas is 96. The smaller legendary ring leaves 16 pixels around it for the glow
    // and rays, against 10 for the others.
    const float ringR = legendary ? 80.f : 86.f;
    if (legendary) {
        // Warm glow and soft rays behind the badge.
        fill(c, circle(center, 96), radial(center, 96, withAlpha(hex(0xffd54a), 0.9f), withAlpha(hex(0xffd54a), 0)));
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * kPi / 6.f;
            // Twelve wedges 30 degrees apart, each 0.2 radians or about 11.5 degrees wide. The
            // badge painted later covers their middle, so only the outer ends remain visible.
            Vec2 d1 = rotate(Vec2{0, -96}, a - 0.1f), d2 = rotate(Vec2{0, -96}, a + 0.1f);
            fill(c, polygon({center, center + d1, center + d2}), Color{1, 0.95f, 0.7f, 0.45f}, 2);
        }
    }
    Shape ring = artgen::circle(center, ringR);
    shadow(c, ring, {0, 4}, 8, {0, 0, 0, 0.3f});
    fill(c, ring, linear(center + Vec2{-60, -70}, center + Vec2{60, 70}, look.ringLight, look.ringDark));
    stroke(c, ring, 2.5f, shade(look.ringDark, -0.35f));
    // The 11 pixels between disc and ring are the visible width of the coloured band.
    Shape disc = artgen::circle(center, ringR - 11);
    // The gradient's centre sits up and to the left of the badge's, matching the light end of the
    // ring, so the disc looks domed.
    fill(c, disc, radial(center + Vec2{-14, -20}, ringR, shade(look.disc, 0.6f), shade(look.disc, -0.08f)));
    stroke(c, disc, 2.5f, withAlpha(shade(look.ringDark, -0.3f), 0.8f));
    // Subtle pattern of dots on the disc adds finish without noise.
    for (float y = 20; y < 180; y += 16)
        for (float x = 20 + std::fmod(y, 32.f) * 0.5f; x < 180; x += 16)
            fill(c, intersect(disc, artgen::circle({x, y}, 1.8f)), withAlpha(look.ringDark, 0.12f));

    // The art needs a canvas of its own because the shadow and the border are made from its
    // silhouette; drawn straight onto the badge, the badge would be part of that outline.
    Canvas art(size, size);
    def.draw(Icon(art, center, 1.16f));
    // The order counts: the shadow lies lowest, then the white silhouette grown by 5, then the art
    // itself, which leaves a white rim around it.
    c.composite(blurredSilhouette(art, 7, {0.1f, 0.05f, 0.2f, 0.35f}, {0, 5}));
    c.composite(grownSilhouette(art, 5, kWhite));
    c.composite(art);
    // Glossy sheen on the upper half.
    fill(c, intersect(disc, artgen::ellipse(center + Vec2{0, -52}, {70, 36})), Color{1, 1, 1, 0.14f}, 3);
    if (def.rarity == R::Epic || legendary) {
        Color sparkle = legendary ? hex(0xfffbe6) : hex(0xffffff);
        drawSparkle(c, {38, 44}, 11, sparkle);
        drawSparkle(c, {156, 140}, 9, sparkle);
        drawSparkle(c, {150, 46}, 6, sparkle);
    }
    return c;
}

std::string stickersJson() {
    std::string out = "[\n";
    const auto& list = allStickers();
    // Every entry except the last is followed by a comma. Comparing i + 1 with the size avoids
    // subtracting from an unsigned zero, and an empty list gives just the two brackets. Names and
    // cities are written as they are, so they must not contain quotes or backslashes.
    for (size_t i = 0; i < list.size(); ++i) {
        out += std::string("  {\"name\": \"") + list[i].name + "\", \"city\": \"" + list[i].city +
               "\", \"rarity\": \"" + rarityLetter(list[i].rarity) + "\"}" + (i + 1 < list.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

}  // namespace artgen
