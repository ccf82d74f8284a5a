#include "app/MetaScene.h"

#include "app/MetaSceneConf.h"
#include "game/meta/AnalyticsController.h"
#include "game/meta/IdleController.h"
#include "game/services/KestaAdsController.h"
#include "game/services/SocialController.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/ads/FakeAdsProvider.h"
#include "toolkit/ads/UIFakeVideoAd.h"
#include "toolkit/core/PauseController.h"
#include "toolkit/core/RatingManager.h"

namespace {

using namespace Kesta::Toolkit::Ads;

// The full-screen panel that imitates a video; hidden until a video is shown.
UIFakeVideoAd& MakeFakeVideo(Engine::Scene& scene, const FakeVideoConf& conf) {
  Engine::GameObject& panel = scene.CreateObject("UIFakeVideoAd");
  UIFakeVideoAd& video = panel.AddComponent<UIFakeVideoAd>();
  video.duration = conf.duration;
  video.canSkip = conf.canSkip;
  video.gaugeImage = &scene.CreateObject("Gauge", &panel).AddComponent<Engine::Image>();
  video.finishButton = &scene.CreateObject("FinishButton", &panel);
  panel.SetActive(false);
  return video;
}

KestaAdsController& MakeAds(Engine::Scene& scene, const MetaSceneConf& conf) {
  FakeAdsProvider& fake = scene.CreateObject("FakeAdsProvider").AddComponent<FakeAdsProvider>();
  fake.fakeRewardedVideoAdObj = &MakeFakeVideo(scene, conf.fakeVideo);
  Engine::GameObject& object = scene.CreateObject("KestaAdsController");
  // Inactive until its references are set: its set-up picks the provider.
  object.SetActive(false);
  AdsController& forward = object.AddComponent<AdsController>();
  forward.provider = &fake;
  KestaAdsController& ads = object.AddComponent<KestaAdsController>();
  ads.adsController = &forward;
  ads.disableAds = conf.disableAds;
  object.SetActive(true);
  return ads;
}

// Freezes game time while the application is in the background.
void AddPause(Engine::Scene& scene, const PauseConf& conf) {
  auto& pause = scene.CreateObject("PauseController").AddComponent<Kesta::Toolkit::PauseController>();
  pause.resumingCountdown = conf.resumingCountdown;
  pause.autoResume = conf.autoResume;
  pause.onGamePaused.AddListener([&scene] { scene.time().timeScale = 0; });
  pause.onGameResumed.AddListener([&scene] { scene.time().timeScale = 1; });
  pause.StartGame();
}

}  // namespace

AppController& MetaScene::Assemble(Engine::Scene& scene, SavedDataController& record, CoreController& core) {
  const MetaSceneConf conf = MetaSceneConf::Load(Engine::AssetDatabase::Root());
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
  app.fasterCoredef = Engine::AssetDatabase::Load<CoreGameDef>(conf.gameDefinition);
  app.knownCohorts = conf.knownCohorts;
  object.SetActive(true);

  scene.CreateObject("AnalyticsController").AddComponent<AnalyticsController>().app = &app;
  AddPause(scene, conf.pause);
  scene.CreateObject("RatingManager").AddComponent<Kesta::Toolkit::RatingManager>().conf =
      Engine::AssetDatabase::Load<Kesta::Toolkit::RatingConf>(conf.ratingDefinition);
  return app;
}
