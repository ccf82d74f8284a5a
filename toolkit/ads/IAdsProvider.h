#pragma once
// A source of rewarded videos: the fake video, or an ad network's adapter.
#include "platform/core/Component.h"
#include "toolkit/ads/AdResult.h"

namespace Kesta::Toolkit::Ads {

class IAdsProvider : public Engine::Component {
 public:
  virtual void ShowGdprSettings() {}
  virtual bool RewardedReady() = 0;
  // Delivers exactly one result to the callback, now or later.
  virtual void ShowRewardedAd(AdCallback callback) = 0;
};

}  // namespace Kesta::Toolkit::Ads
