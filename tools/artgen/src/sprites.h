#pragma once
// Game sprites: the player's pressure-washer, the robot helper, particles
// and small UI pieces.
#include "canvas.h"

namespace artgen {

// 256 x 256; the nozzle orifice is exactly at the centre (128, 128).
Canvas drawWasher();
// 256 x 256 washer robot facing right.
Canvas drawAutocleaner();

// 64 x 64 white particles meant to be tinted.
Canvas drawDroplet();
Canvas drawSparkle();
Canvas drawStar();
Canvas drawBubble();
Canvas drawSoftBlob();

Canvas drawCoin();         // 128 x 128
Canvas drawPanel();        // 64 x 64, 9-slice friendly
Canvas drawScratchCard();  // 512 x 512, opaque

}  // namespace artgen
