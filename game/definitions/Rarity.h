#pragma once
#include <cstdint>

enum class Rarity : int32_t { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

// Read from files as a number, so any other value can arrive.
constexpr bool IsKnownRarity(Rarity rarity) { return rarity >= Rarity::COMMON && rarity <= Rarity::LEGENDARY; }
inline constexpr const char* UnknownRarityProblem = "must be a known rarity (0 to 3)";
