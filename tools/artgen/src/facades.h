#pragma once
// One clean facade per city, 768 x 1152, transparent around the roof line.
#include "canvas.h"

namespace artgen {

constexpr int kWallWidth = 768;
constexpr int kWallHeight = 1152;

Canvas parisWall();
Canvas newyorkWall();
Canvas tokyoWall();
Canvas amsterdamWall();
Canvas marrakechWall();
Canvas rioWall();

}  // namespace artgen
