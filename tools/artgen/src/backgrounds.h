#pragma once
// City backgrounds, 1080 x 1920: sky, a landmark skyline and a street strip.
#include "canvas.h"

namespace artgen {

Canvas parisBackground();
Canvas newyorkBackground();
Canvas tokyoBackground();
Canvas amsterdamBackground();
Canvas marrakechBackground();
Canvas rioBackground();

}  // namespace artgen
