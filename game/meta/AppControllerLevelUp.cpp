/*
 * Carries a level-up from preparation to payment through PendingLevelUp. InitLevelUp fills it,
 * DoubleLevelUp may double its reward after a video, and ApplyLevelUp writes it to the inventory
 * and clears it.
 */
#include "game/meta/AppController.h"

#include "platform/core/Saturating.h"

// Section indices start at 0, so with 5 sections the last is 4 and index 5 means all are done.
bool AppController::CanLevelUp() const { return coreGame->CurrentSectionIdx() >= coreGame->CurrentLevel().sectionCount; }

const LevelUp* AppController::InitLevelUp() {
  if (!CanLevelUp()) return nullptr;
  const int level = GetPlayerLevel();
  const int next = Engine::WrappingAdd(level, 1);
  PendingLevelUp = LevelUp{level, next, coreGame->def->GetLevelReward(next), false};
  // The pointer leads into PendingLevelUp, so it is dead once ApplyLevelUp resets it.
  return &*PendingLevelUp;
}

bool AppController::CanDoubleLevel() const { return adController && adController->IsRewaredVideoReady(); }

void AppController::DoubleLevelUp(std::function<void(bool)> cb) {
  if (!adController) {
    if (cb) cb(false);
    return;
  }
  Engine::Ref<AppController> self = this;
  adController->DoActionWithRewardedAd(
      [self, cb] {
        if (self && self->PendingLevelUp && !self->PendingLevelUp->doubled) {
          const int64_t count = self->PendingLevelUp->rewards.count;
          // A reward of 50 becomes 100; a huge one stops at the type's limit instead of
          // overflowing.
          self->PendingLevelUp->rewards.count = Engine::SaturatingAdd(count, count);
          self->PendingLevelUp->doubled = true;
        }
        if (cb) cb(true);
      },
      [cb] {
        if (cb) cb(false);
      });
}

void AppController::ApplyLevelUp() {
  if (!PendingLevelUp) return;
  const LevelUp levelUp = *PendingLevelUp;
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, levelUp.newLevel);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 0);
  Data().inventory.AddReward(levelUp.rewards);
  Save();
  // The new level must already be in the inventory, because GetPlayerLevel is read here.
  coreGame->ChangeLevel(GetPlayerLevel());
  onLevelChanged.Invoke();
  onCurrenciesChanged.Invoke();
  onGainCurrency.Invoke(GainCurrencyEvent{levelUp.rewards.count, nullptr});
  PendingLevelUp.reset();
  if (socialController) socialController->ReportScoreToLeaderboard(GetNextLevel(), LeaderboardAppId::DEFAULT);
}
