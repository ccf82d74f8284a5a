/*
 * Ties the saved player record to the running game. Awake repairs the saved values, builds the
 * levels handler and subscribes to the other controllers; Start settles the definition and resets
 * the core controller at the saved section. From then on rewards, purchases and level changes edit
 * the inventory and save it before the listeners hear of them, and the core controller and idle
 * settings are refreshed from the result. Actions paid for with a video go through
 * WithRewardedVideo.
 */
#include "game/meta/AppController.h"

#include <algorithm>
#include <limits>

#include "game/meta/StatValue.h"
#include "game/services/KestaBrix.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/UtcClock.h"

// A member not listed here starts from its own initialiser instead of the other object's value, so
// a new member that must survive a copy has to be added to the list.
AppController::AppController(const AppController& other)
    : ComponentT(other),
      upgrades_(other.upgrades_),
      levelUp_(other.levelUp_),
      freeUpgrade_(other.freeUpgrade_),
      coreGame(other.coreGame),
      savedDataController(other.savedDataController),
      idleController(other.idleController),
      socialController(other.socialController),
      adController(other.adController),
      fasterCoredef(other.fasterCoredef),
      knownCohorts(other.knownCohorts),
      misassembledLogged_(other.misassembledLogged_) {}

void AppController::VisitRefs(Engine::RefVisitor& visit) {
  visit(coreGame);
  visit(savedDataController);
  visit(idleController);
  visit(socialController);
  visit(adController);
}

// Finds the first missing part, testing coreGame before anything reached through it. The error is
// logged once, but each later call still returns true.
bool AppController::IsMisassembled() {
  const char* missing = nullptr;
  if (!coreGame) {
    missing = "no core controller";
  } else if (!savedDataController) {
    missing = "no saved data controller";
  } else if (!coreGame->def && !fasterCoredef) {
    missing = "no game definition";
  }
  if (missing && !misassembledLogged_) {
    Engine::Log::Error("AppController cannot run the game: {0}", missing);
    misassembledLogged_ = true;
  }
  return missing != nullptr;
}

void AppController::Awake() {
  if (IsMisassembled()) return;
  FixedNegativCurrency();
  // Before the first frame the core controller may hold no definition yet: the one it will get
  // serves, so the first reset already sees the saved stat levels.
  const CoreGameDef& def = coreGame->def ? *coreGame->def : *fasterCoredef;
  // Has to come before Build, which takes the stat levels from the inventory.
  ClampSavedLevels(def);
  upgrades_.Build(def, Data().inventory);
  scene().time().targetFrameRate = 60;
  if (idleController) {
    idleController->onRewardsGivenEvent.AddListener(*this, [this](const SavedDataTU& reward) { OnIdleRewards(reward); });
  }
  coreGame->onSectionCleaned.AddListener(*this, [this] { OnSectionCleaned(); });
  coreGame->onStickerCleaned.AddListener(*this, [this](Sticker& sticker) { OnStickerCleaned(sticker); });
  coreGame->onTranstionCleaned.AddListener(*this, [this] { OnTransitionCleaned(); });
}

void AppController::Start() {
  if (IsMisassembled()) return;
  // Before Reset, because it may replace the definition the core controller starts with.
  InitAbTests();
  Reset();
  UpdateIdle();
}

void AppController::InitAbTests() {
  if (fasterCoredef) coreGame->def = fasterCoredef;
}

void AppController::SetPlayerCohort(const std::optional<std::string>& cohort) {
  if (cohort) {
    if (std::find(knownCohorts.begin(), knownCohorts.end(), *cohort) == knownCohorts.end()) {
      Engine::Log::Warning("Cohort {0} is known to no feature of the game: every feature keeps its default", *cohort);
    }
    // An unknown cohort is stored all the same; the warning above does not reject it.
    runtime().preferences().SetString(PrefsCohort, *cohort);
  } else if (runtime().preferences().HasKey(PrefsCohort)) {
    runtime().preferences().DeleteKey(PrefsCohort);
  }
  onCohortChanged.Invoke();
  InitAbTests();
}

void AppController::FixedNegativCurrency() {
  const int64_t count = Data().inventory.GetCount(SavedDataTUType::CURRENCY);
  if (count >= 0) return;
  const int64_t fixed = count + 4294967295LL;
  Engine::Log::Warning("Currency was negative : {0} , fixing to {1}", count, fixed);
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, fixed);
  Save();
}

