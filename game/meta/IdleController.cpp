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
  // Only the first settings can raise the start offer; later calls, such as after an upgrade, just
  // replace the values.
  if (justStarted && IsMinIdleDurationDone()) shouldGiveRewards = true;
  justStarted = false;
}

void IdleController::InitIdle() {
  SavedData* record = Record();
  if (!record) return;
  if (record->lastIdleGetTime >= 0) {
    TakeFutureMomentAsNow(*record);
    return;
  }
  record->lastIdleGetTime = runtime().utcClock().NowTicks();
  savedDataController->SaveData();
}

// A moment after now (a clock that ran ahead, a copied or edited record) would pay nothing until
// real time caught up with it: years, or never for the largest value.
void IdleController::TakeFutureMomentAsNow(SavedData& record) {
  const int64_t now = runtime().utcClock().NowTicks();
  if (record.lastIdleGetTime <= now) return;
  Engine::Log::Warning("The last idle collection, {0}, lies after the clock's time, {1}: idle time is counted from now",
                       UtcClock::IsoText(record.lastIdleGetTime), UtcClock::IsoText(now));
  record.lastIdleGetTime = now;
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
  // 100 s at 10 per minute give 16.67, paid as 16.
  const double amount = std::trunc(GetIdleDurations() / 60.0 * static_cast<double>(rate));
  // Clamped to the 32-bit range: converting a larger double would be undefined.
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  // std::clamp would let a NaN through, so it becomes 0 first.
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
  // Written at once: the coins and the moment they were counted to must reach the disk together,
  // or a crash before the next save would offer the same time again.
  savedDataController->SaveData();
}

void IdleController::OnApplicationPause(bool paused) {
  if (paused || !conf) return;
  if (SavedData* record = Record()) TakeFutureMomentAsNow(*record);
  if (IsMinIdleDurationDone()) shouldGiveRewards = true;
}
