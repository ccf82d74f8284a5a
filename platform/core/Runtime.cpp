#include "platform/core/Runtime.h"

#include "platform/core/Analytics.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Preferences.h"
#include "platform/core/UtcClock.h"

namespace Engine {

Runtime::Runtime()
    : dataFolder_(DataFolder::DefaultPath()),
      fileWriter_(std::make_shared<SynchronousFileWriter>()),
      preferences_(std::make_unique<Preferences>(*this)),
      utcClock_(std::make_shared<UtcClock>()),
      analytics_(std::make_shared<AnalyticsFile>(*this)) {}

Runtime::~Runtime() { fileWriter_->Flush(); }

void Runtime::SetDataFolder(std::string path) { dataFolder_ = std::move(path); }

void Runtime::SetFileWriter(std::shared_ptr<FileWriter> writer) {
  fileWriter_->Flush();
  fileWriter_ = writer ? std::move(writer) : std::make_shared<SynchronousFileWriter>();
}

void Runtime::SetUtcClock(std::shared_ptr<UtcClock> clock) {
  utcClock_ = clock ? std::move(clock) : std::make_shared<UtcClock>();
}

void Runtime::SetAnalytics(std::shared_ptr<Analytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_shared<AnalyticsFile>(*this);
}

}  // namespace Engine