// A record edited by hand or written by a broken build may name any level: a million auto
// cleaners would exhaust the memory, and a section far past the level's end has no place.
void AppController::ClampSavedLevels(const CoreGameDef& def) {
  bool changed = false;
  auto clamp = [&](const SavedDataTUType& type, int64_t highest) {
    const int64_t saved = Data().inventory.GetCount(type);
    // The inner max keeps the bounds in order, as std::clamp requires: a highest level of -1 gives
    // the range 0 to 0. With a highest level of 7, a saved 12 becomes 7 and a saved -3 becomes 0.
    const int64_t kept = std::clamp<int64_t>(saved, 0, std::max<int64_t>(highest, 0));
    if (kept == saved) return;
    Engine::Log::Warning("Saved {0} {1} is out of range (0 to {2}); {3} is used", type.ToString(), saved, highest, kept);
    Data().inventory.SetCount(type, kept);
    changed = true;
  };
  for (const UpgradableLevelsBase* table : def.allStats) clamp(table->Type, table->HighestLevel());
  // One below the 32-bit maximum, so adding one to the level still fits. It has to run before the
  // section clamp, which looks up the level definition by this value.
  clamp(SavedDataTUType::PLAYER_LEVEL, std::numeric_limits<int32_t>::max() - 1);
  // The level's section count itself stands for "every section cleaned".
  clamp(SavedDataTUType::CURRENT_SECTION_IDX, def.GetGlobalLevel(GetPlayerLevel()).sectionCount);
  // One save covers all the corrections, and an intact record is not written again.
  if (changed) Save();
}

int AppController::GetPlayerLevel() const {
  return static_cast<int>(Data().inventory.GetCount(SavedDataTUType::PLAYER_LEVEL));
}

int64_t AppController::GetCurrencies() const { return Data().inventory.GetCount(SavedDataTUType::CURRENCY); }

void AppController::UpdateCurrentLevelsHandler() {
  if (coreGame->def) CurrentLevelsHandler->RefreshAll(*coreGame->def, Data().inventory);
}

void AppController::UpdateCoreUpgrades() { coreGame->UpdateUpgrades(*CurrentLevelsHandler, IsAutoCleanersOn()); }

void AppController::SetLevel(const SavedDataTUType& levelType, int level) {
  Data().inventory.SetCount(levelType, level);
  Save();
}

// Shared by Reset, which passes the saved section, and ResetNewLevel, which passes 0. The saved
// section index is not changed here.
void AppController::ResetAt(int sectionIdx) {
  coreGame->Reset(GetPlayerLevel(), sectionIdx, *CurrentLevelsHandler, IsAutoCleanersOn());
  KestaBrix::OnGameStarted();
}

void AppController::Reset() {
  ResetAt(static_cast<int>(Data().inventory.GetCount(SavedDataTUType::CURRENT_SECTION_IDX)));
}

void AppController::ChangeDefinition(std::shared_ptr<const CoreGameDef> def) {
  if (!def || IsMisassembled()) return;
  // Replaced too, so that a later InitAbTests, for instance from SetPlayerCohort, does not bring
  // the previous definition back.
  fasterCoredef = def;
  // The new tables may be shorter, so the saved levels are clamped to them before the handler is
  // rebuilt.
  ClampSavedLevels(*def);
  upgrades_.Build(*def, Data().inventory);
  // Moves the pointer away, so the steps that read the definition through it come first.
  coreGame->ChangeDefinition(std::move(def));
  UpdateCoreUpgrades();
  UpdateIdle();
  onUpgradesChanged.Invoke();
  onCurrenciesChanged.Invoke();
  onDefinitionChanged.Invoke();
}

void AppController::ResetNewLevel() { ResetAt(0); }

void AppController::Quit() {
  Reset();
  onGameExited.Invoke();
}

void AppController::ResetData() {
  runtime().preferences().DeleteAll();
  savedDataController->ResetData();
  onCurrenciesChanged.Invoke();
  onUpgradesChanged.Invoke();
  onLevelChanged.Invoke();
  UpdateCurrentLevelsHandler();
  UpdateCoreUpgrades();
  UpdateIdle();
  // Drops an offer prepared from the old record, so it cannot be applied to the fresh one.
  levelUp_.Clear();
  Quit();
}

void AppController::OnSectionCleaned() {
  const int64_t reward = TruncatedAmount(CurrentStatValue(*CurrentLevelsHandler, coreGame->def->sectionRewardsLevels));
  Data().inventory.AddReward(SavedDataTUType::CURRENCY, reward);
  // Saves the index after the cleaned section: cleaning section 4 stores 5, so a restart goes on
  // with the next one.
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, Engine::WrappingAdd(coreGame->CurrentSectionIdx(), 1));
  Save();
  UpdateCurrentLevelsHandler();
  onCurrenciesChanged.Invoke();
  onGainCurrency.Invoke(reward, nullptr);
  KestaBrix::OnGameStarted();
}

