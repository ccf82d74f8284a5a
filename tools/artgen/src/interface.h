#pragma once
// The interface's look: nine-sliced buttons, popups and gauges, toggles and a disc, white or
// light so that images tint them, plus the slice borders the game reads for each.
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

struct InterfacePicture {
    const char* name;
    Canvas (*draw)();
    // Edges kept unstretched when nine-sliced, in pixels: left, bottom, right, top (0 = not sliced).
    int left, bottom, right, top;
};

const std::vector<InterfacePicture>& interfacePictures();
// {"name": {"left": .., "bottom": .., "right": .., "top": ..}, ...} for every sliced picture.
std::string slicesJson();

}  // namespace artgen
