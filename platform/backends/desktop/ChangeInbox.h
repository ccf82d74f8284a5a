#pragma once
// Where a watcher's thread leaves what it found for the frame's thread. Taking it costs the frame
// one atomic read while nothing arrived.
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FileWatcher.h"

namespace Engine {

class ChangeInbox {
 public:
  void Hand(std::vector<std::string> files) {
    if (files.empty()) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::string& file : files) {
      // Settled again before the frame took it: once is enough.
      bool known = false;
      for (const std::string& waiting : ready_.files) known = known || waiting == file;
      if (!known) ready_.files.push_back(std::move(file));
    }
    arrived_.store(true, std::memory_order_release);
  }
  void Problem(std::string text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ready_.problems.push_back(std::move(text));
    arrived_.store(true, std::memory_order_release);
  }
  FileChanges Take() {
    if (!arrived_.load(std::memory_order_acquire)) return {};
    const std::lock_guard<std::mutex> lock(mutex_);
    arrived_.store(false, std::memory_order_relaxed);
    return std::exchange(ready_, FileChanges{});
  }

 private:
  std::mutex mutex_;
  FileChanges ready_;
  std::atomic<bool> arrived_{false};
};

}  // namespace Engine
