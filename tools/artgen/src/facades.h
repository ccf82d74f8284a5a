#pragma once
// One clean facade per city, 768 x 1152, transparent around its roof line, and
// the taller neighbour behind it that fills the rest of the wall picture.
#include "backdrop.h"
#include "canvas.h"

namespace artgen {

constexpr int kWallWidth = 768;
constexpr int kWallHeight = 1152;

Canvas parisFacade();
Canvas newyorkFacade();
Canvas tokyoFacade();
Canvas amsterdamFacade();
Canvas marrakechFacade();
Canvas rioFacade();

Backdrop parisBackdrop();
Backdrop newyorkBackdrop();
Backdrop tokyoBackdrop();
Backdrop amsterdamBackdrop();
Backdrop marrakechBackdrop();
Backdrop rioBackdrop();

}  // namespace artgen