void AppController::OnStickerCleaned(Sticker& sticker) {
  const std::shared_ptr<const StickerDefScript> def = sticker.Def();
  if (!def) {
    Engine::Log::Error("A sticker without a definition was cleaned; it pays nothing");
    return;
  }
  Data().inventory.AddReward(SavedDataTUType::CURRENCY, def->rewards);
  Save();
  // A sticker pays each time it is cleaned, but its ID is recorded and announced only the first
  // time.
  if (!WasStickerFound(*def)) NewStickerFound(*def);
  onCurrenciesChanged.Invoke();
  // The transform tells listeners where the gain came from; the gains that have no sticker behind
  // them pass nullptr.
  onGainCurrency.Invoke(def->rewards, &sticker.transform());
}

bool AppController::WasStickerFound(const StickerDefScript& sticker) const {
  const std::vector<std::string>& found = Data().foundStickers;
  return std::find(found.begin(), found.end(), sticker.ID()) != found.end();
}

void AppController::NewStickerFound(const StickerDefScript& sticker) {
  Data().foundStickers.push_back(sticker.ID());
  Save();
  onNewStickerFound.Invoke(sticker);
}

bool AppController::IsSurfaceUnlocked(const SurfaceDef& surface) const {
  for (const std::shared_ptr<const SurfaceDef>& unlocked : coreGame->def->GetAllSurfacesUpToLevel(GetPlayerLevel())) {
    // Compared by address, so an equal copy of the definition does not count as unlocked.
    if (unlocked.get() == &surface) return true;
  }
  return false;
}

// If several levels list the surface, the lowest one is returned; 999 means that no level adds it.
int AppController::GetSurfaceUnlockLevel(const SurfaceDef& surface) const {
  const std::vector<LevelDef>& levels = coreGame->def->levels;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (const std::shared_ptr<const SurfaceDef>& added : levels[i].newSurfaces) {
      if (added.get() == &surface) return static_cast<int>(i);
    }
  }
  return 999;
}

bool AppController::IsAutoCleanersOn() const { return Data().autoCleanersEnabled; }

void AppController::SetAutoCleanersOn(bool on) {
  // Set before UpdateCoreUpgrades, which reads the flag back from the saved data.
  Data().autoCleanersEnabled = on;
  Save();
  UpdateCoreUpgrades();
}

bool AppController::CanUpgrade(const BaseLevelHandler& level, bool free) const {
  return upgrades_.CanUpgrade(*coreGame->def, Data().inventory, level, free);
}

SavedDataTU AppController::GetLevelCost(const BaseLevelHandler& level) const {
  return upgrades_.GetLevelCost(*coreGame->def, level);
}

bool AppController::Upgrade(const SavedDataTUType& type, bool free) {
  // A refused purchase stops here: nothing is saved, no event is raised and a free offer stays
  // open.
  if (!upgrades_.Buy(*coreGame->def, Data().inventory, type, free)) return false;
  if (free) freeUpgrade_.Taken();
  Save();
  // Refreshed before the events, so their listeners read the new level.
  UpdateCurrentLevelsHandler();
  onCurrenciesChanged.Invoke();
  onUpgradesChanged.Invoke();
  onUpgradeStat.Invoke(type);
  UpdateCoreUpgrades();
  UpdateIdle();
  return true;
}

bool AppController::IsUpgradeFree(const SavedDataTUType& type) const { return freeUpgrade_.IsOffered(type); }

// A paid upgrade is settled at once, and the callback may be empty. An upgrade on free offer goes
// through a video, so its result arrives later.
void AppController::TryUpgrade(const SavedDataTUType& type, std::function<void(bool)> callback) {
  if (!IsUpgradeFree(type)) {
    const bool upgraded = Upgrade(type, false);
    if (callback) callback(upgraded);
    return;
  }
  // The video may end after the scene is gone.
  Engine::Ref<AppController> self = this;
  // If the controller is gone when the video ends, the reward counts as not granted and the
  // callback gets false.
  WithRewardedVideo([self, type] { return self && self->Upgrade(type, true); }, std::move(callback));
}

void AppController::UpdateFreeUpgrade() {
  if (!coreGame || !coreGame->def || !CurrentLevelsHandler) return;
  const CoreGameDef& def = *coreGame->def;
  if (def.freeUpgradeMinLevel > static_cast<float>(GetPlayerLevel())) return;
  // The free offer is meant for a player who can afford nothing: as soon as an upgrade is
  // affordable it is withdrawn, and listeners are told only if Withdraw reports a change.
  if (upgrades_.IsAnyAffordable(def, Data().inventory)) {
    if (freeUpgrade_.Withdraw()) onUpgradesChanged.Invoke();
    return;
  }
  if (!freeUpgrade_.Wait(scene().time().time, def.freeUpgradeMinDelay)) return;
  // The draw comes last, so no offer is made while there is no video to pay for it.
  if (adController && adController->IsRewaredVideoReady() && DrawFreeUpgrade()) onUpgradesChanged.Invoke();
}

