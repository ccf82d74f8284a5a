/*
 * Connects the ad-mediation service to the game's rewarded videos. Start subscribes to the video
 * events; Update waits until the service is initialised, then settles the consent and requests the
 * first video, once. Load events keep adReady, which RewardedReady reads. ShowRewardedAd parks the
 * caller's callback, and whichever of reward, failure or closing comes first answers it. The
 * consent goes to the preferences as a number and is read back from there when needed.
 */
#include "game/services/MopubAdsProvider.h"

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"

using Kesta::Toolkit::Ads::AdCallback;
using Kesta::Toolkit::Ads::AdResult;

namespace {
thread_local bool pluginsLoaded = false;
}  // namespace

void MopubAdsProvider::ForgetLoadedPlugins() { pluginsLoaded = false; }

Engine::AdMediationSdk* MopubAdsProvider::Sdk() const { return runtime().adMediationSdk(); }

void MopubAdsProvider::Start() {
  currentAdUnits = androidAdUnits;
  Engine::AdMediationSdk* sdk = Sdk();
  if (!sdk) {
    Engine::Log::Error("MopubAdsProvider: no ad-mediation service is installed, so no video will load");
    return;
  }
  if (!pluginsLoaded) {
    pluginsLoaded = true;
    // Entered as not ready before loading starts; a loaded event turns it true.
    adReady[currentAdUnits.rewardedPlacementId] = false;
    sdk->LoadRewardedPlugins({currentAdUnits.rewardedPlacementId});
  }
  sdk->onRewardedVideoLoaded.AddListener(*this, [this](const std::string& id) { OnAdSimpleLoadedEvent(id); });
  sdk->onRewardedVideoFailed.AddListener(
      *this, [this](const std::string& id, const std::string& error) { OnAdFailedEvent(id, error); });
  sdk->onRewardedVideoReceivedReward.AddListener(
      *this, [this](const std::string& id, const std::string& label, float count) { RewardedSuccessCallback(id, label, count); });
  sdk->onRewardedVideoFailedToPlay.AddListener(
      *this, [this](const std::string& id, const std::string& error) { RewardedFailCallback(id, error); });
  sdk->onRewardedVideoClosed.AddListener(*this, [this](const std::string& id) { RewardedClosedCallback(id); });
}

void MopubAdsProvider::Update() {
  Engine::AdMediationSdk* sdk = Sdk();
  // Returns each frame until the service is initialised; isAdsFirstRequested then keeps the rest,
  // with its listener, to a single run.
  if (isAdsFirstRequested || !sdk || !sdk->IsSdkInitialized()) return;
  // A service that lost its answer does not erase the player's: it stays stored, and is not asked again.
  const MopubGDPRConsent stored = StoredConsent();
  // With Consented stored and Unknown reported, nothing is written; with Consented stored and
  // Denied reported, Denied replaces it; Unknown on both sides writes Unknown.
  if (sdk->CurrentConsentStatus() != Engine::ConsentStatus::Unknown || stored == MopubGDPRConsent::Unknown) {
    UpdateConsent(sdk->CurrentConsentStatus());
  }
  sdk->onConsentStatusChanged.AddListener(
      *this, [this](Engine::ConsentStatus old, Engine::ConsentStatus now, bool canCollect) { UpdateConsent(old, now, canCollect); });
  const Engine::GdprApplicability gdpr = sdk->IsGdprApplicable();
  // An undecided applicability counts as applicable. The store is read again because the update
  // above may have changed it.
  if (gdpr != Engine::GdprApplicability::No && sdk->ShouldShowConsentDialog() && StoredConsent() == MopubGDPRConsent::Unknown) {
    sdk->LoadConsentDialog();
  }
  Engine::Log::Info("requesting ads");
  isAdsFirstRequested = true;
  sdk->RequestRewardedVideo(currentAdUnits.rewardedPlacementId);
  Engine::Log::Info("current consent: {0}", Engine::ToString(sdk->CurrentConsentStatus()));
}

