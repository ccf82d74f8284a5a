#include "platform/core/AssetPackages.h"

namespace Engine {

namespace {
std::shared_ptr<AssetPackages>& Installed() {
  static std::shared_ptr<AssetPackages> installed = std::make_shared<AssetPackages>();
  return installed;
}
}  // namespace

AssetPackages& AssetPackages::Current() { return *Installed(); }

void AssetPackages::Install(std::shared_ptr<AssetPackages> packages) {
  Installed() = packages ? std::move(packages) : std::make_shared<AssetPackages>();
}

}  // namespace Engine
