#pragma once
// Facades assembled from a recipe: a body of one material, rows of windows, a roof, and a ground
// floor that tells the building's use (a shop, a house door, a monument's portico), or a landmark
// tower rising from a lower block. The same kit gives every city its houses and monuments.
#include <cstdint>
#include <string>

#include "canvas.h"
#include "facade_parts.h"
#include "paint.h"

namespace artgen {

enum class RoofKind { Cornice, Gable, SteppedGable, Mansard, Pediment, Dome, Pagoda, Crenellated };
enum class GroundKind { Shop, Door, Portico, Arcade };
enum class TowerTop { ClockSpire, Dome, Minaret, Pagoda, Sails, Crown };

struct FacadeRecipe {
    Paint body;
    Color trim;                  // ledges, cornices, copings
    RoofKind roof = RoofKind::Cornice;
    Color roofColor = hex(0x8a5a4a);
    float roofLine = 240;        // the body starts here; above it only the roof
    int floors = 3;
    int bays = 3;
    WindowStyle window;
    bool shutters = false;
    Color shutterColor = hex(0x2f5b46);
    bool balconies = false;
    Color iron = hex(0x2e3440);
    bool flowerBoxes = false;
    Color flower = hex(0xff5d73);
    GroundKind ground = GroundKind::Door;
    std::string sign;            // shop sign or monument inscription
    Color signBoard = hex(0x24523f), signInk = hex(0xf5d27a);
    Color awningA = hex(0xd93a4a), awningB = hex(0xfff4e6);
    Color door = hex(0x6b3b24);
    // Landmark: a tower of this width above the block, topped by `top`.
    bool tower = false;
    TowerTop top = TowerTop::ClockSpire;
    bool minarets = false;       // slender towers beside a dome
    Color accent = hex(0xf6c85f);  // gilding, clock faces, finials
    uint32_t seed = 1;
};

// 768 x 1152, transparent above the roof line (and beside a tower).
Canvas drawFacade(const FacadeRecipe& recipe);

}  // namespace artgen
