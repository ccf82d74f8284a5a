/*
 * Ties the main game screen to the app and the core game. Start subscribes to the app's events and
 * sets the first values; from then on events refresh upgrades, currency, level and completion,
 * while Update polls the section gauge, the level-up state, idle rewards and the washing hint.
 * Level-ups and idle rewards each hand a popup a collect callback and share inReward, which is set
 * while one is being taken. Those callbacks run later, so they hold Refs and test them before use.
 */
#include "game/screens/UICoreGame.h"

#include "game/meta/AppSettings.h"
#include "game/screens/ScreenObjects.h"
#include "game/services/KestaBrix.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Wrapping.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/ui/UIUtils.h"

void UICoreGame::VisitRefs(Engine::RefVisitor& visit) {
  UIMenu::VisitRefs(visit);
  visit(core);
  visit(levelGauge);
  visit(levelSectionsCount);
  visit(levelCurrent);
  visit(levelNext);
  visit(upgradesNotif);
  for (auto& button : upgrades) visit(button);
  for (auto& button : lockedCleanerUpgrades) visit(button);
  visit(currencyCounter);
  visit(levelUpAnimator);
  visit(rewardsPopup);
  visit(levelUpPopup);
  visit(levelUpPopupTicket);
  visit(levelUpTutoObj);
  visit(levelCounter);
  visit(currentSectionCount);
  visit(vibrationToggle);
  visit(autoCleanerToggle);
  visit(cleanTutoObj);
  visit(poppingCurrency);
  visit(spawnCont);
  visit(defaultCurrencyPopOrigin);
  visit(stickers);
  visit(surfaces);
  for (auto& gauge : globalCompletionGauges) visit(gauge);
  visit(completionPercent);
  visit(buildingUnlockPoppingPrefab);
  visit(cityCompletePrefab);
  visit(gdprButton);
  visit(leaderboardButton);
  visit(toolTip);
  visit(toolTipAnim);
  visit(consentDialog);
  visit(panels);
}

// Can run before Start, so both refreshes check the references they need themselves.
void UICoreGame::Show() {
  UIMenu::Show();
  RefreshUpgrades();
  UpdateCurrency();
}

// An open panel uses up the back press; the menu's own handling is reached when none is open.
bool UICoreGame::OnBack() {
  if (!panels || !panels->AnyOpen()) return UIMenu::OnBack();
  panels->HideAll();
  return true;
}

void UICoreGame::Start() {
  if (!appController || !core) return;
  AppController& app = *appController;
  app.onUpgradesChanged.AddListener(*this, [this] { RefreshUpgrades(); });
  app.onCurrenciesChanged.AddListener(*this, [this] { OnCurrencyChanged(); });
  app.onLevelChanged.AddListener(*this, [this] { OnLevelChanged(); });
  app.onGainCurrency.AddListener(*this, [this](int64_t amount, Engine::Transform* from) { PopCurrency(amount, from); });
  app.onNewStickerFound.AddListener(*this, [this](const StickerDefScript&) { OnNewStickerFound(); });
  // The upgrade buttons write their values in the language's words.
  if (auto* localization = Kesta::Toolkit::Localization::LocalizationManager::Instance(scene())) {
    localization->OnLangChanged.AddListener(*this, [this] { RefreshUpgrades(); });
  }
  // Shown before this first frame: count up from 0 to the coins on hand now, not at the next payment.
  if (currencyCounter) currencyCounter->Init(0);
  UpdateCurrency();
  // Levels count from 0 inside and from 1 on screen. Init sets the same number that OnLevelChanged
  // then gives as the target, so the counter has nothing to count up at the start.
  if (levelCounter) levelCounter->Init(Engine::WrappingAdd(app.GetPlayerLevel(), 1));
  OnLevelChanged();
  InitVibrate();
  InitAutoCleaners();
  if (cleanTutoObj) cleanTutoObj->SetActive(true);
  if (stickers) stickers->Init(app);
  if (surfaces) surfaces->Init(app);
  for (const auto& button : upgrades) {
    if (!button) continue;
    // The handlers run long after this loop, so they share a Ref of their own that is tested
    // before the button is read.
    Engine::Ref<UIUpgradeButton> source = button;
    // The description is read when the event fires, so after an upgrade it shows the new value.
    auto describe = [this, source] {
      if (toolTip && source) toolTip->SetText(source->GetDescription());
    };
    button->onDown.AddListener(*this, [this, describe] {
      describe();
      if (toolTipAnim) toolTipAnim->SetBool(ToolTipShowBool, true);
    });
    button->onUp.AddListener(*this, [this, describe] {
      describe();
      if (toolTipAnim) toolTipAnim->SetBool(ToolTipShowBool, false);
    });
    button->onUpgrade.AddListener(*this, [this, describe] {
      describe();
      if (toolTipAnim) toolTipAnim->SetTrigger(ToolTipUpgradeTrigger);
    });
  }
  UpdateCompletionGauge();
  if (leaderboardButton) leaderboardButton->SetActive(false);
  // Set last: Update does nothing until the listeners and first values are in place, and an early
  // return above leaves it off.
  started_ = true;
}

