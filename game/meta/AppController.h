#pragma once
// The game's top-level component: the economy on top of the saved record (currency, upgrade
// levels, found stickers, the auto-cleaner switch, the player level). It composes the upgrade
// shop, the level-up and free-upgrade offers and the idle controller, saves the record after each
// change and tells the screens what changed through its events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cleaning/Sticker.h"
#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelsHandler.h"
#include "game/definitions/StickerDefScript.h"
#include "game/definitions/SurfaceDef.h"
#include "game/flow/CoreController.h"
#include "game/meta/FreeUpgradeOffer.h"
#include "game/meta/IdleController.h"
#include "game/meta/LevelUp.h"
#include "game/meta/LevelUpOffer.h"
#include "game/meta/SavedDataController.h"
#include "game/meta/SavedDataTU.h"
#include "game/meta/SavedDataTUType.h"
#include "game/meta/UpgradeShop.h"
#include "game/services/KestaAdsController.h"
#include "game/services/KestaBrix.h"
#include "game/services/SocialController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Wrapping.h"

class AppController final : public Engine::ComponentT<AppController> {
  // The parts' own state, declared first: public names below refer into it.
  UpgradeShop upgrades_;
  LevelUpOffer levelUp_;
  FreeUpgradeOffer freeUpgrade_;

 public:
  AppController() = default;
  // Field by field, so that the names referring into the parts refer into the copy's own.
  AppController(const AppController& other);

  class UpgradeStat : public Engine::Event<const SavedDataTUType&> {};
  // The amount won and where it comes from (a sticker); none for section, level and idle rewards.
  class GainCurrencyEvent : public Engine::Event<int64_t, Engine::Transform*> {};
  class StickerFoundEvent : public Engine::Event<const StickerDefScript&> {};

  // Authored references.
  Engine::Ref<CoreController> coreGame;
  Engine::Ref<SavedDataController> savedDataController;
  Engine::Ref<IdleController> idleController;
  Engine::Ref<SocialController> socialController;
  Engine::Ref<KestaAdsController> adController;
  std::shared_ptr<const CoreGameDef> fasterCoredef;

  Engine::Event<> onCurrenciesChanged;
  Engine::Event<> onUpgradesChanged;
  Engine::Event<> onLevelChanged;
  UpgradeStat onUpgradeStat;
  GainCurrencyEvent onGainCurrency;
  StickerFoundEvent onNewStickerFound;
  Engine::Event<> onGameExited;
  Engine::Event<> onCohortChanged;
  // A definition read again is played (after the values' events): lists built from it build again.
  Engine::Event<> onDefinitionChanged;

  static constexpr const char* PrefsCohort = KestaBrix::CohortPreferencesKey;
  // The cohorts some feature of the game knows; another name is kept but warned about.
  std::vector<std::string> knownCohorts;

  // The parts' state under the names screens and tests use; the level handlers are set once,
  // when the controller is created.
  std::shared_ptr<LevelsHandler>& CurrentLevelsHandler = upgrades_.CurrentLevelsHandler;
  std::optional<LevelUp>& PendingLevelUp = levelUp_.PendingLevelUp;
  std::optional<SavedDataTUType>& currentFreeUpgrade = freeUpgrade_.currentFreeUpgrade;
  double& noUpgradeTime = freeUpgrade_.noUpgradeTime;

  int GetPlayerLevel() const;
  int GetCurrentLevel() const { return GetPlayerLevel(); }
  int GetNextLevel() const { return Engine::WrappingAdd(GetCurrentLevel(), 1); }
  int64_t GetCurrencies() const;

  bool CanUpgrade(const BaseLevelHandler& level, bool free) const;
  SavedDataTU GetLevelCost(const BaseLevelHandler& level) const;
  void UpdateCurrentLevelsHandler();
  void UpdateCoreUpgrades();
  void SetLevel(const SavedDataTUType& levelType, int level);
  // The only path that raises an upgrade stat.
  bool Upgrade(const SavedDataTUType& type, bool free);
  // The upgrade buttons' entry: the free one after a rewarded video, else a paid one.
  void TryUpgrade(const SavedDataTUType& type, std::function<void(bool)> callback);
  bool IsUpgradeFree(const SavedDataTUType& type) const;
  void UpdateFreeUpgrade();

  bool WasStickerFound(const StickerDefScript& sticker) const;
  bool IsSurfaceUnlocked(const SurfaceDef& surface) const;
  int GetSurfaceUnlockLevel(const SurfaceDef& surface) const;
  bool IsAutoCleanersOn() const;
  void SetAutoCleanersOn(bool on);

  void UpdateIdle();
  bool CanDoubleIdle() const;
  void DoubleIdleRewards(std::function<void(bool)> cb);

  bool CanLevelUp() const;
  // The pending level-up, or none before the level's sections are all cleaned.
  const LevelUp* InitLevelUp();
  bool CanDoubleLevel() const;
  void DoubleLevelUp(std::function<void(bool)> cb);
  void ApplyLevelUp();

  // The definition played, read again (a game watching its files): it is played from now on, the
  // current wall and its progress kept. Saved levels it no longer allows are clamped as at start,
  // with the same warnings; the screens are told to show the new values.
  void ChangeDefinition(std::shared_ptr<const CoreGameDef> def);

  void Reset();
  void ResetNewLevel();
  void Quit();
  void ResetData();

  // Debug operations, bound to the debug panel's buttons.
  void Rich();
  void Poor();
  void TestIdle();
  void DebugNextLevel();
  void ShowRewardedAd();

  // Stores (or with none, forgets) the player's cohort and applies it.
  void SetPlayerCohort(const std::optional<std::string>& cohort);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { UpdateFreeUpgrade(); }

 private:
  // The record loads on first use, so even read-only queries reach it through the controller.
  SavedData& Data() const { return savedDataController->SavedData(); }
  void Save() { savedDataController->SaveData(); }
  void FixedNegativCurrency();
  // Brings saved levels no play reaches back into range, with a warning each.
  void ClampSavedLevels(const CoreGameDef& def);
  void InitAbTests();
  void ResetAt(int sectionIdx);
  void OnSectionCleaned();
  void OnStickerCleaned(Sticker& sticker);
  void NewStickerFound(const StickerDefScript& sticker);
  void OnIdleRewards(const SavedDataTU& reward);
  // The level-unlock ticket being scratched clean changes nothing here.
  void OnTransitionCleaned() {}
  // Whether an offer was drawn.
  bool DrawFreeUpgrade();
  // Plays a rewarded video: on success `reward` runs and the callback gets its answer; a skipped
  // or failed video, or no advert gate, gives false.
  void WithRewardedVideo(std::function<bool()> reward, std::function<void(bool)> callback);
  // Whether anything needed is missing; logged once.
  bool IsMisassembled();

  bool misassembledLogged_ = false;
};
