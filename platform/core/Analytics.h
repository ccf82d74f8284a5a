#pragma once
// The analytics service: named design events with an optional value. The desktop one appends
// each event to a file of JSON lines in the data folder; a real SDK can take its place.
#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Initialize() = 0;
  virtual void DesignEvent(const std::string& name) = 0;
  virtual void DesignEvent(const std::string& name, float value) = 0;
};

class Runtime;

// One line per event: {"name":..., "value":... or null, "utc":"YYYY-MM-DDTHH:MM:SS.mmmZ"}.
class AnalyticsFile : public Analytics {
 public:
  static constexpr const char* fileName = "analytics.jsonl";
  // About five hours of play; past it the file moves to "analytics.jsonl.1", replacing the one before.
  static constexpr size_t maxBytes = size_t{1} << 20;

  // Writes to the runtime's data folder through its writer, at the time of its clock.
  explicit AnalyticsFile(const Runtime& runtime) : runtime_(runtime) {}

  void Initialize() override;
  void DesignEvent(const std::string& name) override;
  void DesignEvent(const std::string& name, float value) override;

 private:
  void Append(const std::string& name, const float* value);
  std::string Path() const;

  const Runtime& runtime_;
};

}  // namespace Engine
