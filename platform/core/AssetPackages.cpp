/*
 * Holds callbacks by file path until the packages' owner reports the file, and runs them at once
 * when it is already here.
 */
#include "platform/core/AssetPackages.h"

namespace Engine {

void AssetPackages::WhenHere(const std::string& path, std::function<void()> arrived) {
  if (Here(path)) {
    arrived();
    return;
  }
  waiting_[path].push_back(std::move(arrived));
}

// Callbacks run in the order they were added; a path nobody waits for is ignored.
void AssetPackages::Arrived(const std::string& path) {
  const auto found = waiting_.find(path);
  if (found == waiting_.end()) return;
  // Taken out first: a callback may ask for more.
  const std::vector<std::function<void()>> callbacks = std::move(found->second);
  waiting_.erase(found);
  for (const std::function<void()>& arrived : callbacks) arrived();
}

}  // namespace Engine
