#pragma once
// A folder's files watched through Linux's inotify, on a thread that sleeps until the kernel
// reports a change or a burst of writes settles. Folders made, moved in or put in place of others
// while it runs are watched too, and every file they bring counts as changed; a watched folder
// that goes and comes back (the root included) is watched again.
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/backends/desktop/ChangeInbox.h"
#include "platform/core/ChangeSettler.h"
#include "platform/core/FileWatcher.h"

namespace Engine {

class InotifyWatcher final : public FileWatcher {
 public:
  explicit InotifyWatcher(std::string root, ChangeSettler settler = ChangeSettler());
  ~InotifyWatcher() override;
  InotifyWatcher(const InotifyWatcher&) = delete;
  InotifyWatcher& operator=(const InotifyWatcher&) = delete;

  FileChanges TakeChanges() override { return inbox_.Take(); }
  const std::string& Root() const override { return root_; }

 private:
  using Clock = ChangeSettler::Clock;

  void Run();
  // False when the kernel's queue could not be read any more.
  bool ReadEvents(Clock::time_point now);
  // The folder and every folder below it; their files are touched when the folder is new here.
  void WatchTree(const std::string& folder, bool touchFiles, Clock::time_point now);
  // A folder moved away and those below it: their watches would name the wrong paths.
  void Forget(const std::string& folder);
  int PollTimeoutMs() const;

  std::string root_;
  int inotify_ = -1;
  int wake_ = -1;  // the destructor's knock
  // Watch descriptor to folder, relative to the root ("" for the root itself). Thread only.
  std::unordered_map<int, std::string> folders_;
  bool rootLost_ = false;
  ChangeSettler settler_;  // thread only
  ChangeInbox inbox_;
  std::thread thread_;
};

}  // namespace Engine
