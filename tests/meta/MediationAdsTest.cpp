// The ad-network adapter over the local stand-in of the mediation service: readiness, the four
// outcomes of a show, and the stored privacy consent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/MopubAdsProvider.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/ads/LocalMediationSdk.h"
#include "support/QuietLog.h"
#include "support/ScratchRuntime.h"

using Engine::ConsentStatus;
using Engine::LocalMediationSdk;
using Kesta::Toolkit::Ads::AdResult;

namespace {

// Builds the mediation service and the adapter in one scene and catches the service's two hooks,
// so that a test decides when a video ends or a consent question is answered. Time passes only
// through the runner's frames. A test calls Build, lets time pass with Seconds, then shows a video
// or answers a question.
class MediationAdsTest : public ::testing::Test {
 protected:
  // May be called again within a test once the earlier pair is destroyed. The record of loaded
  // plug-ins belongs to the class, not to one adapter, so it is forgotten first and each Build
  // starts like a new run.
  void Build(const std::string& mode, double slowSeconds = 12) {
    MopubAdsProvider::ForgetLoadedPlugins();
    Engine::GameObject& service = scene.CreateObject("service");
    // The object stays inactive until its settings and hooks are in place, so the service first
    // becomes active with this test's mode.
    service.SetActive(false);
    sdk = &service.AddComponent<LocalMediationSdk>();
    sdk->settings.mode = mode;
    sdk->settings.initSeconds = 1;
    sdk->settings.loadSeconds = 2;
    sdk->settings.slowLoadSeconds = slowSeconds;
    sdk->settings.loadTimeoutSeconds = 20;
    // The completion is kept rather than called: a video counts as playing until the test calls
    // it. The next video shown replaces it.
    sdk->presentVideo = [this](std::function<void(LocalMediationSdk::VideoOutcome)> done) { playing = std::move(done); };
    // The answer is given later through consentAnswer: true or false for a choice, nullopt for a
    // dialog closed without one.
    sdk->presentConsentDialog = [this](ConsentStatus current, std::function<void(std::optional<bool>)> answer) {
      ++dialogsShown;
      shownAnswer = current;
      consentAnswer = std::move(answer);
    };
    service.SetActive(true);
    // The adapter comes once the service is active, because an adapter without a service logs an
    // error and loads nothing.
    adapter = &scene.CreateObject("adapter").AddComponent<MopubAdsProvider>();
  }

  // A quarter of a second is exact in binary, so t gathers no rounding error: Seconds(1) is four
  // frames and Seconds(2.5) is ten. Other lengths round up to the next whole frame.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) runner.Frame(0.25f);
  }

  // Shows a video and records every result the caller receives.
  void Show() {
    // Results are appended, so an answer given twice shows up as a second entry.
    adapter->ShowRewardedAd([this](AdResult result) { results.push_back(result); });
  }

  // The order of these three matters: the scene is built on the runtime and the runner on the
  // scene, and they are destroyed in reverse.
  ScratchRuntime data;
  Engine::Scene scene{data.runtime};
  Engine::HeadlessRunner runner{scene};
  // The scene owns both components. After a Destroy these pointers must not be used until Build
  // sets them again.
  LocalMediationSdk* sdk = nullptr;
  MopubAdsProvider* adapter = nullptr;
  std::function<void(LocalMediationSdk::VideoOutcome)> playing;
  std::function<void(std::optional<bool>)> consentAnswer;
  ConsentStatus shownAnswer = ConsentStatus::Unknown;
  int dialogsShown = 0;
  std::vector<AdResult> results;
};

}  // namespace

TEST_F(MediationAdsTest, NothingIsRequestedBeforeTheServiceIsUpThenAVideoLoads) {
  Engine::LogCapture log;
  Build("ready");
  runner.Frame(0.25f);
  EXPECT_FALSE(adapter->RewardedReady());
  EXPECT_FALSE(adapter->isAdsFirstRequested);
  EXPECT_EQ(sdk->PendingLoads(), 0u);
  // With the first frame this makes 1.25 seconds, past the initialisation of 1 second but short of
  // the 3 at which a video has loaded.
  Seconds(1);
  EXPECT_TRUE(adapter->isAdsFirstRequested);
  EXPECT_FALSE(adapter->RewardedReady()) << "loading takes its time";
  Seconds(2.5);
  EXPECT_TRUE(adapter->RewardedReady());
  // Comparing the whole list fixes the order too: consent is settled before and after the request,
  // and no other line may appear.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Ad stand-in: plug-ins for 1 rewarded ad unit(s), videos ready",
                                                      "Ad stand-in initialised", "new consent: Unknown", "requesting ads",
                                                      "current consent: Unknown",
                                                      "Succesfully loaded: rewarded_placement_id"}));
}

