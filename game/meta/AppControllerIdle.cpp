/*
 * Feeds the idle controller its settings and passes its payouts on as currency events. UpdateIdle
 * also runs after an upgrade, since the rate comes from the idle stat's current level.
 */
#include "game/meta/AppController.h"
#include "game/meta/StatValue.h"

void AppController::UpdateIdle() {
  if (!idleController) return;
  const CoreGameDef& def = *coreGame->def;
  idleController->SetConf(IdleConf{def.minIdleDurationSeconds, def.maxIdleDurationSeconds,
                                   CurrentStatValue(*CurrentLevelsHandler, def.idleLevels)});
}

void AppController::OnIdleRewards(const SavedDataTU& reward) {
  // Raises events only; the idle controller has already added the reward to the inventory.
  onCurrenciesChanged.Invoke();
  onGainCurrency.Invoke(GainCurrencyEvent{reward.count, nullptr});
}

bool AppController::CanDoubleIdle() const { return adController && adController->IsRewaredVideoReady(); }

void AppController::DoubleIdleRewards(std::function<void(bool)> cb) {
  if (!adController || !idleController) {
    if (cb) cb(false);
    return;
  }
  // The callback holds its own reference and checks it when the video ends.
  Engine::Ref<IdleController> idle = idleController;
  adController->DoActionWithRewardedAd(
      [idle, cb] {
        if (idle) idle->DoubleRewards();
        if (cb) cb(true);
      },
      [cb] {
        if (cb) cb(false);
      });
}
