#pragma once
// The game's gate to rewarded videos: picks the provider of the running platform, tells whether a
// video is ready and turns each result into a success or a failure action.
#include <functional>

#include "platform/core/Ref.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/ads/IAdsProvider.h"
#include "toolkit/core/UniqueInstance.h"

class KestaAdsController final
    : public Engine::ComponentT<KestaAdsController, Kesta::Toolkit::UniqueInstance<KestaAdsController>> {
 public:
  static constexpr const char* FullTypeName = "KestaAdsController";

  struct PlatformAdConfig {
    Engine::Ref<Kesta::Toolkit::Ads::IAdsProvider> provider;
  };

  Engine::Ref<Kesta::Toolkit::Ads::AdsController> adsController;
  PlatformAdConfig iosAdConfig;
  PlatformAdConfig androidAdConfig;
  bool disableAds = false;
  PlatformAdConfig currentAdConfig;

  bool IsRewaredVideoReady();
  // Exactly one of the two actions runs per result; callers ask IsRewaredVideoReady first.
  void DoActionWithRewardedAd(std::function<void()> sucessAction, std::function<void()> failedAction);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(adsController);
    visit(iosAdConfig.provider);
    visit(androidAdConfig.provider);
    visit(currentAdConfig.provider);
  }

 protected:
  void AwakeInstance() override;
};
