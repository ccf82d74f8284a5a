#pragma once
// One copy of the game at a time on a data folder: an advisory lock (flock) on "spotless.lock" in
// it, holding the process id of the copy that plays, for as long as this object lives. The system
// lets go of it when the process ends, however it ends.
#include <string>

namespace Engine {

class DataFolderLock {
 public:
  static constexpr const char* fileName = "spotless.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Empty once this process holds folder's lock. Otherwise why not: "in use by process 1234" (or
  // "in use by another process" when it wrote no id: inUse()), or why the lock file cannot be made.
  std::string Take(const std::string& folder);
  bool held() const { return fd_ >= 0; }
  // Whether the last Take found the folder held by another process, and that one's id ("" unknown).
  bool inUse() const { return inUse_; }
  const std::string& holder() const { return holder_; }

 private:
  int fd_ = -1;
  bool inUse_ = false;
  std::string holder_;
};

}  // namespace Engine
