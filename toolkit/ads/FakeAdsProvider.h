/*
 * Adapts the fake video panel to the provider interface, being ready whenever the panel reference
 * is live.
 */
#pragma once
// Serves rewarded videos with the on-screen fake video.
#include "platform/core/Ref.h"
#include "toolkit/ads/IAdsProvider.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace Kesta::Toolkit::Ads {

class FakeAdsProvider final : public Engine::ComponentT<FakeAdsProvider, IAdsProvider> {
 public:
  Engine::Ref<UIFakeVideoAd> fakeRewardedVideoAdObj;

  bool RewardedReady() override { return static_cast<bool>(fakeRewardedVideoAdObj); }
  // Dereferences the panel unchecked, so callers must see RewardedReady return true first, as
  // AdsController does.
  void ShowRewardedAd(AdCallback callback) override { fakeRewardedVideoAdObj->Show(std::move(callback)); }

  void VisitRefs(Engine::RefVisitor& visit) override { visit(fakeRewardedVideoAdObj); }
};

}  // namespace Kesta::Toolkit::Ads