TEST_F(MediationAdsTest, EachShowIsAnsweredOnceWhateverTheVideoDoes) {
  using Outcome = LocalMediationSdk::VideoOutcome;
  struct Case {
    Outcome outcome;
    AdResult result;
  };
  for (const Case c : {Case{Outcome::Watched, AdResult::Finished}, Case{Outcome::ClosedEarly, AdResult::Skipped},
                       Case{Outcome::FailedToPlay, AdResult::Failed}}) {
    Build("ready");
    // One second of initialisation and two of loading leave a second to spare.
    Seconds(4);
    ASSERT_TRUE(adapter->RewardedReady());
    // The list belongs to the fixture and still holds the answer of the round before.
    results.clear();
    Show();
    ASSERT_TRUE(playing);
    playing(c.outcome);
    // The next video loads; its load must not answer the finished show again.
    Seconds(4);
    EXPECT_EQ(results, std::vector<AdResult>{c.result});
    // The old pair goes before the next Build adds another, so a round never works with two
    // services.
    scene.Destroy(sdk->gameObject());
    scene.Destroy(adapter->gameObject());
    runner.Frame(0.25f);
  }
}

TEST_F(MediationAdsTest, FailingLoadsNeverMakeAVideoReadyAndAShowFailsAtOnce) {
  Build("failing");
  Engine::LogCapture log;
  Seconds(6);
  EXPECT_FALSE(adapter->RewardedReady());
  EXPECT_TRUE(log.Contains("Failed to load: rewarded_placement_id"));
  // No frame runs between this call and the check, so the failure has to be answered inside the
  // call itself.
  Show();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
}

TEST_F(MediationAdsTest, SlowLoadsArriveLateOrTimeOut) {
  Build("slow", 12);
  // Initialisation and the slow load take 1 + 12 = 13 seconds: nothing is ready after 8, and the
  // video is there after 16.
  Seconds(8);
  EXPECT_FALSE(adapter->RewardedReady());
  Seconds(8);
  EXPECT_TRUE(adapter->RewardedReady());

  scene.Destroy(sdk->gameObject());
  scene.Destroy(adapter->gameObject());
  runner.Frame(0.25f);
  Build("slow", 60);
  Engine::LogCapture log;
  // A load of 60 seconds runs into the limit of 20, so the timeout falls at about 21 seconds,
  // within these 25.
  Seconds(25);
  EXPECT_FALSE(adapter->RewardedReady());
  EXPECT_TRUE(log.Contains("The ad-mediation service said: timeout"));
}

TEST_F(MediationAdsTest, ThePlugInsAreLoadedOnceARunAndNothingLoadsWithoutTheService) {
  Engine::LogCapture log;
  Build("ready");
  scene.CreateObject("second adapter").AddComponent<MopubAdsProvider>();
  // Half a second ends before the service is initialised, so the plug-in line stands alone, and
  // only once for two adapters.
  Seconds(0.5);
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"Ad stand-in: plug-ins for 1 rewarded ad unit(s), videos ready"});

  scene.Destroy(sdk->gameObject());
  runner.Frame(0.25f);
  log.Clear();
  MopubAdsProvider& alone = scene.CreateObject("adapter alone").AddComponent<MopubAdsProvider>();
  Seconds(3);
  EXPECT_FALSE(alone.RewardedReady());
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            std::vector<std::string>{"MopubAdsProvider: no ad-mediation service is installed, so no video will load"});
  alone.ShowRewardedAd([this](AdResult result) { results.push_back(result); });
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
}

