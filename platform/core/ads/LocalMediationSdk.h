#pragma once
// A local stand-in of the ad-mediation service: it initialises, loads rewarded videos after a
// configurable time (or fails, or times out), shows them through a presenter the app provides
// (the stand-in video panel) and asks for consent through another. It is the service's own
// component: placed in the scene, it installs itself and keeps its clocks in real time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ads/AdMediationSdk.h"

namespace Engine {

struct LocalMediationSettings {
  static constexpr const char* Ready = "ready";
  static constexpr const char* Slow = "slow";
  static constexpr const char* Failing = "failing";

  // "ready": videos load in loadSeconds; "slow": in slowLoadSeconds; "failing": every load fails.
  std::string mode = Ready;
  double initSeconds = 0.5;
  double loadSeconds = 1.5;
  double slowLoadSeconds = 12;
  // A load that would take longer fails as timed out.
  double loadTimeoutSeconds = 20;
  bool gdprApplies = true;

  static bool IsKnownMode(const std::string& mode);

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("mode", self.mode);
    visit("initSeconds", self.initSeconds);
    visit("loadSeconds", self.loadSeconds);
    visit("slowLoadSeconds", self.slowLoadSeconds);
    visit("loadTimeoutSeconds", self.loadTimeoutSeconds);
    visit("gdprApplies", self.gdprApplies);
  }
};

class LocalMediationSdk final : public ComponentT<LocalMediationSdk>, public AdMediationSdk {
 public:
  enum class VideoOutcome { Watched, ClosedEarly, FailedToPlay };
  // Where the stand-in keeps the player's answer between runs, as a real service would.
  static constexpr const char* ConsentPreferencesKey = "LocalMediation.ConsentStatus";

  LocalMediationSettings settings;
  // Shows the stand-in video and reports how it ended; none: every show fails to play.
  std::function<void(std::function<void(VideoOutcome)>)> presentVideo;
  // Asks the player for consent, showing the answer in force, and reports the new one; nothing
  // when the player closes the question unanswered (the answer in force stands). None: the
  // dialog cannot show.
  std::function<void(ConsentStatus current, std::function<void(std::optional<bool> consented)>)> presentConsentDialog;

  LocalMediationSdk() = default;
  LocalMediationSdk(const LocalMediationSdk& other);

  void LoadRewardedPlugins(const std::vector<std::string>& rewardedAdUnits) override;
  bool IsSdkInitialized() const override { return initialized_; }
  ConsentStatus CurrentConsentStatus() const override { return consent_; }
  GdprApplicability IsGdprApplicable() const override;
  bool ShouldShowConsentDialog() const override;
  void LoadConsentDialog() override;
  void RequestRewardedVideo(const std::string& adUnit, double latitude, double longitude) override;
  void ShowRewardedVideo(const std::string& adUnit) override;

  // Requests waiting to load, for tests and the debug panel.
  size_t PendingLoads() const { return loads_.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Load {
    std::string adUnit;
    double doneAt = 0;
    std::string error;  // empty: it loads
  };

  double Now() const;
  void SetConsent(ConsentStatus status);

  bool initialized_ = false;
  double initAt_ = 0;
  ConsentStatus consent_ = ConsentStatus::Unknown;
  bool dialogShowing_ = false;
  std::vector<std::string> loaded_;
  std::vector<Load> loads_;
};

}  // namespace Engine
