/*
 * Converts the system clock to 100 ns ticks and ticks to ISO 8601 text. NowTicks passes the
 * seconds and nanoseconds of the real-time clock to TicksFromUnix, which saturates; IsoText uses
 * integer arithmetic alone, splitting the moment into days and milliseconds of the day before it
 * works out the calendar date.
 */
#include "platform/core/UtcClock.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace Engine {

int64_t UtcClock::NowTicks() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return TicksFromUnix(now.tv_sec, now.tv_nsec);
}

int64_t UtcClock::TicksFromUnix(int64_t seconds, int64_t nanoseconds) {
  constexpr int64_t highest = std::numeric_limits<int64_t>::max();
  constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
  // Holds back one second, so adding up to 999999999 ns after the range check cannot overflow.
  constexpr int64_t maxSeconds = (highest - UnixEpochTicks) / TicksPerSecond - 1;
  constexpr int64_t minSeconds = (lowest + UnixEpochTicks) / TicksPerSecond + 1;
  if (seconds > maxSeconds) return highest;
  if (seconds < minSeconds) return lowest;
  return UnixEpochTicks + seconds * TicksPerSecond + nanoseconds / 100;
}

std::string UtcClock::IsoText(int64_t ticks) {
  // Milliseconds since 1970 without going through ticks - UnixEpochTicks, which overflows near the
  // bottom of the range.
  constexpr int64_t ticksPerMilli = TicksPerSecond / 1000;
  int64_t unixMillis = ticks / ticksPerMilli - UnixEpochTicks / ticksPerMilli;
  // Division truncates toward zero, so a negative remainder needs one more step down: tick -1
  // belongs to the last millisecond before year 1.
  if (ticks % ticksPerMilli < 0) --unixMillis;
  int64_t days = unixMillis / 86400000;
  int64_t millisOfDay = unixMillis % 86400000;
  if (millisOfDay < 0) {
    millisOfDay += 86400000;
    --days;
  }
  // Days since 1970-01-01 to year, month, day (H. Hinnant's algorithm).
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March, which puts the leap day at the end of the year. For 1970-01-01 doy is
  // 306 and mp 10, giving day 1, month 1 and the year after yoe's.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(millisOfDay / 3600000), static_cast<long long>(millisOfDay / 60000 % 60),
                static_cast<long long>(millisOfDay / 1000 % 60), static_cast<long long>(millisOfDay % 1000));
  return text;
}

}  // namespace Engine
