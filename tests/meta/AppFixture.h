#pragma once
// The miniature cleaning scene with the meta-game on top: the saved record in a scratch folder,
// the idle controller on a manual UTC clock, the rewarded-video gate over a provider whose
// results the test delivers, the social controller and the app controller.
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "game/meta/AppController.h"
#include "game/meta/IdleController.h"
#include "game/meta/SavedDataController.h"
#include "game/services/KestaAdsController.h"
#include "game/services/SocialController.h"
#include "platform/core/UtcClock.h"
#include "support/QuietLog.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/ads/IAdsProvider.h"

// A provider whose readiness the test sets and whose results the test delivers.
class ScriptedAdsProvider final : public Engine::ComponentT<ScriptedAdsProvider, Kesta::Toolkit::Ads::IAdsProvider> {
 public:
  bool ready = true;
  Kesta::Toolkit::Ads::AdCallback pending;
  bool RewardedReady() override { return ready; }
  void ShowRewardedAd(Kesta::Toolkit::Ads::AdCallback callback) override { pending = std::move(callback); }
  void Deliver(Kesta::Toolkit::Ads::AdResult result) {
    Kesta::Toolkit::Ads::AdCallback callback = std::move(pending);
    pending = nullptr;
    callback(result);
  }
};

class AppFixture : public FlowFixture {
 protected:
  static constexpr int64_t Now = 639000000000000000;

  AppFixture() {
    folder.runtime.SetUtcClock(clock);
    record = &scene.CreateObject("record").AddComponent<SavedDataController>();
    idle = &scene.CreateObject("idle").AddComponent<IdleController>();
    idle->savedDataController = record;
    provider = &scene.CreateObject("provider").AddComponent<ScriptedAdsProvider>();
    Engine::GameObject& adsObject = scene.CreateObject("ads");
    adsObject.SetActive(false);
    auto& forward = adsObject.AddComponent<Kesta::Toolkit::Ads::AdsController>();
    forward.provider = provider;
    ads = &adsObject.AddComponent<KestaAdsController>();
    ads->adsController = &forward;
    adsObject.SetActive(true);
    social = &scene.CreateObject("social").AddComponent<SocialController>();
    // The tables cost 10 a level; sections pay 10.
    def->possibleFreeUpgrades = {SavedDataTUType::HAND_CLEAN_SIZE_LEVEL};
    def->freeUpgradeMinDelay = 30;
    def->minIdleDurationSeconds = 60;
    def->maxIdleDurationSeconds = 7200;
    def->rewardLevels = {SavedDataTU(SavedDataTUType::CURRENCY, 100), SavedDataTU(SavedDataTUType::CURRENCY, 200)};
  }

  SavedData& Data() { return record->SavedData(); }
  int64_t Count(const SavedDataTUType& type) { return Data().inventory.GetCount(type); }

  // Creates the app controller on the record as it stands, then runs its first frame.
  AppController& StartApp() {
    Engine::GameObject& object = scene.CreateObject("app");
    object.SetActive(false);
    app = &object.AddComponent<AppController>();
    app->coreGame = core;
    app->savedDataController = record;
    app->idleController = idle;
    app->socialController = social;
    app->adController = ads;
    app->fasterCoredef = def;
    app->onCurrenciesChanged.AddListener([this] { events.push_back("currencies"); });
    app->onUpgradesChanged.AddListener([this] { events.push_back("upgrades"); });
    app->onLevelChanged.AddListener([this] { events.push_back("level"); });
    app->onUpgradeStat.AddListener([this](const SavedDataTUType& type) { events.push_back("stat " + type.ToString()); });
    app->onGainCurrency.AddListener([this](int64_t amount, Engine::Transform* from) {
      events.push_back("gain " + std::to_string(amount) + (from ? " from sticker" : ""));
    });
    app->onNewStickerFound.AddListener([this](const StickerDefScript& s) { events.push_back("found " + s.ID()); });
    app->onGameExited.AddListener([this] { events.push_back("exited"); });
    object.SetActive(true);
    runner.Frame(0.016f);
    return *app;
  }

  // Cleans the current wall with the big brush and waits for the camera to reach the next one.
  void CleanSection() {
    PressOnCurrentWall();
    Release();
    for (int i = 0; i < 60 && core->inTransition; ++i) Release();
  }

  std::string SavedFile() { return folder.Read(SavedDataController::defaultDataPath); }

  std::shared_ptr<Engine::ManualUtcClock> clock = std::make_shared<Engine::ManualUtcClock>(Now);
  SavedDataController* record = nullptr;
  IdleController* idle = nullptr;
  ScriptedAdsProvider* provider = nullptr;
  KestaAdsController* ads = nullptr;
  SocialController* social = nullptr;
  AppController* app = nullptr;
  std::vector<std::string> events;
};
