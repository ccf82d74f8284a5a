/*
 * Builds the meta-game's objects in the order they need each other: the idle controller and the ad
 * chain first, then the app controller that refers to them, then the parts that are given the app.
 * Values come from one MetaSceneConf read at the start. Objects whose set-up depends on their
 * fields are made inactive, filled in and only then activated, so a new reference must be set
 * before that last step. The scene owns what is made here; the saved record and the core
 * controller come from the caller.
 */
#include "app/MetaScene.h"

#include "app/ConsentDialogView.h"
#include "app/CrossPromoCardView.h"
#include "app/DebugPanelView.h"
#include "app/FakeVideoPanel.h"
#include "app/MetaSceneConf.h"
#include "game/meta/AnalyticsController.h"
#include "game/meta/IdleController.h"
#include "game/services/KestaAdsController.h"
#include "game/services/MopubAdsProvider.h"
#include "game/services/SocialController.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/ads/LocalMediationSdk.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/ads/UIFakeVideoAd.h"
#include "toolkit/core/PauseController.h"
#include "toolkit/core/RatingManager.h"
#include "toolkit/core/VersionUtils.h"

namespace {

using namespace Kesta::Toolkit::Ads;

UIFakeVideoAd& MakeFakeVideo(Engine::Scene& scene, const FakeVideoConf& conf) {
  return FakeVideoPanel::Make(scene, conf.duration, conf.canSkip);
}

// The local ad-mediation service, showing its videos on the stand-in video panel.
void MakeMediationService(Engine::Scene& scene, const MetaSceneConf& conf) {
  using Outcome = Engine::LocalMediationSdk::VideoOutcome;
  Engine::GameObject& object = scene.CreateObject("MediationService");
  // Inactive while the settings and both callbacks are filled in, so nothing that runs on
  // activation finds them half set.
  object.SetActive(false);
  auto& sdk = object.AddComponent<Engine::LocalMediationSdk>();
  sdk.settings = conf.ads;
  // The override replaces only the mode; the other ad settings stay as the file gives them.
  if (MetaSceneConf::adsModeOverride) sdk.settings.mode = *MetaSceneConf::adsModeOverride;
  // Held by Ref, since the service keeps the callback and the panel could be destroyed before it
  // is called.
  Engine::Ref<UIFakeVideoAd> video = &MakeFakeVideo(scene, conf.fakeVideo);
  sdk.presentVideo = [video](std::function<void(Outcome)> done) {
    UIFakeVideoAd* panel = video.Get();
    if (!panel) {
      // Whoever asked for the video still waits for an answer, so a missing panel is told as a
      // failure to play.
      done(Outcome::FailedToPlay);
      return;
    }
    panel->Show([done = std::move(done)](AdResult result) {
      // Only a finished video counts as watched. A skipped one is closed early, and every other
      // result is a failure to play.
      done(result == AdResult::Finished ? Outcome::Watched
                                        : result == AdResult::Skipped ? Outcome::ClosedEarly : Outcome::FailedToPlay);
    });
  };
  Engine::Ref<UIConsentDialog> dialog = &ConsentDialogView::Build(scene);
  sdk.presentConsentDialog = [dialog](Engine::ConsentStatus current, std::function<void(std::optional<bool>)> answer) {
    UIConsentDialog* panel = dialog.Get();
    if (!panel) return;
    // The dialog takes three states: true for consent given, no value for a question not answered
    // yet, and false for every other status.
    const std::optional<bool> answered = current == Engine::ConsentStatus::Consented ? std::optional<bool>(true)
                                         : current == Engine::ConsentStatus::Unknown ? std::nullopt
                                                                                     : std::optional<bool>(false);
    panel->Open(answered, std::move(answer));
  };
  object.SetActive(true);
}

KestaAdsController& MakeAds(Engine::Scene& scene, const MetaSceneConf& conf) {
  MakeMediationService(scene, conf);
  auto& network = scene.CreateObject("MopubAdsProvider").AddComponent<MopubAdsProvider>();
  // Not connected: placed so that a platform could be switched to it.
  scene.CreateObject("VideoNetworkAdsProvider").AddComponent<VideoNetworkAdsProvider>();
  Engine::GameObject& object = scene.CreateObject("KestaAdsController");
  // Inactive until its references are set: its set-up picks the provider.
  object.SetActive(false);
  // The plain controller is added first because the game's own controller on the same object
  // refers to it.
  AdsController& forward = object.AddComponent<AdsController>();
  KestaAdsController& ads = object.AddComponent<KestaAdsController>();
  ads.adsController = &forward;
  // Both platforms get the same provider, so the set-up's choice by platform ends at the same
  // network.
  ads.androidAdConfig.provider = &network;
  ads.iosAdConfig.provider = &network;
  ads.disableAds = conf.disableAds;
  object.SetActive(true);
  return ads;
}

// Freezes game time while the application is in the background.
void AddPause(Engine::Scene& scene, const PauseConf& conf) {
  auto& pause = scene.CreateObject("PauseController").AddComponent<Kesta::Toolkit::PauseController>();
  pause.resumingCountdown = conf.resumingCountdown;
  pause.autoResume = conf.autoResume;
  // The scene is captured by reference, which holds because the pause controller is an object of
  // that scene. Only scaled time stops; what counts in unscaled time, such as the reload banner,
  // goes on.
  pause.onGamePaused.AddListener([&scene] { scene.time().timeScale = 0; });
  // Resuming sets the scale to 1, whatever it was before the pause.
  pause.onGameResumed.AddListener([&scene] { scene.time().timeScale = 1; });
  // Started after both listeners are added, so they hear whatever it raises.
  pause.StartGame();
}

}  // namespace

