#pragma once
// All tuning of the game: per-level tables extended past their last entry, pools and idle limits.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/definitions/DebugSurfaceDef.h"
#include "game/definitions/LevelDef.h"
#include "game/definitions/LevelTable.h"
#include "game/definitions/PoolElements.h"
#include "game/definitions/SurfaceDef.h"
#include "game/definitions/UpgradableLevels.h"
#include "game/meta/SavedDataTU.h"
#include "platform/core/AssetValidation.h"

class CoreGameDef {
 public:
  // Clean ratio (0 to 1) at which a surface counts as cleaned.
  float fullCleanPercent = 0.995f;
  std::vector<StickersCountElem> stickersCount;
  // Values truncated to an integer: brush width and height in mask pixels.
  UpgradableSimpleFloat handCleanSizeLevels;
  UpgradableSimpleFloat autoCleanSizeLevels;
  UpgradableSimpleFloat autoCleanSpeedLevels;
  UpgradableSimpleFloat autoCleanCountLevels;
  UpgradableSimpleFloat sectionRewardsLevels;
  // Currency per minute of absence.
  UpgradableSimpleFloat idleLevels;
  double minIdleDurationSeconds = 0.0;
  double maxIdleDurationSeconds = 0.0;
  std::vector<LevelDef> levels;
  int32_t postLevelSectionInc = 0;
  std::vector<SavedDataTU> rewardLevels;
  int32_t postRewardInc = 0;
  std::vector<RarityElem> rarity;
  std::vector<SavedDataTUType> possibleFreeUpgrades;
  float freeUpgradeMinDelay = 0.0f;
  float freeUpgradeMinLevel = 0.0f;
  std::vector<DebugSurfaceDef> debugSurfaces;
  bool useDebug = false;
  // The six stat tables in handler order. It points into this object, hence no copies.
  std::vector<const UpgradableLevelsBase*> allStats;

  CoreGameDef() { OnEnable(); }
  CoreGameDef(const CoreGameDef&) = delete;
  CoreGameDef& operator=(const CoreGameDef&) = delete;

  void OnEnable();

  template <class T, class Generator>
  static T GetLevel(const std::vector<T>& list, int level, Generator&& postLevelGenerator) {
    return GetExtendedLevel(list, level, postLevelGenerator);
  }

  LevelDef GetGlobalLevel(int level) const;
  SavedDataTU GetLevelReward(int level) const;
  LevelDef GetPostGlobalLevel(const LevelDef& lastLevel, int deltaLevel) const;
  SavedDataTU GetPostRewardLevel(const SavedDataTU& lastLevel, int deltaLevel) const;

  // The table whose Type equals type, or none.
  const UpgradableLevelsBase* GetLevelsDef(const SavedDataTUType& type) const;
  // A new record holding the stat's definition at a level, or none without a table.
  std::shared_ptr<const UpgradableBase> GetLevel(const SavedDataTUType& type, int level) const;
  template <class LevelType>
  static std::shared_ptr<const UpgradableBase> GetPostStatLevel(const UpgradableLevels<LevelType>& table, int level) {
    return std::make_shared<LevelType>(GetLevel(table.levels, level, [&table](const LevelType& last, int delta) {
      return table.GetPostLevel(last, delta);
    }));
  }
  // CURRENCY price of going from level to level + 1; 0 for a type without a table.
  SavedDataTU GetLevelCost(const SavedDataTUType& type, int level) const;
  static int32_t GetPostCostLevel(const UpgradableLevelsBase& table, int level);

  std::vector<std::shared_ptr<const SurfaceDef>> GetAllSurfacesUpToLevel(int level) const;
  std::vector<std::shared_ptr<const SurfaceDef>> GetNewSurfaces(int levelBefore, int levelAfter) const;
  int GetRarityWeigth(Rarity r) const;

  // More auto cleaners only crowd each other's lanes, and each one sweeps every frame.
  static constexpr int32_t mostAutoCleaners = 32;
  // A cleaner count that grows without a cap stops at the level that reaches mostAutoCleaners.
  void BringIntoRange(Engine::AssetValidation& check);
  // Refuses what the game cannot run on: empty tables and pools, no surface at level 0, a stat
  // table of the wrong type, the debug cycle switched on without surfaces, more than
  // mostAutoCleaners at a level the count can reach.
  void Validate(Engine::AssetValidation& check) const;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("fullCleanPercent", self.fullCleanPercent);
    visit("stickersCount", self.stickersCount);
    visit("handCleanSizeLevels", self.handCleanSizeLevels);
    visit("autoCleanSizeLevels", self.autoCleanSizeLevels);
    visit("autoCleanSpeedLevels", self.autoCleanSpeedLevels);
    visit("autoCleanCountLevels", self.autoCleanCountLevels);
    visit("sectionRewardsLevels", self.sectionRewardsLevels);
    visit("idleLevels", self.idleLevels);
    visit("minIdleDurationSeconds", self.minIdleDurationSeconds);
    visit("maxIdleDurationSeconds", self.maxIdleDurationSeconds);
    visit("levels", self.levels);
    visit("postLevelSectionInc", self.postLevelSectionInc);
    visit("rewardLevels", self.rewardLevels);
    visit("postRewardInc", self.postRewardInc);
    visit("rarity", self.rarity);
    visit("possibleFreeUpgrades", self.possibleFreeUpgrades);
    visit("freeUpgradeMinDelay", self.freeUpgradeMinDelay);
    visit("freeUpgradeMinLevel", self.freeUpgradeMinLevel);
    visit("debugSurfaces", self.debugSurfaces);
    visit("useDebug", self.useDebug);
  }
};
