#pragma once
#include <cstdint>

enum class Rarity : int32_t { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };
