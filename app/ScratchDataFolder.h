#pragma once
// A copy of the game started on a data folder another copy plays on plays on copies of its files
// in a scratch folder of its own, removed at its end: the player sees their progress, and nothing
// of theirs is changed.
#include <string>
#include <vector>

class ScratchDataFolder {
 public:
  // Copies each of names that is a file in folder; path() is empty when no scratch folder could be
  // made (said on the console).
  ScratchDataFolder(const std::string& folder, const std::vector<std::string>& names);
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
