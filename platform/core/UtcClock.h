#pragma once
// The device's UTC clock in ticks (100 ns since 0001-01-01 00:00:00 UTC). The system clock serves
// unless a test or a backend gives the runtime another.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class UtcClock {
 public:
  static constexpr int64_t TicksPerSecond = 10000000;
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  virtual ~UtcClock() = default;
  virtual int64_t NowTicks() const;

  // Ticks of a moment given as seconds and nanoseconds since 1970, without the 64-bit nanosecond
  // count that ends in 2262; moments beyond the ticks' own range (year 29228) saturate.
  static int64_t TicksFromUnix(int64_t seconds, int64_t nanoseconds);
  // ISO 8601 text of a moment, to the millisecond ("2025-01-31T09:05:00.250Z").
  static std::string IsoText(int64_t ticks);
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