AppController& MetaScene::Assemble(Engine::Scene& scene, SavedDataController& record, CoreController& core,
                                   const std::string& definitionFile) {
  // Read before anything is built, as the ads, the pause, the game definition, the promo card, the
  // debug panel and the rating all take values from it.
  const MetaSceneConf conf = MetaSceneConf::Load(scene.runtime().assets().Root());
  IdleController& idle = scene.CreateObject("IdleController").AddComponent<IdleController>();
  idle.savedDataController = &record;
  KestaAdsController& ads = MakeAds(scene, conf);
  // No platform configuration applies on desktop, so no leaderboard is named here.
  SocialController& social = scene.CreateObject("SocialController").AddComponent<SocialController>();

  Engine::GameObject& object = scene.CreateObject("AppController");
  // Inactive until its references are set: its set-up reads the record and the flow.
  object.SetActive(false);
  AppController& app = object.AddComponent<AppController>();
  app.coreGame = &core;
  app.savedDataController = &record;
  app.idleController = &idle;
  app.socialController = &social;
  app.adController = &ads;
  // The configured definition is loaded by its asset name, "core_game" by default, while a given
  // file is loaded by its path.
  app.fasterCoredef = definitionFile.empty() ? scene.runtime().assets().Load<CoreGameDef>(conf.gameDefinition)
                                             : scene.runtime().assets().LoadFile<CoreGameDef>(definitionFile);
  app.knownCohorts = conf.knownCohorts;
  object.SetActive(true);

  // Needs the finished app controller, so it comes after the activation.
  scene.CreateObject("AnalyticsController").AddComponent<AnalyticsController>().app = &app;
  AddPause(scene, conf.pause);
  CrossPromoCardView::Build(scene, conf.crossPromoDefinition);
  Kesta::Toolkit::VersionUtils::SetBuildSource(SPOTLESS_GIT_BRANCH, SPOTLESS_GIT_COMMIT);
  DebugPanelView::Build(scene, app, conf.debugPassword);
  scene.CreateObject("RatingManager").AddComponent<Kesta::Toolkit::RatingManager>().conf =
      scene.runtime().assets().Load<Kesta::Toolkit::RatingConf>(conf.ratingDefinition);
  return app;
}
