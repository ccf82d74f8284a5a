/*
 * Declares an accessor for a list of sticker definitions and the drawing functions for the second
 * wave. The drawing functions share one signature, taking a const Icon& and returning nothing, so
 * one function pointer type can hold any of them. StickerDef and Icon both come in through
 * stickers.h, and the functions are declared city by city.
 */
#pragma once
// The album's second wave of stickers: four more for each of the first six cities and ten each for
// London, Rome, Istanbul and Sydney.
#include <vector>

#include "stickers.h"

namespace artgen {

// Hands back a reference, so bind the result to a const reference; a plain auto variable would
// copy the whole vector.
const std::vector<StickerDef>& albumAdditions();

// Runs of four per city start here, 6 * 4 = 24 declarations, ending with drawBrazilFlag.
void drawArtistPalette(const Icon&);
void drawPerfumeBottle(const Icon&);
void drawLoveLock(const Icon&);
void drawFrenchFlag(const Icon&);
void drawPretzel(const Icon&);
void drawSubwayToken(const Icon&);
void drawBaseballCap(const Icon&);
void drawStarsAndStripes(const Icon&);
void drawPaperFan(const Icon&);
void drawRamenBowl(const Icon&);
void drawDaruma(const Icon&);
void drawRisingSun(const Icon&);
void drawStroopwafel(const Icon&);
void drawCanalBoat(const Icon&);
void drawDelftTile(const Icon&);
void drawDutchFlag(const Icon&);
void drawBabouche(const Icon&);
void drawSpiceCone(const Icon&);
void drawTagine(const Icon&);
void drawMoroccanStar(const Icon&);
void drawFlipFlop(const Icon&);
void drawCaipirinha(const Icon&);
void drawToucan(const Icon&);
void drawBrazilFlag(const Icon&);
// From here the runs are ten long, 4 * 10 = 40 declarations, which brings the total to 64.
void drawTeacup(const Icon&);
void drawUmbrella(const Icon&);
void drawRedBus(const Icon&);
void drawScone(const Icon&);
void drawPhoneBox(const Icon&);
void drawGuardHat(const Icon&);
void drawBlackCab(const Icon&);
void drawBigBen(const Icon&);
void drawUnionFlag(const Icon&);
void drawCrownJewel(const Icon&);
void drawGelato(const Icon&);
void drawEspresso(const Icon&);
void drawSpaghetti(const Icon&);
void drawOliveBranch(const Icon&);
void drawVespa(const Icon&);
void drawAmphora(const Icon&);
void drawRomanHelmet(const Icon&);
void drawColosseum(const Icon&);
void drawItalianFlag(const Icon&);
void drawTreviCoin(const Icon&);
void drawTeaGlass(const Icon&);
void drawSimit(const Icon&);
void drawLokum(const Icon&);
void drawFez(const Icon&);
void drawEvilEye(const Icon&);
void drawMosaicLamp(const Icon&);
void drawFerry(const Icon&);
void drawBlueMosque(const Icon&);
void drawTurkishFlag(const Icon&);
void drawGoldenTulip(const Icon&);
void drawSurfboard(const Icon&);
void drawBoomerang(const Icon&);
void drawBeachBall(const Icon&);
void drawSeashell(const Icon&);
void drawKoala(const Icon&);
void drawSunglasses(const Icon&);
void drawLifebuoy(const Icon&);
void drawOperaHouse(const Icon&);
void drawSouthernCross(const Icon&);
void drawBlackOpal(const Icon&);

}  // namespace artgen
