/*
 * Names an item type by its category alone, so two skins with different ids both read SKIN.
 */
#include "game/meta/SavedDataTUType.h"

std::string SavedDataTUType::ToString() const {
  // There is no default case, so compilers that check enum switches can point out a new category
  // left unnamed.
  switch (type) {
    case SavedDataTUCategory::CURRENCY: return "CURRENCY";
    case SavedDataTUCategory::SKIN: return "SKIN";
    case SavedDataTUCategory::BEST_SCORE_DEFAULT: return "BEST_SCORE_DEFAULT";
    case SavedDataTUCategory::PLAYER_LEVEL: return "PLAYER_LEVEL";
    case SavedDataTUCategory::CURRENT_SECTION_IDX: return "CURRENT_SECTION_IDX";
    case SavedDataTUCategory::HAND_CLEAN_SIZE_LEVEL: return "HAND_CLEAN_SIZE_LEVEL";
    case SavedDataTUCategory::AUTO_CLEAN_SPEED_LEVEL: return "AUTO_CLEAN_SPEED_LEVEL";
    case SavedDataTUCategory::AUTO_CLEAN_SIZE_LEVEL: return "AUTO_CLEAN_SIZE_LEVEL";
    case SavedDataTUCategory::AUTO_CLEAN_COUNT_LEVEL: return "AUTO_CLEAN_COUNT_LEVEL";
    case SavedDataTUCategory::SECTION_REWARDS_LEVEL: return "SECTION_REWARDS_LEVEL";
    case SavedDataTUCategory::IDLE_LEVEL: return "IDLE_LEVEL";
  }
  // Reached by a number without an enumerator: 7 gives "7".
  return std::to_string(static_cast<int32_t>(type));
}
