/*
 * Compares successive scans of the folder on a background thread: a path that is new, gone or
 * stamped differently is touched in the settler, and whatever has settled goes to the inbox that
 * TakeChanges empties. The mutex guards the stop flag; the scans and the settler are used by the
 * thread without it.
 */
#include "platform/backends/desktop/PollingWatcher.h"

namespace Engine {

PollingWatcher::PollingWatcher(std::string root, std::chrono::milliseconds interval, ChangeSettler settler)
    : root_(std::move(root)), interval_(interval), settler_(std::move(settler)) {
  thread_ = std::thread([this] { Run(); });
}

PollingWatcher::~PollingWatcher() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

PollingWatcher::Stamps PollingWatcher::Scan() const {
  Stamps stamps;
  std::error_code error;
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  // A root that cannot be opened gives an empty map, so Run counts every file it knew as changed.
  for (std::filesystem::recursive_directory_iterator it(root_, options, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const Stamp stamp{it->last_write_time(entryError), it->file_size(entryError)};
    if (entryError) continue;  // gone while looked at: the next look says so
    stamps.emplace(std::filesystem::relative(it->path(), root_, entryError).generic_string(), stamp);
  }
  return stamps;
}

void PollingWatcher::Run() {
  // The baseline: files already there at the start are not reported.
  Stamps seen = Scan();
  std::unique_lock<std::mutex> lock(mutex_);
  // The lock is held here but not during a scan; a stop set meanwhile is seen before the next wait
  // begins.
  while (!stop_.wait_for(lock, interval_, [this] { return stopping_; })) {
    lock.unlock();
    const Stamps now = Scan();
    const auto time = ChangeSettler::Clock::now();
    for (const auto& [path, stamp] : now) {
      const auto before = seen.find(path);
      if (before == seen.end() || !(before->second == stamp)) settler_.Touch(path, time);
    }
    for (const auto& [path, stamp] : seen) {
      if (!now.count(path)) settler_.Touch(path, time);
    }
    seen = now;
    inbox_.Hand(settler_.TakeSettled(time));
    lock.lock();
  }
}

}  // namespace Engine
