#pragma once
// Asset packages for tests: the files a predicate picks are on their way until Arrive(); fetches
// are recorded. Installed for the fake's lifetime.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AssetPackages.h"

class FakeAssetPackages : public Engine::AssetPackages {
 public:
  std::function<bool(const std::string&)> onTheWay;
  PictureSize listedSize;
  std::vector<std::string> fetched;

  bool Here(const std::string& path) const override { return arrived_ || !onTheWay(path); }
  void Fetch(const std::string& path) override {
    if (!Here(path)) fetched.push_back(path);
  }
  std::optional<PictureSize> ListedSize(const std::string& path) const override {
    if (!onTheWay(path)) return std::nullopt;
    return listedSize;
  }
  Status StatusOf(const std::string& path) const override { return {"package of " + path, 0.5, "HTTP 503"}; }
  void Arrive() { arrived_ = true; }

 private:
  bool arrived_ = false;
};

// Installs a fake for its own lifetime; the default is back at its end.
struct ScopedFakeAssetPackages {
  std::shared_ptr<FakeAssetPackages> fake = std::make_shared<FakeAssetPackages>();
  explicit ScopedFakeAssetPackages(std::function<bool(const std::string&)> onTheWay) {
    fake->onTheWay = std::move(onTheWay);
    Engine::AssetPackages::Install(fake);
  }
  ~ScopedFakeAssetPackages() { Engine::AssetPackages::Install(nullptr); }
  ScopedFakeAssetPackages(const ScopedFakeAssetPackages&) = delete;
  ScopedFakeAssetPackages& operator=(const ScopedFakeAssetPackages&) = delete;
};
