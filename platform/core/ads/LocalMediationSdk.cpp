/*
 * Simulates an ad service with timers and callbacks. Awake restores the stored consent, sets the
 * time of initialisation and registers the component with the runtime. RequestRewardedVideo queues
 * a load whose outcome is already decided, and Update raises its loaded or failed event once its
 * time has come. ShowRewardedVideo uses up a loaded unit and hands over to the video presenter,
 * whose report becomes reward, close or failure events; the consent dialog's answer goes through
 * SetConsent in a similar way.
 */
#include "platform/core/Runtime.h"
#include "platform/core/ads/LocalMediationSdk.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"

namespace Engine {

bool LocalMediationSettings::IsKnownMode(const std::string& mode) {
  return mode == Ready || mode == Slow || mode == Failing;
}

// A copy is a new service instance: it starts uninitialised, with nothing loaded.
LocalMediationSdk::LocalMediationSdk(const LocalMediationSdk& other)
    : ComponentT(other), AdMediationSdk(), settings(other.settings), presentVideo(other.presentVideo),
      presentConsentDialog(other.presentConsentDialog) {}

double LocalMediationSdk::Now() const { return scene().time().unscaledTime; }

void LocalMediationSdk::Awake() {
  if (!LocalMediationSettings::IsKnownMode(settings.mode)) {
    Log::Error("Unknown ads mode \"{0}\": videos load as in \"ready\"", settings.mode);
    settings.mode = LocalMediationSettings::Ready;
  }
  const int stored = runtime().preferences().GetInt(ConsentPreferencesKey, 0);
  // The range check comes before the cast and relies on Consented being the last enumerator; other
  // numbers count as no answer yet.
  consent_ = stored >= 0 && stored <= static_cast<int>(ConsentStatus::Consented) ? static_cast<ConsentStatus>(stored)
                                                                                  : ConsentStatus::Unknown;
  initAt_ = Now() + settings.initSeconds;
  runtime().SetAdMediationSdk(this);
}

void LocalMediationSdk::OnDestroy() {
  // Another instance may have registered since, and its registration must stay.
  if (runtime().adMediationSdk() == this) runtime().SetAdMediationSdk(nullptr);
}

void LocalMediationSdk::LoadRewardedPlugins(const std::vector<std::string>& rewardedAdUnits) {
  Log::Info("Ad stand-in: plug-ins for {0} rewarded ad unit(s), videos {1}", static_cast<int>(rewardedAdUnits.size()),
            settings.mode);
}

GdprApplicability LocalMediationSdk::IsGdprApplicable() const {
  return settings.gdprApplies ? GdprApplicability::Yes : GdprApplicability::No;
}

bool LocalMediationSdk::ShouldShowConsentDialog() const {
  // A stored refusal is an answer too, so only Unknown asks for the dialog.
  return settings.gdprApplies && consent_ == ConsentStatus::Unknown;
}

void LocalMediationSdk::LoadConsentDialog() {
  if (dialogShowing_) return;
  if (!presentConsentDialog) {
    Log::Warning("Ad stand-in: no consent dialog to show");
    return;
  }
  // Set before the presenter runs, because a presenter that answers at once clears the flag inside
  // the call; set afterwards, it would stay on and block later dialogs.
  dialogShowing_ = true;
  // The answer may come after this component is gone, so the callback tests the life token before
  // it touches a member.
  presentConsentDialog(consent_, [this, life = LifeToken()](std::optional<bool> consented) {
    if (life.expired()) return;
    dialogShowing_ = false;
    if (consented) SetConsent(*consented ? ConsentStatus::Consented : ConsentStatus::Denied);
  });
}

void LocalMediationSdk::SetConsent(ConsentStatus status) {
  const ConsentStatus old = consent_;
  consent_ = status;
  runtime().preferences().SetInt(ConsentPreferencesKey, static_cast<int>(status));
  // Raised last, so a listener that reads the status or the preference finds the new value.
  onConsentStatusChanged.Invoke(old, status, status == ConsentStatus::Consented);
}

void LocalMediationSdk::RequestRewardedVideo(const std::string& adUnit, double /*latitude*/, double /*longitude*/) {
  if (settings.mode == LocalMediationSettings::Failing) {
    loads_.push_back({adUnit, Now() + settings.loadSeconds, "no fill"});
    return;
  }
  const double seconds = settings.mode == LocalMediationSettings::Slow ? settings.slowLoadSeconds : settings.loadSeconds;
  // By default a slow load takes 12 s, under the limit of 20, and succeeds; with slowLoadSeconds
  // at 25 it fails after 20 s.
  if (seconds > settings.loadTimeoutSeconds) {
    loads_.push_back({adUnit, Now() + settings.loadTimeoutSeconds, "timeout"});
  } else {
    loads_.push_back({adUnit, Now() + seconds, ""});
  }
}

void LocalMediationSdk::Update() {
  if (!initialized_ && Now() >= initAt_) {
    initialized_ = true;
    Log::Info("Ad stand-in initialised");
  }
  // Finished loads leave the list before their events run, so a listener may request again.
  std::vector<Load> done;
  const double now = Now();
  for (auto it = loads_.begin(); it != loads_.end();) {
    if (it->doneAt <= now) {
      done.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Load& load : done) {
    if (load.error.empty()) {
      // Two finished requests for the same unit leave one entry, good for one showing, though both
      // raise the loaded event.
      if (std::find(loaded_.begin(), loaded_.end(), load.adUnit) == loaded_.end()) loaded_.push_back(load.adUnit);
      onRewardedVideoLoaded.Invoke(load.adUnit);
    } else {
      onRewardedVideoFailed.Invoke(load.adUnit, load.error);
    }
  }
}

void LocalMediationSdk::ShowRewardedVideo(const std::string& adUnit) {
  const auto found = std::find(loaded_.begin(), loaded_.end(), adUnit);
  if (found == loaded_.end() || !presentVideo) {
    onRewardedVideoFailedToPlay.Invoke(adUnit, found == loaded_.end() ? "no video loaded" : "no video player");
    return;
  }
  // A video plays once.
  loaded_.erase(found);
  // The unit's name is captured by value, since the caller's string may be gone when the presenter
  // reports.
  presentVideo([this, adUnit, life = LifeToken()](VideoOutcome outcome) {
    if (life.expired()) return;
    switch (outcome) {
      case VideoOutcome::Watched:
        // The reward precedes the close, so at the close a listener can tell a watched video from
        // one left early.
        onRewardedVideoReceivedReward.Invoke(adUnit, "coins", 1.0f);
        onRewardedVideoClosed.Invoke(adUnit);
        break;
      case VideoOutcome::ClosedEarly:
        onRewardedVideoClosed.Invoke(adUnit);
        break;
      case VideoOutcome::FailedToPlay:
        onRewardedVideoFailedToPlay.Invoke(adUnit, "playback failed");
        break;
    }
  });
}

}  // namespace Engine
