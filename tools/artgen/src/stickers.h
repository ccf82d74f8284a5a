#pragma once
// Collectible stickers: icons on round badges whose ring shows rarity.
#include <string>
#include <vector>

#include "icon.h"

namespace artgen {

enum class Rarity { Common, Rare, Epic, Legendary };

struct StickerDef {
    const char* name;
    const char* city;
    Rarity rarity;
    void (*draw)(const Icon&);
};

const std::vector<StickerDef>& allStickers();
char rarityLetter(Rarity r);

// 192 x 192 badge with the icon, die-cut white border and rarity frame.
Canvas drawSticker(const StickerDef& def);
// JSON list of every sticker's name, city and rarity letter.
std::string stickersJson();

// Icon painters, grouped by city in their own files.
void drawCroissant(const Icon&);
void drawBaguette(const Icon&);
void drawBeret(const Icon&);
void drawMacaron(const Icon&);
void drawEiffelTower(const Icon&);
void drawGoldenKey(const Icon&);
void drawPizzaSlice(const Icon&);
void drawYellowCab(const Icon&);
void drawHotdog(const Icon&);
void drawBigApple(const Icon&);
void drawLibertyTorch(const Icon&);
void drawDiamondRing(const Icon&);
void drawSushi(const Icon&);
void drawOnigiri(const Icon&);
void drawLuckyCat(const Icon&);
void drawKoiFish(const Icon&);
void drawMountFuji(const Icon&);
void drawGoldenDragon(const Icon&);
void drawTulip(const Icon&);
void drawWindmill(const Icon&);
void drawBicycle(const Icon&);
void drawCheeseWheel(const Icon&);
void drawWoodenClog(const Icon&);
void drawRoyalCrown(const Icon&);
void drawTeapot(const Icon&);
void drawLantern(const Icon&);
void drawCamel(const Icon&);
void drawPalmTree(const Icon&);
void drawMagicLamp(const Icon&);
void drawFlyingCarpet(const Icon&);
void drawSun(const Icon&);
void drawParrot(const Icon&);
void drawCoconut(const Icon&);
void drawFootball(const Icon&);
void drawGuitar(const Icon&);
void drawCarnivalMask(const Icon&);

}  // namespace artgen