// A popup that is not assigned counts as closed.
bool UICoreGame::PopupOpen() const {
  auto on = [](const auto& popup) { return popup && popup->gameObject().activeSelf(); };
  return on(rewardsPopup) || on(levelUpPopup) || on(levelUpPopupTicket);
}

// The front of the queue is the wall in work; callers must expect null when the queue is empty.
CleanableSurface* UICoreGame::SurfaceBeingCleaned() const {
  if (!core || !core->cleanController || core->cleanController->toClean.empty()) return nullptr;
  return core->cleanController->toClean.front().Get();
}

void UICoreGame::Update() {
  if (!started_ || !appController || !core) return;
  AppController& app = *appController;
  const std::optional<std::string> cohort = KestaBrix::GetPlayerCohort(runtime().preferences());
  // Players in this cohort level up without a press. The test runs every frame, but an open popup
  // here and inReward inside LevelUp keep a second one from starting.
  if (!PopupOpen() && app.CanLevelUp() && cohort && *cohort == AutoLevelUpCohort) LevelUp();
  const int sections = core->CurrentLevel().sectionCount;
  const int done = core->CurrentSectionIdx();
  if (levelGauge && sections > 0) {
    const CleanableSurface* surface = SurfaceBeingCleaned();
    const float ratio = surface ? surface->CleanRatio() : 0.0f;
    const float n = static_cast<float>(sections);
    // Finished sections plus the washed share of the current one: 2 of 4 done and a half-washed
    // wall give 0.5 + 0.25 * 0.5 = 0.625. The check for sections above 0 guards the division.
    levelGauge->fillAmount = static_cast<float>(done) / n + (1.0f / n) * ratio;
  }
  if (currentSectionCount) currentSectionCount->SetText(std::to_string(done) + "/" + std::to_string(sections));
  UpdateLevelUp();
  GiveIdleRewards();
  CheckShowTuto();
}

// Relies on Update having checked appController. A reward that cannot be shown now is not lost to
// this method: nothing is applied, and the next frame asks again.
void UICoreGame::GiveIdleRewards() {
  AppController& app = *appController;
  if (!app.idleController || !app.idleController->ShouldGiveIdleRewards()) return;
  // Opened under a level-up (or its ticket, whose washing its shade would stop) it could not be
  // reached: it waits for the popup open, as it waits for the privacy question.
  if (!rewardsPopup || PopupOpen()) return;
  if (consentDialog && consentDialog->IsOpen()) return;
  // Blocks LevelUp until collect clears it, so it is set after the last early return.
  inReward = true;
  // This is the amount handed to the popup; collect applies whatever is pending at the time it
  // runs.
  const int64_t amount = app.idleController->GetPendingIdleRewards().count;
  Engine::Ref<AppController> owner(&app);
  Engine::Ref<UICoreGame> self(this);
  auto collect = [self, owner] {
    if (self) self->inReward = false;
    if (owner && owner->idleController) owner->idleController->ApplyPendingIdleRewards();
  };
  // The double is offered as soon as a video is ready, also one that loads while the popup is open
  // (at launch none is ready yet).
  auto doubleAction = [owner](std::function<void(bool)> done) {
    if (owner) owner->DoubleIdleRewards(std::move(done));
  };
  rewardsPopup->canDouble = [owner] { return owner && owner->CanDoubleIdle(); };
  rewardsPopup->ShowWithRewards(amount, idleRewardLocKey, collect, doubleAction);
}

// levelReadySince is -1 while no level-up can be taken, otherwise the time at which it became
// possible. The first ready frame stores the time and switches the animator once; later frames
// compare the time passed with levelUpTutoDelay. With a delay of 5, a level-up ready at 10 brings
// the hint after 15.
void UICoreGame::UpdateLevelUp() {
  AppController& app = *appController;
  const float now = static_cast<float>(scene().time().time);
  const bool pending = app.PendingLevelUp.has_value();
  if (!app.CanLevelUp() || pending) {
    levelReadySince = -1;
    // While a level-up is pending the ready state is left alone; the collect callback in LevelUp
    // switches it off.
    if (!pending && levelUpAnimator) levelUpAnimator->SetBool(ReadyBool, false);
    if (levelUpTutoObj) levelUpTutoObj->SetActive(false);
  } else if (levelReadySince < 0) {
    levelReadySince = now;
    if (levelUpAnimator) levelUpAnimator->SetBool(ReadyBool, true);
    if (levelUpTutoObj) levelUpTutoObj->SetActive(false);
  } else if (levelUpTutoObj) {
    levelUpTutoObj->SetActive(now - levelReadySince > levelUpTutoDelay);
  }
}

