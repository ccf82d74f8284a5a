#pragma once
// The game's sound effects and music loop.
#include "synth.h"

namespace artgen {

Buffer spraySound();    // ~2 s seamless hiss loop
Buffer stickerPop();    // bloop + sparkle chime
Buffer wallCleaned();   // triumphant arpeggio
Buffer coinDing();
Buffer musicLoop();     // 16 s seamless calm loop
Buffer musicLoopEvening();  // 19.2 s seamless slower loop

}  // namespace artgen
