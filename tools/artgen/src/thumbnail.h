#pragma once
// 512 x 512 level card: the clean building in front of its city, framed.
#include "canvas.h"

namespace artgen {

Canvas drawThumbnail(const Canvas& wall, const Canvas& background);

}  // namespace artgen
