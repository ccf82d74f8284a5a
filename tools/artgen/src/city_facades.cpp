/*
 * Describes the buildings of ten cities as data and turns them into a flat list of pictures to
 * draw. kits() fills one CityKit per city with a dirt style, a backdrop and its facade recipes;
 * kitFacades() walks them in order, joins city and kind into a picture name, and wraps each recipe
 * in a callable, so no facade is drawn until that callable runs. The kind of a building picks its
 * name ending and its grime, while the recipe holds its looks. Dirt seeds are handed out by
 * position in the list, so the order of the entries matters.
 */
#include "city_facades.h"

#include "facade_kit.h"
#include "facades.h"
#include "surfaces.h"

namespace artgen {

namespace {

// Drives both dirtFor() and suffix(), so a new value needs a case in each. Without one it would
// get the city's plain dirt and the bare city name, which is the name a shop already uses.
enum class Kind { Shop, House, Monument, Landmark };

// Each kind of building gathers its own grime: tags and mud on shop fronts, moss and rain on
// houses, soot and pigeons on monuments, rust and soot on the tall landmarks.
DirtStyle dirtFor(Kind kind, DirtStyle city, uint32_t seed) {
    // The style comes in by value, so these changes stay with one building and the kit's own copy
    // serves the next. Fields that a case leaves alone keep the city's value: Marrakech's dust of
    // 0.35 reaches all three of its buildings, while its mossAmount of 0.4 holds for the monument
    // and the landmark and gives way to 1.35 on the house.
    city.seed = seed;
    switch (kind) {
        case Kind::Shop:
            city.drips = 30;
            city.mudSplats = 9;
            city.soot = 0.8f;
            break;
        case Kind::House:
            // Keeps the first tag at most, so ZAP and LOL become just ZAP. The min() matters for a
            // city without tags, where a plain resize to 1 would add an empty word.
            city.tags.resize(std::min<size_t>(city.tags.size(), 1));
            city.mossAmount = 1.35f;
            city.drips = 70;
            city.mudSplats = 4;
            break;
        case Kind::Monument:
            // With no tags left, drawDirt() skips its tag loop and never looks at tagColors, so
            // those can stay filled.
            city.tags.clear();
            city.soot = 1.6f;
            city.birdDroppings = 45;
            city.drips = 40;
            city.mudSplats = 3;
            break;
        case Kind::Landmark:
            city.tags.clear();
            city.soot = 1.3f;
            city.rustStreaks = 12;
            city.birdDroppings = 20;
            city.mudSplats = 2;
            break;
    }
    return city;
}

// Fixes the frame width at 8 and leaves the glass colours at the defaults of WindowStyle; a recipe
// that needs other values fills a WindowStyle itself, as the Rome arena does. Designated
// initialisers have to follow the order of the struct's members.
WindowStyle window(Color frame, int panesX, int panesY, WindowTop top = WindowTop::Flat, bool curtains = false) {
    return {.frame = frame, .frameWidth = 8, .panesX = panesX, .panesY = panesY, .top = top, .curtains = curtains};
}

Paint plaster(uint32_t hexColor, uint32_t seed) { return plasterPaint(hex(hexColor), 0.05f, 140, seed); }
Paint stone(uint32_t hexColor, uint32_t seed, bool rusticated = false) {
    // The joint is derived from the stone, 18 percent of the way to black, so recolouring a wall
    // keeps its joints in step: a red channel of 233 gives about 191. brick() instead takes its
    // mortar as a colour of its own.
    return stonePaint({.stone = hex(hexColor), .joint = shade(hex(hexColor), -0.18f), .width = 124, .height = 44,
                       .jointWidth = 2, .variation = 0.03f, .rusticated = rusticated, .seed = seed});
}
Paint brick(uint32_t hexColor, uint32_t mortar, uint32_t seed) {
    return brickPaint({.brick = hex(hexColor), .mortar = hex(mortar), .width = 44, .height = 17, .joint = 3,
                       .variation = 0.09f, .seed = seed});
}

// A plain neighbour of the given wall paint.
Backdrop neighbour(Paint surface, Color frame, Color sill) {
    // The paint is taken by value and moved into the result, which spares a further copy. Only
    // wall, frame and sill vary between the cities that use this; a change to the windows, spacing
    // or haze shows in all of them.
    return {.surface = std::move(surface),
            .window = {.frame = frame, .glassTop = hex(0x9fb4c8), .glassBottom = hex(0x4d6480), .frameWidth = 6,
                       .panesX = 2, .panesY = 3},
            .windowSize = {70, 112},
            .spacing = {132, 168},
            .origin = {66, 30},
            .sill = sill,
            .haze = {0.14f, 0.16f, 0.26f, 0.18f},
            .details = {}};
}

// One city's entry while the list is built. The dirt is a template that dirtFor() adapts to each
// building and gives its own seed, and the backdrop callable is shared by all facades of the city.
struct CityKit {
    std::string city;
    DirtStyle dirt;
    std::function<Backdrop()> backdrop;
    std::vector<std::pair<Kind, FacadeRecipe>> facades;
};

// Sets the three values that each recipe has to choose; whatever is not assigned afterwards keeps
// its FacadeRecipe default. The calls below pass the same seed here and to the wall paint, and no
// two buildings share one, so a copied recipe needs a new number in both places.
FacadeRecipe base(Paint body, uint32_t trim, uint32_t seed) {
    FacadeRecipe r;
    r.body = std::move(body);
    r.trim = hex(trim);
    r.seed = seed;
    return r;
}

// Adds one block per city. The order of the blocks, and of the facades inside them, becomes the
// order of the result of kitFacades(). Appending at the end leaves the dirt seeds of earlier
// entries untouched, while inserting shifts every later one.
std::vector<CityKit> kits() {
    std::vector<CityKit> list;
    // Returns a pointer into the vector, which the next add() may reallocate. Each block therefore
    // finishes with its k before the next city is added; a pointer kept across blocks could
    // dangle.
    auto add = [&](std::string city, DirtStyle dirt, std::function<Backdrop()> backdrop) {
        list.push_back({std::move(city), std::move(dirt), std::move(backdrop), {}});
        return &list.back();
    };

    {  // Paris: a Haussmann house, a museum and the gilded dome.
        CityKit* k = add("paris", {hex(0x6b6152), hex(0x5f7a3a), {"ZAP", "LOL"}, {hex(0xff4fa3), hex(0x3fd0ff)}, 0}, parisBackdrop);
        FacadeRecipe house = base(plaster(0xf0e2c6, 71), 0xf7efdc, 71);
        house.roof = RoofKind::Mansard;
        house.roofColor = hex(0x7f93ab);
        house.window = window(hex(0xfaf6ee), 2, 3, WindowTop::Flat, true);
        house.balconies = true;
        house.flowerBoxes = true;
        house.door = hex(0x2f5d8a);
        // The recipe is copied into the list here, so all its fields have to be set before this
        // line; later changes to the local variable would not reach the kit.
        k->facades.push_back({Kind::House, house});
        FacadeRecipe museum = base(stone(0xe9dcc0, 72), 0xf3ead6, 72);
        museum.roof = RoofKind::Pediment;
        museum.floors = 2;
        museum.window = window(hex(0xfaf6ee), 2, 3, WindowTop::Round);
        museum.ground = GroundKind::Portico;
        museum.sign = "MUSEE";
        museum.accent = hex(0xe2b73c);
        k->facades.push_back({Kind::Monument, museum});
        FacadeRecipe dome = base(stone(0xe6d8b8, 73, true), 0xf3ead6, 73);
        // Every recipe with a tower pairs a single floor with a roofLine of 600 or more and also
        // names its top. The Rome arena, the one landmark without a tower, has a roofLine of 200
        // and three floors instead.
        dome.roofLine = 600;
        dome.floors = 1;
        dome.window = window(hex(0xfaf6ee), 2, 2, WindowTop::Round);
        dome.ground = GroundKind::Arcade;
        dome.tower = true;
        dome.top = TowerTop::Dome;
        dome.roofColor = hex(0x6f86a6);
        dome.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, dome});
    }
    {  // New York: a brownstone, the public library and an art-deco crown.
        CityKit* k = add("newyork", {hex(0x57524e), hex(0x55703a), {"YO!", "NYC"}, {hex(0xffd23f), hex(0x9b5cff)}, 0}, newyorkBackdrop);
        FacadeRecipe house = base(stone(0x7d4f3e, 81), 0xa8826a, 81);
        house.floors = 4;
        house.window = window(hex(0xefe6d8), 2, 2);
        house.balconies = true;
        // Overrides the default iron colour, which the Paris house keeps for its own balconies.
        house.iron = hex(0x1f2226);
        house.door = hex(0x3a2418);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe library = base(stone(0xd9d4c8, 82), 0xe9e4d8, 82);
        library.roof = RoofKind::Pediment;
        library.floors = 2;
        library.window = window(hex(0xf4f0e6), 3, 3, WindowTop::Round);
        library.ground = GroundKind::Portico;
        library.sign = "LIBRARY";
        library.accent = hex(0xd8b04a);
        k->facades.push_back({Kind::Monument, library});
        FacadeRecipe crown = base(stone(0xd8cfbd, 83), 0xe8e0cf, 83);
        crown.roofLine = 640;
        crown.floors = 1;
        crown.bays = 4;
        crown.window = window(hex(0xbfc8d2), 2, 2);
        crown.ground = GroundKind::Door;
        crown.tower = true;
        crown.top = TowerTop::Crown;
        crown.accent = hex(0xcfd8e2);
        k->facades.push_back({Kind::Landmark, crown});
    }
    {  // Tokyo: a wooden machiya, a shrine hall and the five-storey pagoda.
        CityKit* k = add("tokyo", {hex(0x5b5b60), hex(0x5a7840), {"BOOM", "KAWA"}, {hex(0x3ff0c0), hex(0xff7a3f)}, 0}, tokyoBackdrop);
        FacadeRecipe house = base(plaster(0xefe7d6, 91), 0x6b4a35, 91);
        house.roof = RoofKind::Pagoda;
        house.roofColor = hex(0x4a5566);
        house.floors = 2;
        // The same brown, 0x6b4a35, is also the trim and the door of this house, so a change of
        // tone has to be made in all three places.
        house.window = window(hex(0x6b4a35), 4, 3);
        // The ground floor and the kind are chosen independently. This building has a shop front
        // yet is pushed as a House, so it gets the house grime, keeps one tag and is named
        // tokyo_house.
        house.ground = GroundKind::Shop;
        house.sign = "RAMEN";
        house.signBoard = hex(0x2b2b33);
        house.signInk = hex(0xfff1e0);
        house.awningA = hex(0x1f3c73);
        house.awningB = hex(0xf4f1ea);
        house.door = hex(0x6b4a35);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe shrine = base(plaster(0xd2452f, 92), 0xf1e4c8, 92);
        shrine.roof = RoofKind::Pagoda;
        shrine.roofColor = hex(0x2f333d);
        shrine.floors = 2;
        shrine.bays = 4;
        shrine.window = window(hex(0xf1e4c8), 3, 2);
        shrine.ground = GroundKind::Arcade;
        shrine.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Monument, shrine});
        // Trim, window frame, roof and accent colours repeat those of the shrine above, with a
        // slightly darker red for the wall. Recolouring one of the two means editing both if they
        // are to keep matching.
        FacadeRecipe pagoda = base(plaster(0xc9402e, 93), 0xf1e4c8, 93);
        pagoda.roofLine = 700;
        pagoda.floors = 1;
        pagoda.window = window(hex(0xf1e4c8), 3, 2);
        pagoda.ground = GroundKind::Door;
        pagoda.tower = true;
        pagoda.top = TowerTop::Pagoda;
        pagoda.roofColor = hex(0x2f333d);
        pagoda.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, pagoda});
    }
    {  // Amsterdam: a neck-gabled house, the station's brick arcade and the church spire.
        CityKit* k = add("amsterdam", {hex(0x5f5a50), hex(0x4e7a36), {"FIETS", "HOI"}, {hex(0xff8a1f), hex(0x46b4ff)}, 0}, amsterdamBackdrop);
        FacadeRecipe house = base(brick(0x5e3b2e, 0xc8b8a4, 101), 0xfbf8f1, 101);
        house.roof = RoofKind::Gable;
        // Both gabled houses, this one and the one in Istanbul, set a roofLine of 300, while the
        // mansard and pediment recipes keep the default.
        house.roofLine = 300;
        house.window = window(hex(0xfbf8f1), 3, 3);
        house.shutters = true;
        house.shutterColor = hex(0x2f5b46);
        house.flowerBoxes = true;
        house.door = hex(0x2f5b46);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe station = base(brick(0x9a4634, 0xd8c8b0, 102), 0xf0e6d2, 102);
        station.roof = RoofKind::Crenellated;
        station.bays = 4;
        station.window = window(hex(0xf0e6d2), 2, 3, WindowTop::Round);
        station.ground = GroundKind::Arcade;
        k->facades.push_back({Kind::Monument, station});
        FacadeRecipe church = base(brick(0x8e4a36, 0xd0bea6, 103), 0xf0e6d2, 103);
        church.roofLine = 620;
        church.floors = 1;
        church.window = window(hex(0xf0e6d2), 2, 3, WindowTop::Round);
        church.ground = GroundKind::Door;
        church.tower = true;
        church.top = TowerTop::ClockSpire;
        church.roofColor = hex(0x5f9e8a);
        church.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, church});
    }
    {  // Marrakech: a riad wall, a medersa arcade and the minaret.
        // Dust and moss are set before add() is called, because the style is copied into the kit
        // at that point and later changes to this variable would be lost.
        DirtStyle dust{hex(0x7e6448), hex(0x6a7a3a), {"SALAM", "ZIG"}, {hex(0x3fd0ff), hex(0xff4fa3)}, 0};
        dust.dust = 0.35f;
        dust.mossAmount = 0.4f;
        CityKit* k = add("marrakech", dust, marrakechBackdrop);
        FacadeRecipe riad = base(plaster(0xd9825b, 111), 0xf3d9b8, 111);
        riad.roof = RoofKind::Crenellated;
        riad.floors = 2;
        riad.window = window(hex(0x3f8a6a), 2, 3, WindowTop::Horseshoe);
        riad.shutters = true;
        riad.shutterColor = hex(0x7a4a2a);
        riad.door = hex(0x2f7a5a);
        k->facades.push_back({Kind::House, riad});
        FacadeRecipe medersa = base(plaster(0xe3bb8a, 112), 0xf6e2c2, 112);
        medersa.roof = RoofKind::Crenellated;
        medersa.bays = 4;
        medersa.window = window(hex(0x2f6f8f), 1, 3, WindowTop::Horseshoe);
        medersa.ground = GroundKind::Arcade;
        medersa.door = hex(0x2f6f8f);
        k->facades.push_back({Kind::Monument, medersa});
        FacadeRecipe minaret = base(plaster(0xd08a64, 113), 0xf3d9b8, 113);
        minaret.roofLine = 640;
        minaret.floors = 1;
        minaret.window = window(hex(0x3f8a6a), 1, 3, WindowTop::Horseshoe);
        minaret.ground = GroundKind::Arcade;
        minaret.tower = true;
        minaret.top = TowerTop::Minaret;
        minaret.roofColor = hex(0x3f8a6a);
        minaret.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, minaret});
    }
    {  // Rio de Janeiro: a colonial house, the municipal theatre and the blue-domed church.
        CityKit* k = add("rio", {hex(0x5d6450), hex(0x3f8a3a), {"RIO!", "GOL"}, {hex(0x4fe05a), hex(0xffb000)}, 0}, rioBackdrop);
        FacadeRecipe house = base(plaster(0xf2c14e, 121), 0xfbf6ea, 121);
        house.floors = 2;
        house.window = window(hex(0xfbf6ea), 2, 3, WindowTop::Round);
        house.shutters = true;
        house.shutterColor = hex(0x2f7fc0);
        house.flowerBoxes = true;
        house.flower = hex(0xff7ab0);
        house.door = hex(0x2f7fc0);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe theatre = base(stone(0xefe8dc, 122), 0xfaf6ee, 122);
        theatre.roof = RoofKind::Pediment;
        theatre.floors = 2;
        theatre.window = window(hex(0xfaf6ee), 2, 3, WindowTop::Round);
        theatre.ground = GroundKind::Portico;
        theatre.sign = "TEATRO";
        theatre.accent = hex(0x3fae5a);
        k->facades.push_back({Kind::Monument, theatre});
        FacadeRecipe church = base(plaster(0xf4efe4, 123), 0xe8d8b0, 123);
        church.roofLine = 620;
        church.floors = 1;
        church.window = window(hex(0xe8d8b0), 2, 3, WindowTop::Round);
        // The other porticos in the list stand under a pediment; this one goes with a tower and
        // dome, since the ground floor is chosen apart from what rises above it.
        church.ground = GroundKind::Portico;
        church.sign = "IGREJA";
        church.tower = true;
        church.top = TowerTop::Dome;
        church.roofColor = hex(0x3f8fd0);
        church.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, church});
    }
    {  // London: a pub, a Georgian terrace, a museum and the clock tower.
        // The backdrop is a lambda rather than a finished Backdrop, so the neighbour and its wall
        // paint are made only when the callable runs. Its seed 131 sits between the facade seeds
        // 130 and 132 to 134, and the neighbours of Rome, Istanbul and Sydney are numbered in the
        // same way.
        CityKit* k = add("london", {hex(0x5a5752), hex(0x4f7038), {"OI!", "MIND"}, {hex(0xff3b5c), hex(0x39c6ff)}, 0}, [] {
            return neighbour(brick(0x6e5a4a, 0xa89a88, 131), hex(0xe8e2d6), hex(0xd8d2c6));
        });
        FacadeRecipe pub = base(brick(0x7a3a2a, 0xc8b8a4, 130), 0xf1ebdd, 130);
        pub.window = window(hex(0xf6f2ea), 2, 3);
        pub.ground = GroundKind::Shop;
        pub.sign = "PUB";
        pub.signBoard = hex(0x1f4a34);
        pub.signInk = hex(0xf2c94c);
        pub.awningA = hex(0x1f4a34);
        pub.awningB = hex(0xf1ebdd);
        pub.door = hex(0x1f4a34);
        pub.flowerBoxes = true;
        // The shop goes in first, which keeps the order described in the header, and suffix() adds
        // nothing for it, so its picture is called just london.
        k->facades.push_back({Kind::Shop, pub});
        FacadeRecipe terrace = base(brick(0xb8a070, 0xe6dcc4, 132), 0xfbf8f1, 132);
        terrace.floors = 3;
        terrace.window = window(hex(0xfbf8f1), 2, 3, WindowTop::Flat, true);
        terrace.balconies = true;
        terrace.iron = hex(0x1f2226);
        terrace.door = hex(0xa8202a);
        k->facades.push_back({Kind::House, terrace});
        FacadeRecipe museum = base(stone(0xe8e2d2, 133), 0xf2eee2, 133);
        museum.roof = RoofKind::Pediment;
        museum.floors = 2;
        museum.window = window(hex(0xf6f2ea), 2, 3);
        museum.ground = GroundKind::Portico;
        museum.sign = "MUSEUM";
        museum.accent = hex(0xd8b04a);
        k->facades.push_back({Kind::Monument, museum});
        FacadeRecipe clock = base(stone(0xcdb98a, 134), 0xe6d6a8, 134);
        clock.roofLine = 620;
        clock.floors = 1;
        clock.bays = 4;
        clock.window = window(hex(0xe6d6a8), 2, 3, WindowTop::Round);
        clock.ground = GroundKind::Arcade;
        clock.tower = true;
        clock.top = TowerTop::ClockSpire;
        clock.roofColor = hex(0x4a5a6a);
        clock.accent = hex(0xf2c14e);
        k->facades.push_back({Kind::Landmark, clock});
    }
    {  // Rome: a gelateria, an ochre house, a temple front and the amphitheatre.
        CityKit* k = add("rome", {hex(0x6b5e4c), hex(0x5f7a3a), {"ROMA", "CIAO"}, {hex(0xff5a3c), hex(0x40d0a0)}, 0}, [] {
            return neighbour(plaster(0xb97a52, 141), hex(0xf0e2c6), hex(0xe0d2b6));
        });
        FacadeRecipe shop = base(plaster(0xdca15e, 140), 0xf3e6cc, 140);
        shop.window = window(hex(0xf3e6cc), 2, 3);
        shop.shutters = true;
        shop.shutterColor = hex(0x3f6e3a);
        shop.ground = GroundKind::Shop;
        shop.sign = "GELATO";
        shop.signBoard = hex(0x3f6e3a);
        shop.signInk = hex(0xfff4e0);
        shop.awningA = hex(0x3f8f4a);
        shop.awningB = hex(0xfff4e6);
        k->facades.push_back({Kind::Shop, shop});
        FacadeRecipe house = base(plaster(0xc2643f, 142), 0xf1dcc0, 142);
        house.window = window(hex(0xf1dcc0), 2, 3);
        house.shutters = true;
        house.shutterColor = hex(0x4a6a3a);
        house.flowerBoxes = true;
        house.flower = hex(0xff4f6a);
        house.door = hex(0x5a3a24);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe temple = base(stone(0xe6dcc6, 143), 0xf0e8d6, 143);
        temple.roof = RoofKind::Pediment;
        temple.floors = 2;
        temple.window = window(hex(0xf0e8d6), 1, 2, WindowTop::Round);
        temple.ground = GroundKind::Portico;
        temple.sign = "SPQR";
        temple.accent = hex(0xd8b04a);
        k->facades.push_back({Kind::Monument, temple});
        FacadeRecipe arena = base(stone(0xd9c9a6, 144), 0xe8dcc0, 144);
        arena.roofLine = 200;
        arena.floors = 3;
        arena.bays = 4;
        // Written out because window() sets neither glass colour and fixes the frame at 8. Here
        // the glass runs from brown to a darker brown in a single pane, inside a frame 10 wide.
        arena.window = {.frame = hex(0xe8dcc0), .glassTop = hex(0x6a4a36), .glassBottom = hex(0x3a2a22), .frameWidth = 10,
                        .panesX = 1, .panesY = 1, .top = WindowTop::Round};
        arena.ground = GroundKind::Arcade;
        k->facades.push_back({Kind::Landmark, arena});
    }
    {  // Istanbul: a tea house, a wooden Ottoman house, a domed bath and the great mosque.
        // MERHABA is the longest tag in the list and, being first, the one that the house keeps.
        // drawDirt() measures the word and moves it inwards when it would come too close to a side
        // of the wall.
        CityKit* k = add("istanbul", {hex(0x5f5a56), hex(0x55703a), {"MERHABA", "YO"}, {hex(0xff4f7a), hex(0x38c8ff)}, 0}, [] {
            return neighbour(plaster(0x9aa8b4, 151), hex(0xeee8dc), hex(0xd8d2c6));
        });
        FacadeRecipe tea = base(plaster(0x8fbfd8, 150), 0xf4f0e6, 150);
        tea.window = window(hex(0xf4f0e6), 2, 3, WindowTop::Round);
        tea.ground = GroundKind::Shop;
        tea.sign = "CAY";
        tea.signBoard = hex(0xb0282e);
        tea.signInk = hex(0xfff4e0);
        tea.awningA = hex(0xb0282e);
        tea.awningB = hex(0xfff4e6);
        tea.flowerBoxes = true;
        k->facades.push_back({Kind::Shop, tea});
        FacadeRecipe house = base(plaster(0xe0b050, 152), 0x7a4a2a, 152);
        house.roof = RoofKind::Gable;
        house.roofLine = 300;
        house.window = window(hex(0xf6efe0), 2, 3);
        house.shutters = true;
        house.shutterColor = hex(0x7a4a2a);
        house.door = hex(0x7a4a2a);
        k->facades.push_back({Kind::House, house});
        FacadeRecipe bath = base(stone(0xe4d8c0, 153), 0xf2eadb, 153);
        // Dome exists in two enums. Here it is the roof of the building itself, while the mosque
        // below leaves roof at its default and gets its dome through tower and top.
        bath.roof = RoofKind::Dome;
        bath.roofLine = 320;
        bath.floors = 2;
        bath.bays = 4;
        bath.window = window(hex(0x2f6f8f), 1, 2, WindowTop::Round);
        bath.ground = GroundKind::Arcade;
        bath.roofColor = hex(0x8a96a6);
        bath.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Monument, bath});
        FacadeRecipe mosque = base(stone(0xd8cdb8, 154), 0xece4d4, 154);
        mosque.roofLine = 640;
        mosque.floors = 1;
        mosque.bays = 4;
        mosque.window = window(hex(0x2f6f8f), 1, 2, WindowTop::Round);
        mosque.ground = GroundKind::Arcade;
        mosque.tower = true;
        mosque.top = TowerTop::Dome;
        // Adds to the domed tower rather than replacing it, whereas the Marrakech landmark selects
        // its minaret as the tower top.
        mosque.minarets = true;
        mosque.roofColor = hex(0x7f8fa6);
        mosque.accent = hex(0xf2c94c);
        k->facades.push_back({Kind::Landmark, mosque});
    }
    {  // Sydney: a surf shop, a terrace with iron lace, a sandstone gallery and the opera house.
        DirtStyle salt{hex(0x5c5e58), hex(0x4f7a3a), {"G'DAY", "SURF"}, {hex(0xffb000), hex(0x2fd0ff)}, 0};
        // Set before add() copies the style, as for Marrakech. None of the cases in dirtFor()
        // touch dust, so all four Sydney buildings get this value.
        salt.dust = 0.15f;
        CityKit* k = add("sydney", salt, [] { return neighbour(stone(0xb89a6a, 161), hex(0xf0e8da), hex(0xe0d6c2)); });
        FacadeRecipe shop = base(plaster(0xe2c08a, 160), 0xfaf4e6, 160);
        shop.window = window(hex(0xfaf4e6), 2, 3);
        shop.balconies = true;
        shop.iron = hex(0xf4f4f0);
        shop.ground = GroundKind::Shop;
        shop.sign = "SURF";
        shop.signBoard = hex(0x1d6fa3);
        shop.signInk = hex(0xfff4d0);
        shop.awningA = hex(0x1d8fd3);
        shop.awningB = hex(0xfff8ea);
        k->facades.push_back({Kind::Shop, shop});
        FacadeRecipe terrace = base(brick(0xa05a3a, 0xd8c4a8, 162), 0xf6f0e2, 162);
        terrace.floors = 2;
        terrace.window = window(hex(0xf6f0e2), 2, 3, WindowTop::Flat, true);
        terrace.balconies = true;
        terrace.iron = hex(0xf2f2f0);
        terrace.door = hex(0x2a5a3a);
        k->facades.push_back({Kind::House, terrace});
        FacadeRecipe gallery = base(stone(0xdcb679, 163), 0xeccf98, 163);
        gallery.roof = RoofKind::Pediment;
        gallery.floors = 2;
        gallery.window = window(hex(0xf6ecd6), 2, 3);
        gallery.ground = GroundKind::Portico;
        gallery.sign = "GALLERY";
        gallery.accent = hex(0xd8b04a);
        k->facades.push_back({Kind::Monument, gallery});
        // The last argument turns on the rusticated wall, as for the Paris dome. No accent is
        // assigned below, so this recipe keeps the default one.
        FacadeRecipe opera = base(stone(0xc8a48a, 164, true), 0xe8d4c0, 164);
        opera.roofLine = 700;
        opera.floors = 1;
        opera.bays = 4;
        opera.window = window(hex(0xe8d4c0), 3, 2);
        opera.ground = GroundKind::Arcade;
        opera.tower = true;
        opera.top = TowerTop::Sails;
        opera.roofColor = hex(0xf6f3ea);
        k->facades.push_back({Kind::Landmark, opera});
    }
    return list;
}

