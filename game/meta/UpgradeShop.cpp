/*
 * Prices the next level of a stat, decides whether it can be had and carries out the purchase on
 * the inventory passed in. Build must run first, because Buy, IsAnyAffordable and BelowCap
 * dereference the handlers it creates. Buy takes the level from the handler but raises it in the
 * inventory, so the handlers need a refresh before the next purchase, or that one is priced and
 * capped at the old level.
 */
#include "game/meta/UpgradeShop.h"

void UpgradeShop::Build(const CoreGameDef& def, const SavedDataInventory& inventory) {
  CurrentLevelsHandler = std::make_shared<LevelsHandler>(def);
  CurrentLevelsHandler->RefreshAll(def, inventory);
}

bool UpgradeShop::IsBelowCap(const CoreGameDef& def, const BaseLevelHandler& level) const {
  const UpgradableLevelsBase* table = def.GetLevelsDef(level.type);
  // With a cap of 5, level 4 may still rise to 5, and level 5 may not.
  if (!table) return false;
  // A cap of 0 or less means none.
  return table->maxLevel <= 0 || level.levelIdx < table->maxLevel;
}

bool UpgradeShop::CanUpgrade(const CoreGameDef& def, const SavedDataInventory& inventory, const BaseLevelHandler& level,
                             bool free) const {
  if (!IsBelowCap(def, level)) return false;
  return free || inventory.HasCost(GetLevelCost(def, level));
}

SavedDataTU UpgradeShop::GetLevelCost(const CoreGameDef& def, const BaseLevelHandler& level) const {
  return def.GetLevelCost(level.type, level.levelIdx);
}

bool UpgradeShop::Buy(const CoreGameDef& def, SavedDataInventory& inventory, const SavedDataTUType& type, bool free) const {
  const BaseLevelHandler* handler = CurrentLevelsHandler->GetLevel(type);
  if (!handler || !CanUpgrade(def, inventory, *handler, free)) return false;
  // CanUpgrade has already checked the inventory against this same cost.
  if (!free) inventory.PayCost(GetLevelCost(def, *handler));
  inventory.AddReward(handler->type, 1);
  return true;
}

bool UpgradeShop::IsAnyAffordable(const CoreGameDef& def, const SavedDataInventory& inventory) const {
  for (const std::unique_ptr<BaseLevelHandler>& handler : CurrentLevelsHandler->levelsHandlers) {
    if (CanUpgrade(def, inventory, *handler, false)) return true;
  }
  return false;
}

std::vector<SavedDataTUType> UpgradeShop::BelowCap(const CoreGameDef& def, const std::vector<SavedDataTUType>& types) const {
  std::vector<SavedDataTUType> found;
  for (const SavedDataTUType& type : types) {
    const BaseLevelHandler* handler = CurrentLevelsHandler->GetLevel(type);
    // A type without a handler is left out, just like a capped one.
    if (handler && IsBelowCap(def, *handler)) found.push_back(type);
  }
  return found;
}
