/*
 * Runs the cycle of waiting and offering: Wait starts the clock and reports when the delay has
 * passed, Draw picks a stat, and both Draw and Withdraw stop the clock.
 */
#include "game/meta/FreeUpgradeOffer.h"

#include "platform/core/Prng.h"

bool FreeUpgradeOffer::Withdraw() {
  noUpgradeTime = -1;
  if (!currentFreeUpgrade) return false;
  currentFreeUpgrade.reset();
  return true;
}

bool FreeUpgradeOffer::Wait(double now, double delay) {
  if (currentFreeUpgrade) return false;
  if (noUpgradeTime == -1) noUpgradeTime = now;
  // Strictly longer: a wait begun at 10 with a delay of 30 is over only after 40.
  return now - noUpgradeTime > delay;
}

bool FreeUpgradeOffer::Draw(const std::vector<SavedDataTUType>& candidates) {
  noUpgradeTime = -1;
  if (candidates.empty()) return false;
  currentFreeUpgrade = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
  return true;
}
