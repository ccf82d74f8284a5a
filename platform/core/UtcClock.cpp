#include "platform/core/UtcClock.h"

#include <chrono>

namespace Engine {

int64_t UtcClock::NowTicks() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

}  // namespace Engine
