#pragma once
// The upgrade stats as the player buys them: their current levels, read from the saved inventory,
// what the next level costs, and whether it can be had.
#include <memory>
#include <vector>

#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelHandler.h"
#include "game/definitions/LevelsHandler.h"
#include "game/meta/SavedDataInventory.h"
#include "game/meta/SavedDataTU.h"
#include "game/meta/SavedDataTUType.h"

class UpgradeShop {
 public:
  // One handler per stat; built once, when the game starts.
  std::shared_ptr<LevelsHandler> CurrentLevelsHandler;

  void Build(const CoreGameDef& def, const SavedDataInventory& inventory);

  // Whether the stat of this handler may go one level up: free, or paid from the inventory.
  bool CanUpgrade(const CoreGameDef& def, const SavedDataInventory& inventory, const BaseLevelHandler& level, bool free) const;
  SavedDataTU GetLevelCost(const CoreGameDef& def, const BaseLevelHandler& level) const;
  // Pays the next level (unless free) and raises the stat's saved level by one; nothing changes
  // when the stat cannot go up. The handlers are not refreshed.
  bool Buy(const CoreGameDef& def, SavedDataInventory& inventory, const SavedDataTUType& type, bool free) const;

  bool IsAnyAffordable(const CoreGameDef& def, const SavedDataInventory& inventory) const;
  // Those of `types` whose stat is below its cap, in their order.
  std::vector<SavedDataTUType> BelowCap(const CoreGameDef& def, const std::vector<SavedDataTUType>& types) const;

 private:
  bool IsBelowCap(const CoreGameDef& def, const BaseLevelHandler& level) const;
};