// The ending is appended directly to the city name, so the underscore belongs to it: rome plus
// Monument gives rome_monument, and a shop stays plain rome.
const char* suffix(Kind kind) {
    switch (kind) {
        case Kind::Shop: return "";
        case Kind::House: return "_house";
        case Kind::Monument: return "_monument";
        case Kind::Landmark: return "_landmark";
    }
    // Reached only by a value outside the enumerators; without it such a call would leave the
    // function with no result.
    return "";
}

}  // namespace

std::vector<FacadeArt> kitFacades() {
    std::vector<FacadeArt> out;
    // Raised by 11 before each use, so the 34 facades get 711, 722 and so on up to 1074. These
    // seeds steer the dirt alone and are separate from the ones in the recipes.
    uint32_t seed = 700;
    // The temporary list lives until the loop ends, so whatever goes into the result has to own
    // its data.
    for (const CityKit& kit : kits()) {
        for (const auto& [kind, recipe] : kit.facades) {
            // The init capture copies the recipe into the callable; a reference would dangle once
            // the list is gone. The backdrop callable is copied for the same reason, once per
            // facade.
            out.push_back({kit.city + suffix(kind), kit.city, [recipe = recipe] { return drawFacade(recipe); }, kit.backdrop,
                           dirtFor(kind, kit.dirt, seed += 11)});
        }
    }
    return out;
}

// Pairs each name, spelled as in kits(), with the function itself, so a background is painted only
// when its entry is called.
std::vector<CityScene> kitCityScenes() {
    return {{"london", londonBackground}, {"rome", romeBackground}, {"istanbul", istanbulBackground}, {"sydney", sydneyBackground}};
}

}  // namespace artgen
