/*
 * Keeps one free upgrade on offer for players who cannot afford any. UpdateFreeUpgrade runs a wait
 * while nothing can be bought, and DrawFreeUpgrade picks the stat once the wait is over. The two
 * share currentFreeUpgrade and noUpgradeTime, where -1 means no wait is running.
 */
#include <vector>

#include "game/meta/AppController.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

void AppController::UpdateFreeUpgrade() {
  if (!coreGame || !coreGame->def || !CurrentLevelsHandler) return;
  const CoreGameDef& def = *coreGame->def;
  if (def.freeUpgradeMinLevel > static_cast<float>(GetPlayerLevel())) return;
  for (const std::unique_ptr<BaseLevelHandler>& handler : CurrentLevelsHandler->levelsHandlers) {
    // One affordable upgrade is enough to withdraw the offer and cancel the wait.
    if (!CanUpgrade(*handler, false)) continue;
    if (currentFreeUpgrade) {
      noUpgradeTime = -1;
      currentFreeUpgrade.reset();
      onUpgradesChanged.Invoke();
    } else if (noUpgradeTime != -1) {
      noUpgradeTime = -1;
    }
    return;
  }
  if (currentFreeUpgrade) return;
  const double now = scene().time().time;
  if (noUpgradeTime == -1) noUpgradeTime = now;
  // With a delay of 30 and a wait begun at 100, the draw needs a time past 130. If no video is
  // ready then, the wait stays open.
  if (adController && adController->IsRewaredVideoReady() && now - noUpgradeTime > def.freeUpgradeMinDelay) {
    noUpgradeTime = -1;
    if (DrawFreeUpgrade()) onUpgradesChanged.Invoke();
  }
}

bool AppController::DrawFreeUpgrade() {
  // Only stats that can still go up: an offer at its cap would cost a video for nothing.
  std::vector<SavedDataTUType> candidates;
  for (const SavedDataTUType& type : coreGame->def->possibleFreeUpgrades) {
    const BaseLevelHandler* handler = CurrentLevelsHandler->GetLevel(type);
    if (handler && CanUpgrade(*handler, true)) candidates.push_back(type);
  }
  // Nothing to offer: the wait starts over.
  if (candidates.empty()) return false;
  currentFreeUpgrade = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
  return true;
}
