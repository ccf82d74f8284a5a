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
};

// Same size as `wall` and covering all of it: alpha >= 0.97 on every pixel.
Canvas drawDirt(const Canvas& wall, const DirtStyle& style);

}  // namespace artgen
