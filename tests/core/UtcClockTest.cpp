/*
 * Checks the conversion from Unix time to ticks and from ticks to ISO text, at ordinary moments
 * and at the limits of 64 bits, and compares the system clock with the standard library's.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/core/UtcClock.h"

using Engine::UtcClock;

TEST(UtcClock, MomentsPastTheNanosecondRangeKeepCounting) {
  struct Case {
    int64_t unixSeconds;
    int64_t nanoseconds;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "1970-01-01T00:00:00.000Z"},
      {1764403200, 250000000, "2025-11-29T08:00:00.250Z"},
      // One second either side of where a signed 64-bit count of nanoseconds since 1970 ends.
      {9223372036, 0, "2262-04-11T23:47:16.000Z"},
      {9223372037, 0, "2262-04-11T23:47:17.000Z"},
      {10413792000, 0, "2300-01-01T00:00:00.000Z"},
      {-62135596800, 0, "0001-01-01T00:00:00.000Z"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    const int64_t ticks = UtcClock::TicksFromUnix(test.unixSeconds, test.nanoseconds);
    // A tick is 100 nanoseconds, so the 250000000 of the second case add 2500000 ticks.
    EXPECT_EQ(ticks, UtcClock::UnixEpochTicks + test.unixSeconds * UtcClock::TicksPerSecond + test.nanoseconds / 100);
    EXPECT_EQ(UtcClock::IsoText(ticks), test.text);
  }
  EXPECT_EQ(UtcClock::TicksFromUnix(0, 0), UtcClock::UnixEpochTicks);
}

TEST(UtcClock, MomentsBeyondTheTicksSaturateAndStillHaveAText) {
  constexpr int64_t highest = std::numeric_limits<int64_t>::max();
  constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
  // Results that do not fit stop at the nearest limit instead of wrapping round, in both
  // directions.
  EXPECT_EQ(UtcClock::TicksFromUnix(highest, 999999999), highest);
  EXPECT_EQ(UtcClock::TicksFromUnix(lowest, 0), lowest);
  EXPECT_EQ(UtcClock::IsoText(highest), "29228-09-14T02:48:05.477Z");
  // Years outside four digits are written in full, with a minus sign before the first year.
  EXPECT_EQ(UtcClock::IsoText(lowest).substr(0, 7), "-29227-");
}

TEST(UtcClock, TheSystemClockAgreesWithTheStandardLibrarys) {
  const auto before = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks = UtcClock().NowTicks();
  const auto after = std::chrono::system_clock::now().time_since_epoch();
  // Goes through microseconds, ten ticks each, so a finer clock loses its last digit here.
  const auto toTicks = [](auto sinceEpoch) {
    return UtcClock::UnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10;
  };
  // Allows 10 ticks, one microsecond, on either side for that rounding.
  EXPECT_GE(ticks, toTicks(before) - 10);
  EXPECT_LE(ticks, toTicks(after) + 10);
}
