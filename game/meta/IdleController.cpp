#include "game/meta/IdleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/UtcClock.h"

using Engine::UtcClock;

SavedData* IdleController::Record() const {
  if (savedDataController) return &savedDataController->SavedData();
  // Screens ask every frame: say it once.
  if (!missingRecordLogged_) Engine::Log::Error("IdleController has no SavedDataController; no idle earnings are counted");
  missingRecordLogged_ = true;
  return nullptr;
}

void IdleController::SetConf(const IdleConf& newConf) {
  conf = newConf;
  InitIdle();
  if (justStarted && IsMinIdleDurationDone()) shouldGiveRewards = true;
  justStarted = false;
}

void IdleController::InitIdle() {
  SavedData* record = Record();
  if (!record || record->lastIdleGetTime >= 0) return;
  record->lastIdleGetTime = runtime().utcClock().NowTicks();
  savedDataController->SaveData();
}

double IdleController::GetIdleDurations() const {
  const SavedData* record = Record();
  if (!conf || !record) return 0;
  const int64_t now = runtime().utcClock().NowTicks();
  if (record->lastIdleGetTime > now) return 0;
  // In double: a far-back moment times the speed must not overflow the ticks.
  const double seconds = static_cast<double>(now - record->lastIdleGetTime) / static_cast<double>(UtcClock::TicksPerSecond) *
                         static_cast<double>(idleSpeed);
  return std::min(seconds, conf->maxIdleDurationSeconds);
}

SavedDataTU IdleController::GetCurrentIdleRewards() const {
  const float rate = conf ? conf->rewardsPerMinute : 0.0f;
  const double amount = std::trunc(GetIdleDurations() / 60.0 * static_cast<double>(rate));
  // Clamped to the 32-bit range: converting a larger double would be undefined.
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  const double clamped = std::isnan(amount) ? 0.0 : std::clamp(amount, low, high);
  return SavedDataTU(SavedDataTUType::CURRENCY, static_cast<int32_t>(clamped));
}

bool IdleController::IsMinIdleDurationDone() const {
  return conf && GetIdleDurations() >= conf->minIdleDurationSeconds;
}

bool IdleController::ShouldGiveIdleRewards() const {
  return shouldGiveRewards && IsMinIdleDurationDone() && GetCurrentIdleRewards().count > 0;
}

SavedDataTU IdleController::GetPendingIdleRewards() {
  pendingIdleTime = runtime().utcClock().NowTicks();
  pendingIdleRewards = GetCurrentIdleRewards();
  doubled = false;
  hasPending = true;
  shouldGiveRewards = false;
  return pendingIdleRewards;
}

void IdleController::DoubleRewards() {
  if (doubled) return;
  pendingIdleRewards.count *= 2;
  doubled = true;
}

void IdleController::ApplyPendingIdleRewards() {
  if (!hasPending) return;
  SavedData* record = Record();
  if (!record) return;
  record->inventory.AddReward(pendingIdleRewards);
  onRewardsGivenEvent.Invoke(pendingIdleRewards);
  record->lastIdleGetTime = pendingIdleTime;
  hasPending = false;
  doubled = false;
}

void IdleController::OnApplicationPause(bool paused) {
  if (!paused && conf && IsMinIdleDurationDone()) shouldGiveRewards = true;
}