bool MopubAdsProvider::RewardedReady() {
  const auto found = adReady.find(currentAdUnits.rewardedPlacementId);
  return found != adReady.end() && found->second;
}

// Without a service the callback runs before this method returns; otherwise a later event, or the
// next show, answers it.
void MopubAdsProvider::ShowRewardedAd(AdCallback callback) {
  Engine::AdMediationSdk* sdk = Sdk();
  if (!sdk) {
    if (callback) callback(AdResult::Failed);
    return;
  }
  // An unanswered earlier show is answered now, so that no caller waits forever.
  Answer(AdResult::Failed);
  rewardedCallback = std::move(callback);
  sdk->ShowRewardedVideo(currentAdUnits.rewardedPlacementId);
  sdk->RequestRewardedVideo(currentAdUnits.rewardedPlacementId);
}

void MopubAdsProvider::ShowGdprSettings() {
  if (Engine::AdMediationSdk* sdk = Sdk()) sdk->LoadConsentDialog();
}

void MopubAdsProvider::OnAdSimpleLoadedEvent(const std::string& adUnitId) {
  Engine::Log::Info("Succesfully loaded: {0}", adUnitId);
  adReady[adUnitId] = true;
}

void MopubAdsProvider::OnAdFailedEvent(const std::string& adUnitId, const std::string& error) {
  Engine::Log::Info("Failed to load: {0}", adUnitId);
  Engine::Log::Info("The ad-mediation service said: {0}", error);
  adReady[adUnitId] = false;
}

void MopubAdsProvider::RewardedSuccessCallback(const std::string&, const std::string&, float) {
  Answer(AdResult::Finished);
}

void MopubAdsProvider::RewardedFailCallback(const std::string&, const std::string&) { Answer(AdResult::Failed); }

// Closing after the reward finds the show answered already; closing early skips it.
void MopubAdsProvider::RewardedClosedCallback(const std::string&) { Answer(AdResult::Skipped); }

// The callback is taken out and the member cleared before the call, so a callback that starts
// another show can store a new one without losing it, and a later closing event finds nothing to
// answer.
void MopubAdsProvider::Answer(AdResult result) {
  AdCallback callback = std::move(rewardedCallback);
  rewardedCallback = nullptr;
  if (callback) callback(result);
}

// A status other than Unknown and Consented is kept as Denied, so an unfamiliar one counts as a
// refusal.
MopubGDPRConsent MopubAdsProvider::ToStoredConsent(Engine::ConsentStatus status) {
  switch (status) {
    case Engine::ConsentStatus::Unknown:
      return MopubGDPRConsent::Unknown;
    case Engine::ConsentStatus::Consented:
      return MopubGDPRConsent::Consented;
    default:
      return MopubGDPRConsent::Denied;
  }
}

void MopubAdsProvider::UpdateConsent(Engine::ConsentStatus, Engine::ConsentStatus newConsent, bool) {
  UpdateConsent(newConsent);
}

void MopubAdsProvider::UpdateConsent(Engine::ConsentStatus newConsent) {
  Engine::Log::Info("new consent: {0}", Engine::ToString(newConsent));
  runtime().preferences().SetInt(MoPubConsentKey, static_cast<int>(ToStoredConsent(newConsent)));
}

bool MopubAdsProvider::HasConsentBeenGiven() const { return StoredConsent() == MopubGDPRConsent::Consented; }

// A missing entry reads as 0, Unknown. Denied is the upper bound of the check, so 2 passes while 3
// or -1 gives Unknown; a value added to the enum after it needs the bound moved.
MopubGDPRConsent MopubAdsProvider::StoredConsent() const {
  const int stored = runtime().preferences().GetInt(MoPubConsentKey, 0);
  if (stored < 0 || stored > static_cast<int>(MopubGDPRConsent::Denied)) {
    Engine::Log::Warning("The stored ads consent {0} is no known answer: the player is asked again", stored);
    return MopubGDPRConsent::Unknown;
  }
  return static_cast<MopubGDPRConsent>(stored);
}
