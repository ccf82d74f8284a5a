#pragma once
// Building stickers: a small airship over each city towing a banner with one of the city's
// stickers; the game draws it dim until that sticker is found, then lit.
#include <string>
#include <vector>

#include "canvas.h"
#include "stickers.h"

namespace artgen {

// 320 x 240; the banner's badge is centred at (228, 179).
Canvas drawBuildingSticker(const StickerDef& sticker, Color hull);

struct BuildingStickerArt {
    const char* sticker;  // name in allStickers()
    uint32_t hull;        // airship colour
};

// Two per city, in the order of the cities.
const std::vector<BuildingStickerArt>& allBuildingStickers();

}  // namespace artgen
