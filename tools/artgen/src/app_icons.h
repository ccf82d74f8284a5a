#pragma once
// The browser game's app icon (home screen, task switcher, install prompt): a shop front half
// washed, a sparkle where the grime ends, on the sky. Drawn at 512 x 512 and scaled down.
#include <vector>

#include "canvas.h"

namespace artgen {

struct AppIcon {
    const char* name;
    int size;
    // Full bleed: a platform cuts its own shape out of it, and keeps the middle 80 % (maskable).
    bool fullBleed;
};

const std::vector<AppIcon>& appIcons();
Canvas drawAppIcon(const AppIcon& icon);

}  // namespace artgen
