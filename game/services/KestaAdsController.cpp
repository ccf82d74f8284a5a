/*
 * Chooses an ad provider by running platform, hands it to the ads controller on waking, and from
 * then on forwards readiness checks and show requests to that controller. The result of a show is
 * reduced to one of two actions given by the caller.
 */
#include "game/services/KestaAdsController.h"

#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"

using Kesta::Toolkit::Ads::AdResult;

void KestaAdsController::AwakeInstance() {
  const bool ios = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
  currentAdConfig = ios ? iosAdConfig : androidAdConfig;
  // With no provider configured for the platform, the controller keeps the one it already has.
  if (currentAdConfig.provider && adsController) adsController->provider = currentAdConfig.provider;
}

bool KestaAdsController::IsRewaredVideoReady() {
  if (disableAds) return false;
  return adsController && adsController->RewardedVideoReady();
}

void KestaAdsController::DoActionWithRewardedAd(std::function<void()> sucessAction,
                                                std::function<void()> failedAction) {
  if (!adsController) {
    // Without the forwarding component no video can ever come: fail as an absent provider would.
    Engine::Log::Error("KestaAdsController has no ads controller");
    if (failedAction) failedAction();
    return;
  }
  adsController->ShowRewardedAd([sucessAction = std::move(sucessAction), failedAction = std::move(failedAction)](
                                    AdResult result) {
    // Only Finished counts as success; a skipped video runs the failed action just as a failed one
    // does.
    const std::function<void()>& action = result == AdResult::Finished ? sucessAction : failedAction;
    if (action) action();
  });
}
