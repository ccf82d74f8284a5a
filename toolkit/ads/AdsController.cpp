/*
 * Guards the provider so that a request which cannot be served still answers its callback, with
 * Failed, before ShowRewardedAd returns.
 */
#include "toolkit/ads/AdsController.h"

#include "platform/core/Log.h"

namespace Kesta::Toolkit::Ads {

void AdsController::ShowRewardedAd(const AdCallback& callback) {
  Engine::Log::Info("ShowRewardedAd");
  if (!provider) {
    Engine::Log::Error("No video provider defined");
    if (callback) callback(AdResult::Failed);
  } else if (!provider->RewardedReady()) {
    Engine::Log::Info("Rewarded ad provider not ready");
    if (callback) callback(AdResult::Failed);
  } else {
    // From here the provider owes the result; an empty callback is passed on unchecked.
    provider->ShowRewardedAd(callback);
  }
}

bool AdsController::RewardedVideoReady() { return provider && provider->RewardedReady(); }

}  // namespace Kesta::Toolkit::Ads
