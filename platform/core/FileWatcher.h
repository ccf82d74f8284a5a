#pragma once
// Which files under a folder changed on disk. A backend watches on a thread of its own and hands
// each file on once a burst of writes to it has settled; the frame only takes what was found, so
// watching costs it nothing while nothing changes. The browser has no watcher.
#include <string>
#include <vector>

namespace Engine {

struct FileChanges {
  // Relative to the watched folder, '/' between names, each once, in the order they settled. A
  // file may have gone since: the reader finds out.
  std::vector<std::string> files;
  // What the watcher could not follow (too many changes at once, a folder it cannot watch), to be
  // logged on the frame's thread.
  std::vector<std::string> problems;

  bool Empty() const { return files.empty() && problems.empty(); }
};

class FileWatcher {
 public:
  virtual ~FileWatcher() = default;
  // Everything found since the last call; empty on most frames, without waiting for the watcher.
  virtual FileChanges TakeChanges() = 0;
  // The folder watched, as given.
  virtual const std::string& Root() const = 0;
};

}  // namespace Engine
