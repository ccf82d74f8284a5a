#pragma once
// The device's UTC clock in ticks (100 ns since 0001-01-01 00:00:00 UTC). The system clock serves
// unless a test or a backend gives the runtime another.
#include <cstdint>
#include <memory>

namespace Engine {

class UtcClock {
 public:
  static constexpr int64_t TicksPerSecond = 10000000;
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  virtual ~UtcClock() = default;
  virtual int64_t NowTicks() const;
};

// A clock that stands still until it is moved.
class ManualUtcClock : public UtcClock {
 public:
  explicit ManualUtcClock(int64_t ticks) : ticks_(ticks) {}
  int64_t NowTicks() const override { return ticks_; }
  void Set(int64_t ticks) { ticks_ = ticks; }
  void AddSeconds(double seconds) { ticks_ += static_cast<int64_t>(seconds * static_cast<double>(TicksPerSecond)); }

 private:
  int64_t ticks_;
};

}  // namespace Engine