// A show still unanswered when the next starts is answered then, as failed: no caller waits forever.
TEST_F(MediationAdsTest, AShowLeftUnansweredFailsWhenTheNextStarts) {
  Build("ready");
  Seconds(4);
  ASSERT_TRUE(adapter->RewardedReady());
  Show();
  Seconds(4);
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(adapter->RewardedReady()) << "the next video has loaded";
  Show();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  // By now the hook holds the completion of the second video, so this answers the second caller
  // and leaves the first with its failure.
  playing(LocalMediationSdk::VideoOutcome::Watched);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Finished}));
}

TEST_F(MediationAdsTest, ConsentIsAskedOnceStoredByItsMappingAndAskedAgainFromThePrivacyButton) {
  EXPECT_EQ(MopubAdsProvider::ToStoredConsent(ConsentStatus::Unknown), MopubGDPRConsent::Unknown);
  EXPECT_EQ(MopubAdsProvider::ToStoredConsent(ConsentStatus::Consented), MopubGDPRConsent::Consented);
  // The stored value knows one kind of refusal, so three statuses of the service fall together.
  for (ConsentStatus status : {ConsentStatus::Denied, ConsentStatus::DoNotTrack, ConsentStatus::PotentialWhitelist}) {
    EXPECT_EQ(MopubAdsProvider::ToStoredConsent(status), MopubGDPRConsent::Denied);
  }

  Build("ready");
  Seconds(1.5);
  ASSERT_EQ(dialogsShown, 1) << "asked at the first requests";
  EXPECT_EQ(shownAnswer, ConsentStatus::Unknown);
  consentAnswer(true);
  EXPECT_EQ(data.runtime.preferences().GetInt(MopubAdsProvider::MoPubConsentKey), 1);
  EXPECT_TRUE(adapter->HasConsentBeenGiven());
  adapter->ShowGdprSettings();
  EXPECT_EQ(dialogsShown, 2);
  EXPECT_EQ(shownAnswer, ConsentStatus::Consented) << "the question shows the answer in force";
  consentAnswer(false);
  EXPECT_EQ(data.runtime.preferences().GetInt(MopubAdsProvider::MoPubConsentKey), 2);

  // Closed unanswered: the answer in force stands, and the button asks again.
  adapter->ShowGdprSettings();
  EXPECT_EQ(shownAnswer, ConsentStatus::Denied);
  consentAnswer(std::nullopt);
  EXPECT_EQ(data.runtime.preferences().GetInt(MopubAdsProvider::MoPubConsentKey), 2);
  EXPECT_EQ(sdk->CurrentConsentStatus(), ConsentStatus::Denied);
  adapter->ShowGdprSettings();
  // One question came at the start and three from the button, the last of them after a dialog
  // closed unanswered.
  EXPECT_EQ(dialogsShown, 4);
}

TEST_F(MediationAdsTest, AStoredConsentIsNotAskedAgainAndAnUnknownStoredValueIsAskedWithAWarning) {
  // An answer given in an earlier run, though the service itself lost its own and would ask.
  for (const int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    // The preferences outlive the destroyed objects, so the round before must be wiped, or its
    // values would carry over.
    data.runtime.preferences().DeleteAll();
    data.runtime.preferences().SetInt(MopubAdsProvider::MoPubConsentKey, answer);
    Build("ready");
    Seconds(1.5);
    // The service would still ask by itself, which shows that the stored answer is what keeps the
    // dialog away.
    ASSERT_TRUE(sdk->ShouldShowConsentDialog());
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(data.runtime.preferences().GetInt(MopubAdsProvider::MoPubConsentKey), answer) << "kept for the next run";
    EXPECT_EQ(adapter->HasConsentBeenGiven(), answer == 1);
    scene.Destroy(sdk->gameObject());
    scene.Destroy(adapter->gameObject());
    runner.Frame(0.25f);
  }

  // The adapter of the runs above is gone: a fresh one reads the stored value when asked.
  data.runtime.preferences().DeleteAll();
  Build("ready");
  data.runtime.preferences().SetInt(MopubAdsProvider::MoPubConsentKey, 7);
  Engine::LogCapture log;
  EXPECT_FALSE(adapter->HasConsentBeenGiven());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The stored ads consent 7 is no known answer: the player is asked again"));
}
