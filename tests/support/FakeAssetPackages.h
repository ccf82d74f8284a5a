#pragma once
// Asset packages for tests: the files a predicate picks are on their way until Arrive(); fetches
// are recorded (those needed now apart).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AssetPackages.h"
#include "platform/core/Runtime.h"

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

  // A fresh one, now the runtime's packages.
  static FakeAssetPackages& GiveTo(Engine::Runtime& runtime, std::function<bool(const std::string&)> onTheWay) {
    auto fake = std::make_shared<FakeAssetPackages>();
    fake->onTheWay = std::move(onTheWay);
    runtime.SetAssetPackages(fake);
    return *fake;
  }

 private:
  bool arrived_ = false;
};