// Only stats that can still go up: an offer at its cap would cost a video for nothing.
bool AppController::DrawFreeUpgrade() {
  return freeUpgrade_.Draw(upgrades_.BelowCap(*coreGame->def, coreGame->def->possibleFreeUpgrades));
}

// The callback receives what the reward function returns, or false when there is no ad controller
// or the second action runs. It is copied into both actions, since either may be the one that
// runs.
void AppController::WithRewardedVideo(std::function<bool()> reward, std::function<void(bool)> callback) {
  if (!adController) {
    if (callback) callback(false);
    return;
  }
  adController->DoActionWithRewardedAd(
      [reward = std::move(reward), callback] {
        const bool granted = reward();
        if (callback) callback(granted);
      },
      [callback] {
        if (callback) callback(false);
      });
}

// The index counts from 0, so with a sectionCount of 10 the last section is 9, and 10 means that
// all are cleaned.
bool AppController::CanLevelUp() const { return coreGame->CurrentSectionIdx() >= coreGame->CurrentLevel().sectionCount; }

// Returns null while sections remain. Otherwise the pointer refers to the offer Prepare hands out
// by reference, so the caller does not own it.
const LevelUp* AppController::InitLevelUp() {
  if (!CanLevelUp()) return nullptr;
  return &levelUp_.Prepare(GetPlayerLevel(), *coreGame->def);
}

bool AppController::CanDoubleLevel() const { return adController && adController->IsRewaredVideoReady(); }

void AppController::DoubleLevelUp(std::function<void(bool)> cb) {
  Engine::Ref<AppController> self = this;
  WithRewardedVideo(
      [self] {
        if (self) self->levelUp_.Double();
        return true;
      },
      std::move(cb));
}

void AppController::ApplyLevelUp() {
  if (!PendingLevelUp) return;
  // A copy, so the values hold through the calls below whatever a listener does to the pending
  // offer.
  const LevelUp levelUp = *PendingLevelUp;
  // Written before ChangeLevel, whose argument is read back from the inventory.
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, levelUp.newLevel);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 0);
  Data().inventory.AddReward(levelUp.rewards);
  Save();
  coreGame->ChangeLevel(GetPlayerLevel());
  onLevelChanged.Invoke();
  onCurrenciesChanged.Invoke();
  onGainCurrency.Invoke(levelUp.rewards.count, nullptr);
  // Listeners of the events above still see the offer.
  levelUp_.Clear();
  if (socialController) socialController->ReportScoreToLeaderboard(GetNextLevel(), LeaderboardAppId::DEFAULT);
}

// The configuration carries the idle stat's current value, so it has to be sent again after an
// upgrade, a data reset or a change of definition.
void AppController::UpdateIdle() {
  if (!idleController) return;
  const CoreGameDef& def = *coreGame->def;
  idleController->SetConf(IdleConf{def.minIdleDurationSeconds, def.maxIdleDurationSeconds,
                                   CurrentStatValue(*CurrentLevelsHandler, def.idleLevels)});
}

// Only raises events: the inventory is neither changed nor saved here.
void AppController::OnIdleRewards(const SavedDataTU& reward) {
  onCurrenciesChanged.Invoke();
  onGainCurrency.Invoke(reward.count, nullptr);
}

bool AppController::CanDoubleIdle() const { return adController && adController->IsRewaredVideoReady(); }

void AppController::DoubleIdleRewards(std::function<void(bool)> cb) {
  if (!idleController) {
    if (cb) cb(false);
    return;
  }
  // The video's action holds the idle controller rather than this object, and tests it again when
  // it runs.
  Engine::Ref<IdleController> idle = idleController;
  WithRewardedVideo(
      [idle] {
        if (idle) idle->DoubleRewards();
        return true;
      },
      std::move(cb));
}

void AppController::Rich() {
  Data().inventory.AddReward(SavedDataTUType::CURRENCY, 2147483647);
  Save();
  onCurrenciesChanged.Invoke();
}

void AppController::Poor() {
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 0);
  Save();
  onCurrenciesChanged.Invoke();
}

void AppController::TestIdle() {
  // 24 * 3600 gives 86400 seconds, here in clock ticks; the LL keeps the product in 64 bits.
  // Moving the saved time back by this much makes a full day seem to have passed.
  constexpr int64_t day = 24LL * 3600 * Engine::UtcClock::TicksPerSecond;
  Data().lastIdleGetTime = runtime().utcClock().NowTicks() - day;
  Save();
}

// Skips the offer and its rewards, and restarts through Reset instead of ChangeLevel.
void AppController::DebugNextLevel() {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, GetNextLevel());
  Save();
  Reset();
  onLevelChanged.Invoke();
}

void AppController::ShowRewardedAd() {
  // Both actions are empty, so the video pays nothing and its outcome is ignored.
  if (adController) adController->DoActionWithRewardedAd([] {}, [] {});
}
