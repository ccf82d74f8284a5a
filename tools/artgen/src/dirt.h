#pragma once
// The grime layer painted over a clean wall; washing it away reveals the wall.
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

struct DirtStyle {
    Color grime;                     // base grey-brown, tinted per city
    Color moss;
    std::vector<std::string> tags;   // graffiti words
    std::vector<Color> tagColors;
    uint32_t seed;
    // How much of each kind of grime, so every facade gets its own mix.
    float soot = 1;           // roof soot and its dark streaks
    float mossAmount = 1;     // green creeping up from the ground
    int drips = 46;
    int mudSplats = 7;
    int birdDroppings = 0;
    int rustStreaks = 0;
    float dust = 0;           // a sandy film over everything
};

// Same size as `wall` and covering all of it: alpha >= 0.97 on every pixel.
Canvas drawDirt(const Canvas& wall, const DirtStyle& style);

}  // namespace artgen
