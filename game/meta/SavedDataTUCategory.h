#pragma once
// The game's item categories; the numbers are stored in the saved file and must never change.
#include <cstdint>

enum class SavedDataTUCategory : int32_t {
  CURRENCY = 0,
  SKIN = 1,
  BEST_SCORE_DEFAULT = 10,
  PLAYER_LEVEL = 11,
  CURRENT_SECTION_IDX = 12,
  HAND_CLEAN_SIZE_LEVEL = 100,
  AUTO_CLEAN_SPEED_LEVEL = 110,
  AUTO_CLEAN_SIZE_LEVEL = 111,
  AUTO_CLEAN_COUNT_LEVEL = 112,
  SECTION_REWARDS_LEVEL = 120,
  IDLE_LEVEL = 121,
};
