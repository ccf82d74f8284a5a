#include "platform/core/Analytics.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/FileWriter.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/UtcClock.h"

namespace Engine {

namespace {

// ISO 8601 text of a UTC moment in ticks, to the millisecond.
std::string IsoTime(int64_t ticks) {
  const int64_t unixMillis = (ticks - UtcClock::UnixEpochTicks) / 10000;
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
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(millisOfDay / 3600000), static_cast<long long>(millisOfDay / 60000 % 60),
                static_cast<long long>(millisOfDay / 1000 % 60), static_cast<long long>(millisOfDay % 1000));
  return text;
}

}  // namespace

std::string AnalyticsFile::Path() const { return runtime_.dataFolder() + "/" + fileName; }

void AnalyticsFile::Initialize() { Log::Info("Analytics writes to {0}", Path()); }

void AnalyticsFile::DesignEvent(const std::string& name) { Append(name, nullptr); }

void AnalyticsFile::DesignEvent(const std::string& name, float value) { Append(name, &value); }

void AnalyticsFile::Append(const std::string& name, const float* value) {
  const ProfileScope profile(ProfileArea::Saving);
  nlohmann::ordered_json line;
  line["name"] = name;
  // Through the float's shortest text, so 8.0666675f is written 8.066668, not 8.066667556762695.
  line["value"] = value ? nlohmann::ordered_json(std::strtod(ToText(*value).c_str(), nullptr)) : nlohmann::ordered_json(nullptr);
  line["utc"] = IsoTime(runtime_.utcClock().NowTicks());
  const std::string text = line.dump();
  Log::Info("Analytics event {0}", text);
  // The writer reports a failed append once and starts a new line after a torn one.
  runtime_.fileWriter().Append(Path(), text + '\n', maxBytes);
}

}  // namespace Engine
