#pragma once
// Rewarded videos from the ad-mediation service, and the player's privacy consent kept in the
// preferences store.
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/ads/AdMediationSdk.h"
#include "toolkit/ads/IAdsProvider.h"

enum class MopubGDPRConsent : int32_t { Unknown = 0, Consented = 1, Denied = 2 };

class MopubAdsProvider final : public Engine::ComponentT<MopubAdsProvider, Kesta::Toolkit::Ads::IAdsProvider> {
 public:
  struct AdUnits {
    std::string rewardedPlacementId = "rewarded_placement_id";
  };

  static constexpr const char* MoPubConsentKey = "Pellam.GDPRConsent.Ads";

  AdUnits androidAdUnits;
  AdUnits iOSAdUnits;
  AdUnits currentAdUnits;
  std::map<std::string, bool> adReady;
  bool isAdsFirstRequested = false;
  Kesta::Toolkit::Ads::AdCallback rewardedCallback;

  bool RewardedReady() override;
  void ShowRewardedAd(Kesta::Toolkit::Ads::AdCallback callback) override;
  void ShowGdprSettings() override;
  bool HasConsentBeenGiven() const;
  void UpdateConsent(Engine::ConsentStatus oldConsent, Engine::ConsentStatus newConsent, bool canCollectPersonnalInfo);

  static MopubGDPRConsent ToStoredConsent(Engine::ConsentStatus status);
  // The plug-ins load once per process.
  static void ForgetLoadedPlugins();

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateConsent(Engine::ConsentStatus newConsent);
  void OnAdSimpleLoadedEvent(const std::string& adUnitId);
  void OnAdFailedEvent(const std::string& adUnitId, const std::string& error);
  void RewardedSuccessCallback(const std::string& adUnit, const std::string& label, float count);
  void RewardedFailCallback(const std::string& adUnit, const std::string& error);
  void RewardedClosedCallback(const std::string& adUnit);
  // The stored answer; a value that is none of the three counts as not asked yet.
  MopubGDPRConsent StoredConsent() const;
  // Hands the result of the show to its caller, once.
  void Answer(Kesta::Toolkit::Ads::AdResult result);
  Engine::AdMediationSdk* Sdk() const;
};

// A second video network that is not connected: never ready, every request fails at once.
class VideoNetworkAdsProvider final
    : public Engine::ComponentT<VideoNetworkAdsProvider, Kesta::Toolkit::Ads::IAdsProvider> {
 public:
  std::string rewardedPlacementId = "rewarded_placement_id";
  std::string androidGameId;
  std::string iosGameId;

  bool RewardedReady() override { return false; }
  void ShowRewardedAd(Kesta::Toolkit::Ads::AdCallback callback) override {
    if (callback) callback(Kesta::Toolkit::Ads::AdResult::Failed);
  }
};
