#pragma once
// A surface's name as the player reads it: from the current locale table, else its authored title.
#include <string>

#include "game/definitions/SurfaceDef.h"

std::string LocalizedTitle(const Engine::Scene& scene, const SurfaceDef& surface);
