#pragma once
// What stands behind a facade's roof line: the upper floors or party wall of a
// taller neighbour, so a wall picture is opaque over its whole rectangle while
// the facade in front still reads as one building.
#include <functional>

#include "canvas.h"
#include "facade_parts.h"
#include "paint.h"

namespace artgen {

struct Backdrop {
    Paint surface;                       // the neighbour's wall
    WindowStyle window;
    Vec2 windowSize{80, 110};
    Vec2 spacing{160, 170};              // grid of window centres...
    Vec2 origin{80, 40};                 // ...through this one
    Color sill = hex(0xd8d2c6);          // ledge under each window
    Color haze{0.1f, 0.12f, 0.2f, 0.2f};  // pushes the neighbour back
    // Extra pieces behind the facade (chimneys, plants), drawn before the haze.
    std::function<void(Canvas&)> details;
};

// Neighbour wall, windows where the facade leaves them at least half visible,
// a soft contact shadow around the facade's outline, then the facade on top.
Canvas wallWithBackdrop(const Canvas& facade, const Backdrop& backdrop);

}  // namespace artgen