void UICoreGame::CheckShowTuto() {
  if (!cleanTutoObj || !appController || !core) return;
  const CleanableSurface* surface = SurfaceBeingCleaned();
  const bool firstWall = appController->GetPlayerLevel() == 0 && core->CurrentSectionIdx() == 0;
  // Shown on an untouched wall, during a transition or on the very first wall. The comparison with
  // exactly 0 makes the first washed pixel hide it.
  cleanTutoObj->SetActive((core->IsTransition() || firstWall) && surface && surface->CleanRatio() == 0.0f);
}

void UICoreGame::LevelUp() {
  // A level-up or reward being taken is not started again by a second press.
  if (!appController || !core || !core->def || inReward) return;
  AppController& app = *appController;
  // The leading :: is needed because inside this class LevelUp names the method, not the type.
  const ::LevelUp* pending = app.InitLevelUp();
  if (!pending) return;
  // Set after the null check, since without a pending level-up no callback would ever clear it.
  inReward = true;
  // The ticket popup is chosen when the step from the old level to the new one brings new
  // surfaces.
  const bool unlocksCity = !core->def->GetNewSurfaces(pending->prevLevel, pending->newLevel).empty();
  UILevelUpPopup* popup = unlocksCity ? levelUpPopupTicket.Get() : levelUpPopup.Get();
  Engine::Ref<AppController> owner(&app);
  Engine::Ref<UICoreGame> self(this);
  auto collect = [self, owner] {
    if (!self || !owner) return;
    self->inReward = false;
    // The amount is read when the player collects, not when the popup opens, and before
    // ApplyLevelUp can change the pending level-up.
    if (owner->PendingLevelUp) self->PopCurrency(owner->PendingLevelUp->rewards.count, nullptr);
    owner->ApplyLevelUp();
    if (self->levelUpAnimator) self->levelUpAnimator->SetBool(ReadyBool, false);
    if (self->levelCounter) self->levelCounter->SetTargetValue(Engine::WrappingAdd(owner->GetPlayerLevel(), 1));
  };
  UIRewardsPopup::DoubleCallback doubleAction;
  // Asked once, before the popup opens, unlike the idle reward's canDouble, which can be asked
  // again. The callback stays empty when doubling is not on offer.
  if (app.CanDoubleLevel()) {
    doubleAction = [owner](std::function<void(bool)> done) {
      if (owner) owner->DoubleLevelUp(std::move(done));
    };
  }
  if (!popup) {
    // Without its popup the level-up is still taken, undoubled.
    collect();
    return;
  }
  popup->ShowWithLevel(pending->rewards.count, "", pending->prevLevel, pending->newLevel, collect, doubleAction);
}

void UICoreGame::ToggleVibrate(bool on) {
  if (AppSettings* settings = AppSettings::Instance(scene())) settings->SetVibrationsEnabled(on);
}

void UICoreGame::ToggleAutoCleaners(bool on) {
  if (appController) appController->SetAutoCleanersOn(on);
}

void UICoreGame::InitVibrate() {
  if (AppSettings* settings = AppSettings::Instance(scene()); settings && vibrationToggle) {
    // Set without notifying, so that filling in the stored state is not taken for a press by the
    // player.
    vibrationToggle->SetIsOnWithoutNotify(settings->VibrationsEnabled());
  }
}

void UICoreGame::InitAutoCleaners() {
  if (appController && autoCleanerToggle) autoCleanerToggle->SetIsOnWithoutNotify(appController->IsAutoCleanersOn());
}

void UICoreGame::ShowLeaderboard() {
  if (appController && appController->socialController) appController->socialController->ShowLeaderboard(LeaderboardAppId::DEFAULT);
}

void UICoreGame::ShowGdpr() {
  if (!appController || !appController->adController) return;
  if (auto* provider = appController->adController->currentAdConfig.provider.Get()) provider->ShowGdprSettings();
}

// The balance also decides which upgrades can be bought, so the buttons are refreshed along with
// the counter.
void UICoreGame::OnCurrencyChanged() {
  RefreshUpgrades();
  UpdateCurrency();
}

