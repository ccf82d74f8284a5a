#include "platform/core/AssetPackages.h"

namespace Engine {

namespace {
std::shared_ptr<AssetPackages>& Installed() {
  static std::shared_ptr<AssetPackages> installed = std::make_shared<AssetPackages>();
  return installed;
}
}  // namespace

AssetPackages& AssetPackages::Current() { return *Installed(); }

void AssetPackages::WhenHere(const std::string& path, std::function<void()> arrived) {
  if (Here(path)) {
    arrived();
    return;
  }
  waiting_[path].push_back(std::move(arrived));
}

void AssetPackages::Arrived(const std::string& path) {
  const auto found = waiting_.find(path);
  if (found == waiting_.end()) return;
  // Taken out first: a callback may ask for more.
  const std::vector<std::function<void()>> callbacks = std::move(found->second);
  waiting_.erase(found);
  for (const std::function<void()>& arrived : callbacks) arrived();
}

void AssetPackages::Install(std::shared_ptr<AssetPackages> packages) {
  Installed() = packages ? std::move(packages) : std::make_shared<AssetPackages>();
}

}  // namespace Engine
