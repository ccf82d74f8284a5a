/*
 * Joins a category and a string id into the key used for inventory counts, prices and upgrades.
 * The fixed types below spare callers from building common keys themselves, and the hash lets the
 * type serve as a key in unordered containers.
 */
#pragma once
// The game's item type, with the fixed types every system names.
#include <cstddef>
#include <string>

#include "game/meta/SavedDataTUCategory.h"
#include "toolkit/inventory/TUTypeStrId.h"

class SavedDataTUType : public Kesta::Toolkit::Inventory::TUTypeStrId<SavedDataTUCategory> {
 public:
  // Declared because the constructor below would otherwise suppress the implicit default one.
  SavedDataTUType() = default;
  SavedDataTUType(SavedDataTUCategory category, std::string idValue) : TUTypeStrId(category, std::move(idValue)) {}

  // The category's name (the id is not part of it); the number for a category the game lacks.
  std::string ToString() const;

  // Only declared here: the class is still incomplete at this point, so its own objects cannot be
  // initialised until after the closing brace.
  static const SavedDataTUType CURRENCY;
  static const SavedDataTUType BEST_SCORE_DEFAULT;
  static const SavedDataTUType PLAYER_LEVEL;
  static const SavedDataTUType CURRENT_SECTION_IDX;
  static const SavedDataTUType HAND_CLEAN_SIZE_LEVEL;
  static const SavedDataTUType AUTO_CLEAN_SIZE_LEVEL;
  static const SavedDataTUType AUTO_CLEAN_SPEED_LEVEL;
  static const SavedDataTUType AUTO_CLEAN_COUNT_LEVEL;
  static const SavedDataTUType IDLE_LEVEL;
  static const SavedDataTUType SECTION_REWARDS_LEVEL;
};

// Being inline, these definitions can sit in a header included by many sources and still give one
// object each. A new fixed type needs both a declaration above and a definition here.
inline const SavedDataTUType SavedDataTUType::CURRENCY{SavedDataTUCategory::CURRENCY, ""};
inline const SavedDataTUType SavedDataTUType::BEST_SCORE_DEFAULT{SavedDataTUCategory::BEST_SCORE_DEFAULT, ""};
inline const SavedDataTUType SavedDataTUType::PLAYER_LEVEL{SavedDataTUCategory::PLAYER_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::CURRENT_SECTION_IDX{SavedDataTUCategory::CURRENT_SECTION_IDX, ""};
inline const SavedDataTUType SavedDataTUType::HAND_CLEAN_SIZE_LEVEL{SavedDataTUCategory::HAND_CLEAN_SIZE_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL{SavedDataTUCategory::AUTO_CLEAN_SIZE_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL{SavedDataTUCategory::AUTO_CLEAN_SPEED_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL{SavedDataTUCategory::AUTO_CLEAN_COUNT_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::IDLE_LEVEL{SavedDataTUCategory::IDLE_LEVEL, ""};
inline const SavedDataTUType SavedDataTUType::SECTION_REWARDS_LEVEL{SavedDataTUCategory::SECTION_REWARDS_LEVEL, ""};

// Picked up by std::unordered_map and std::unordered_set without naming a hasher. Types that
// compare equal must return the same hash code, or lookups would miss them.
template <>
struct std::hash<SavedDataTUType> {
  size_t operator()(const SavedDataTUType& value) const { return value.GetHashCode(); }
};
