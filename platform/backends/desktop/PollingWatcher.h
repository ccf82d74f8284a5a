#pragma once
// A folder's files watched by looking at their times and sizes every so often, on a thread of its
// own: the watcher of systems without a change notice from the kernel.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backends/desktop/ChangeInbox.h"
#include "platform/core/ChangeSettler.h"
#include "platform/core/FileWatcher.h"

namespace Engine {

class PollingWatcher final : public FileWatcher {
 public:
  static constexpr std::chrono::milliseconds DefaultInterval{300};

  explicit PollingWatcher(std::string root, std::chrono::milliseconds interval = DefaultInterval,
                          ChangeSettler settler = ChangeSettler());
  ~PollingWatcher() override;
  PollingWatcher(const PollingWatcher&) = delete;
  PollingWatcher& operator=(const PollingWatcher&) = delete;

  FileChanges TakeChanges() override { return inbox_.Take(); }
  const std::string& Root() const override { return root_; }

 private:
  struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  using Stamps = std::map<std::string, Stamp>;

  void Run();
  Stamps Scan() const;

  std::string root_;
  std::chrono::milliseconds interval_;
  ChangeSettler settler_;  // thread only
  ChangeInbox inbox_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine
