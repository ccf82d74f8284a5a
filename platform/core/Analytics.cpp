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
  line["utc"] = UtcClock::IsoText(runtime_.utcClock().NowTicks());
  const std::string text = line.dump();
  Log::Info("Analytics event {0}", text);
  // The writer reports a failed append once and starts a new line after a torn one.
  runtime_.fileWriter().Append(Path(), text + '\n', maxBytes);
}

}  // namespace Engine
