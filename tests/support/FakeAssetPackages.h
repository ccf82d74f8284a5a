#pragma once
// Asset packages for tests: the files a predicate picks are on their way until Arrive(); fetches
// are recorded (those needed now apart). Installed for the fake's lifetime.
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
  std::vector<std::string> neededNow;

  bool Here(const std::string& path) const override { return arrived_ || !onTheWay(path); }
  void Fetch(const std::string& path, bool now) override {
    if (Here(path)) return;
    fetched.push_back(path);
    if (now) neededNow.push_back(path);
  }
  std::optional<PictureSize> ListedSize(const std::string& path) const override {
    if (!onTheWay(path)) return std::nullopt;
    return listedSize;
  }
  Status StatusOf(const std::string& path) const override { return {"package of " + path, 0.5, "HTTP 503"}; }
  // Every file on its way comes.
  void Arrive(const std::vector<std::string>& paths = {}) {
    arrived_ = true;
    for (const std::string& path : paths) Arrived(path);
  }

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
