#pragma once
// Every city's further buildings (a house, a monument and the landmark that closes the city), and
// the four cities whose shop fronts come from the kit too: London, Rome, Istanbul and Sydney.
#include <functional>
#include <string>
#include <vector>

#include "backdrop.h"
#include "canvas.h"
#include "dirt.h"

namespace artgen {

struct FacadeArt {
    std::string picture;  // "<picture>_wall.png" and "<picture>_dirt.png"
    std::string city;
    std::function<Canvas()> facade;
    std::function<Backdrop()> backdrop;
    DirtStyle dirt;
};

// The kit's facades of all cities, the new cities' shop fronts first in each city.
std::vector<FacadeArt> kitFacades();

struct CityScene {
    std::string city;
    std::function<Canvas()> background;
};
// Backgrounds of the cities that have no hand-drawn facade.
std::vector<CityScene> kitCityScenes();

Canvas londonBackground();
Canvas romeBackground();
Canvas istanbulBackground();
Canvas sydneyBackground();

}  // namespace artgen
