#pragma once
// Forwards rewarded-video requests to the current provider, failing at once without a ready one.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/ads/AdResult.h"
#include "toolkit/ads/IAdsProvider.h"

namespace Kesta::Toolkit::Ads {

class AdsController final : public Engine::ComponentT<AdsController> {
 public:
  Engine::Ref<IAdsProvider> provider;

  void ShowRewardedAd(const AdCallback& callback);
  bool RewardedVideoReady();

  void VisitRefs(Engine::RefVisitor& visit) override { visit(provider); }
};

}  // namespace Kesta::Toolkit::Ads
