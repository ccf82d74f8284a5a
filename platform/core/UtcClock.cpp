/*
 * Keeps the installed clock in one slot that is never empty, so Current can dereference it
 * unchecked.
 */
#include "platform/core/UtcClock.h"

#include <chrono>

namespace Engine {

namespace {
std::shared_ptr<UtcClock>& Installed() {
  static std::shared_ptr<UtcClock> installed = std::make_shared<UtcClock>();
  return installed;
}
}  // namespace

int64_t UtcClock::NowTicks() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Nanoseconds divided by 100 are ticks: one second after the Unix epoch gives
  // 621355968010000000.
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

UtcClock& UtcClock::Current() { return *Installed(); }

void UtcClock::Install(std::shared_ptr<UtcClock> clock) {
  Installed() = clock ? std::move(clock) : std::make_shared<UtcClock>();
}

}  // namespace Engine
