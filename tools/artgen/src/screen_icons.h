#pragma once
// Icons of the game's screens (upgrades, album, cities, lock, video, tutorial hand...), drawn in
// the stickers' bold look on a transparent 128 x 128 square, plus the rays behind rewards and the
// placeholder shown for a missing picture.
#include <vector>

#include "canvas.h"

namespace artgen {

struct ScreenIcon {
    const char* name;
    Canvas (*draw)();
};

const std::vector<ScreenIcon>& screenIcons();

}  // namespace artgen
