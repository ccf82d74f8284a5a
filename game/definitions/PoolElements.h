#pragma once
// The weighted pools of the game definition.
#include "game/definitions/Rarity.h"
#include "toolkit/core/RandomPoolUtils.h"

using StickersCountElem = Kesta::Toolkit::RandomPoolElement<int>;
using RarityElem = Kesta::Toolkit::RandomPoolElement<Rarity>;
