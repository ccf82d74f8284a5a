#pragma once
// The ad-mediation service as the game speaks to it: plug-ins, rewarded videos and the player's
// privacy consent. A phone binding would implement this over the vendor's library; here the
// local stand-in does. Events arrive on the main thread, during a frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Engine {

enum class ConsentStatus { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
enum class GdprApplicability { Yes, No, Unknown };

const char* ToString(ConsentStatus status);

class AdMediationSdk {
 public:
  // The "no location" value of the latitude and longitude of a request.
  static constexpr double NoLocation = 99999;

  virtual ~AdMediationSdk() = default;

  virtual void LoadRewardedPlugins(const std::vector<std::string>& rewardedAdUnits) = 0;
  virtual bool IsSdkInitialized() const = 0;
  virtual ConsentStatus CurrentConsentStatus() const = 0;
  virtual GdprApplicability IsGdprApplicable() const = 0;
  virtual bool ShouldShowConsentDialog() const = 0;
  virtual void LoadConsentDialog() = 0;
  virtual void RequestRewardedVideo(const std::string& adUnit, double latitude = NoLocation,
                                    double longitude = NoLocation) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnit) = 0;

  Event<const std::string&> onRewardedVideoLoaded;
  Event<const std::string&, const std::string&> onRewardedVideoFailed;
  Event<const std::string&, const std::string&, float> onRewardedVideoReceivedReward;
  Event<const std::string&, const std::string&> onRewardedVideoFailedToPlay;
  // The video was closed; after a reward, or without one when the player left early.
  Event<const std::string&> onRewardedVideoClosed;
  Event<ConsentStatus, ConsentStatus, bool> onConsentStatusChanged;
};

}  // namespace Engine
