/*
 * Decides whether a stat can go up, takes the price and applies the new level. TryUpgrade is the
 * entry that chooses between paying and watching a video; both ways end in Upgrade, which repeats
 * the CanUpgrade check before changing anything.
 */
#include "game/meta/AppController.h"

bool AppController::CanUpgrade(const BaseLevelHandler& level, bool free) const {
  const UpgradableLevelsBase* table = coreGame->def->GetLevelsDef(level.type);
  if (!table) return false;
  // A maxLevel of 0 or less means no cap. With a cap of 10, level 9 can still rise and level 10
  // cannot.
  if (table->maxLevel > 0 && level.levelIdx >= table->maxLevel) return false;
  if (free) return true;
  return Data().inventory.HasCost(GetLevelCost(level));
}

SavedDataTU AppController::GetLevelCost(const BaseLevelHandler& level) const {
  return coreGame->def->GetLevelCost(level.type, level.levelIdx);
}

bool AppController::Upgrade(const SavedDataTUType& type, bool free) {
  BaseLevelHandler* handler = CurrentLevelsHandler->GetLevel(type);
  if (!handler || !CanUpgrade(*handler, free)) return false;
  if (free) {
    currentFreeUpgrade.reset();
  } else {
    // Paid before the level is added, since the price depends on the current level.
    Data().inventory.PayCost(GetLevelCost(*handler));
  }
  Data().inventory.AddReward(handler->type, 1);
  Save();
  // The level handlers are refreshed before the events, so listeners see the new level.
  UpdateCurrentLevelsHandler();
  onCurrenciesChanged.Invoke();
  onUpgradesChanged.Invoke();
  onUpgradeStat.Invoke(type);
  UpdateCoreUpgrades();
  UpdateIdle();
  return true;
}

bool AppController::IsUpgradeFree(const SavedDataTUType& type) const {
  return currentFreeUpgrade && *currentFreeUpgrade == type;
}

void AppController::TryUpgrade(const SavedDataTUType& type, std::function<void(bool)> callback) {
  if (!IsUpgradeFree(type)) {
    const bool upgraded = Upgrade(type, false);
    if (callback) callback(upgraded);
    return;
  }
  if (!adController) {
    if (callback) callback(false);
    return;
  }
  Engine::Ref<AppController> self = this;
  adController->DoActionWithRewardedAd(
      [self, type, callback] {
        // The video may end after the scene is gone.
        const bool upgraded = self && self->Upgrade(type, true);
        if (callback) callback(upgraded);
      },
      [callback] {
        if (callback) callback(false);
      });
}