void UICoreGame::OnLevelChanged() {
  if (!appController || !core) return;
  const int level = appController->GetPlayerLevel();
  if (levelSectionsCount) levelSectionsCount->Init(core->CurrentLevel().sectionCount);
  if (levelCounter) levelCounter->SetTargetValue(Engine::WrappingAdd(level, 1));
  if (levelCurrent) levelCurrent->SetTargetValue(Engine::WrappingAdd(level, 1));
  // Player level 4 reads as 5 for the current level and 6 for the next.
  if (levelNext) levelNext->SetTargetValue(Engine::WrappingAdd(level, 2));
  CheckShowTuto();
}

void UICoreGame::RefreshUpgrades() {
  // Before the game controller's first frame the flow holds no definition to price levels with.
  if (!appController || !appController->CurrentLevelsHandler || !core || !core->def) return;
  AppController& app = *appController;
  const LevelsHandler& levels = *app.CurrentLevelsHandler;
  int buyable = 0;
  for (const auto& button : upgrades) {
    // Refresh runs for every button present, and its true results are counted for the notification
    // below.
    if (button && button->Refresh(levels, app)) ++buyable;
  }
  const BaseLevelHandler* cleaners = levels.GetLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL);
  // A missing handler counts as level 0: the cleaner upgrades stay locked and the auto-cleaner
  // toggle hidden until the first auto cleaner is bought.
  const int k = cleaners ? cleaners->levelIdx : 0;
  for (const auto& button : lockedCleanerUpgrades) {
    if (button) button->SetLocked(k <= 0);
  }
  if (upgradesNotif) upgradesNotif->SetActive(buyable > 0);
  if (autoCleanerToggle) autoCleanerToggle->gameObject().SetActive(k > 0);
}

void UICoreGame::UpdateCurrency() {
  if (currencyCounter && appController) currencyCounter->SetTargetValue(appController->GetCurrencies());
}

// With an origin the pop is aligned to that world object; with null, as LevelUp passes, it takes
// the default place.
void UICoreGame::PopCurrency(int64_t amount, const Engine::Transform* origin) {
  if (!poppingCurrency || !spawnCont) return;
  Counter* pop = Kesta::Toolkit::Pooling::PoolsManager::InstantiatePrefab(*poppingCurrency, spawnCont.Get());
  if (!pop) return;
  if (auto* rect = pop->gameObject().GetComponent<Engine::RectTransform>()) {
    if (origin) {
      Kesta::Toolkit::UIUtils::AlignToWorldObject(*origin, *rect);
    } else if (defaultCurrencyPopOrigin) {
      rect->SetAnchoredPosition(defaultCurrencyPopOrigin->anchoredPosition());
    }
  }
  pop->Init(amount);
  // Switched on last, so the copy first appears in its place and with its amount.
  pop->gameObject().SetActive(true);
}

void UICoreGame::SpawnPop(const Engine::Transform& prefab) {
  if (!spawnCont) return;
  if (Engine::Transform* copy = Kesta::Toolkit::Pooling::PoolsManager::InstantiatePrefab(prefab, spawnCont.Get())) {
    copy->gameObject().SetActive(true);
  }
}

void UICoreGame::OnNewStickerFound() {
  if (buildingUnlockPoppingPrefab) SpawnPop(*buildingUnlockPoppingPrefab);
  if (cityCompletePrefab && core && appController) {
    if (const auto surface = core->CurrentSurfaceDef()) {
      bool all = true;
      // Completion is judged on the surface currently in play, whichever sticker raised the event;
      // a null entry keeps it incomplete.
      for (const auto& sticker : surface->stickers) all = all && sticker && appController->WasStickerFound(*sticker);
      if (all) SpawnPop(*cityCompletePrefab);
    }
  }
  UpdateCompletionGauge();
}

void UICoreGame::UpdateCompletionGauge() {
  if (!core || !core->def || !appController) return;
  int64_t total = 0;
  int64_t found = 0;
  for (const LevelDef& level : core->def->levels) {
    for (const auto& surface : level.newSurfaces) {
      if (!surface) continue;
      for (const auto& sticker : surface->stickers) {
        // Counted before the null check, so an empty entry adds to the total but not to the found
        // ones.
        ++total;
        if (sticker && appController->WasStickerFound(*sticker)) ++found;
      }
    }
  }
  // No sticker at all counts as nothing to find yet rather than a division by zero.
  const float share = total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 0.0f;
  for (const auto& gauge : globalCompletionGauges) {
    if (gauge) gauge->fillAmount = share;
  }
  // The cast cuts the fraction off instead of rounding: 199 of 200 stickers read as 99, not 100.
  if (completionPercent) completionPercent->Init(static_cast<int64_t>(share * 100.0f));
}
