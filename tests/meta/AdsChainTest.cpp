#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/KestaAdsController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/ads/FakeAdsProvider.h"
#include "toolkit/ads/UIFakeVideoCountdown.h"
#include "toolkit/ads/UIFakeVideoAd.h"

using namespace Kesta::Toolkit::Ads;

namespace {

// A provider whose readiness the test sets and whose results the test delivers.
class ScriptedProvider final : public Engine::ComponentT<ScriptedProvider, IAdsProvider> {
 public:
  bool ready = true;
  // Holds the callback of the ad being shown until the test calls it with a result. Empty as long
  // as no ad was asked for.
  AdCallback pending;
  bool RewardedReady() override { return ready; }
  void ShowRewardedAd(AdCallback callback) override { pending = std::move(callback); }
};

// Sets up both providers and an ads controller that has none chosen. Tests adjust these, then call
// MakeGate, because the gate picks its provider while it is being created.
class AdsChain : public ::testing::Test {
 protected:
  AdsChain() {
    Engine::GameObject& video = scene.CreateObject("fake video");
    fakeVideo = &video.AddComponent<UIFakeVideoAd>();
    fakeVideo->duration = 3;
    fakeVideo->canSkip = false;
    fakeVideo->gaugeImage = &scene.CreateObject("gauge", &video).AddComponent<Engine::Image>();
    fakeVideo->finishButton = &scene.CreateObject("finish", &video);
    // The panel starts hidden; an active panel later on means that a video is showing.
    video.SetActive(false);
    fake = &scene.CreateObject("fake provider").AddComponent<FakeAdsProvider>();
    fake->fakeRewardedVideoAdObj = fakeVideo;
    scripted = &scene.CreateObject("scripted provider").AddComponent<ScriptedProvider>();
    ads = &scene.CreateObject("ads").AddComponent<AdsController>();
  }
  // The platform is process-wide, so a test that switches to the phone must not leave it set for
  // the next one.
  ~AdsChain() override { Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop); }

  // The gate, created (and choosing its provider) once its references are set.
  KestaAdsController& MakeGate(IAdsProvider* android, IAdsProvider* ios) {
    Engine::GameObject& object = scene.CreateObject("gate");
    // Kept inactive while the fields are filled, so that the gate wakes at SetActive(true) with
    // its references in place.
    object.SetActive(false);
    KestaAdsController& gate = object.AddComponent<KestaAdsController>();
    gate.adsController = ads;
    gate.androidAdConfig.provider = android;
    gate.iosAdConfig.provider = ios;
    object.SetActive(true);
    return gate;
  }

  // Runs a request and records which action ran.
  std::vector<std::string> Request(KestaAdsController& gate) {
    // Outcomes pile up over several requests. A refused request has its result in the returned
    // copy already; for a video that is still playing the result arrives in the member later.
    gate.DoActionWithRewardedAd([this] { outcomes.push_back("success"); }, [this] { outcomes.push_back("failure"); });
    return outcomes;
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  UIFakeVideoAd* fakeVideo = nullptr;
  FakeAdsProvider* fake = nullptr;
  ScriptedProvider* scripted = nullptr;
  AdsController* ads = nullptr;
  std::vector<std::string> outcomes;
};

}  // namespace

TEST_F(AdsChain, PlatformConfigurationChoosesTheProvider) {
  // The controller starts with another provider, so finding the fake one afterwards shows that the
  // gate replaced it.
  ads->provider = scripted;
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  MakeGate(nullptr, fake);
  EXPECT_EQ(ads->provider.Get(), fake);
}

TEST_F(AdsChain, WithoutConfiguredProvidersTheAuthoredOneServes) {
  ads->provider = scripted;
  KestaAdsController& gate = MakeGate(nullptr, fake);  // desktop reads the Android configuration
  EXPECT_EQ(ads->provider.Get(), scripted);
  Request(gate);
  // The request only stored the callback; delivering the result here is what runs the success
  // action.
  scripted->pending(AdResult::Finished);
  EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(AdsChain, DisabledAdsAreNeverReady) {
  KestaAdsController& gate = MakeGate(scripted, nullptr);
  EXPECT_TRUE(gate.IsRewaredVideoReady());
  // Switched off after the gate was made, so the flag has to be read at each check and not just at
  // creation.
  gate.disableAds = true;
  EXPECT_FALSE(gate.IsRewaredVideoReady());
}

TEST_F(AdsChain, NoProviderFailsAtOnceWithBothLogLines) {
  KestaAdsController& gate = MakeGate(nullptr, nullptr);
  Engine::LogCapture log;
  EXPECT_FALSE(gate.IsRewaredVideoReady());
  EXPECT_EQ(Request(gate), std::vector<std::string>{"failure"});
  // The exact list covers the readiness check too, which therefore has to stay silent when there
  // is no provider.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ShowRewardedAd", "No video provider defined"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No video provider defined"));
}

TEST_F(AdsChain, AGateWithoutItsAdsControllerFailsAtOnceAndSaysSo) {
  KestaAdsController& gate = MakeGate(scripted, nullptr);
  // Taken away only after creation, since the gate needs the controller while it chooses its
  // provider.
  gate.adsController = nullptr;
  Engine::LogCapture log;
  EXPECT_FALSE(gate.IsRewaredVideoReady());
  EXPECT_EQ(Request(gate), std::vector<std::string>{"failure"});
  // One error for the check and the request together.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"KestaAdsController has no ads controller"});
}

TEST_F(AdsChain, UnreadyProviderFailsAtOnce) {
  scripted->ready = false;
  KestaAdsController& gate = MakeGate(scripted, nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(Request(gate), std::vector<std::string>{"failure"});
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ShowRewardedAd", "Rewarded ad provider not ready"}));
  // The provider was never asked to show anything, so no callback is waiting that could report a
  // second result.
  EXPECT_FALSE(scripted->pending);
}

TEST_F(AdsChain, OnlyFinishedGrants) {
  KestaAdsController& gate = MakeGate(scripted, nullptr);
  // One gate serves three requests in a row, and the outcomes keep their order: two failures, then
  // the success.
  for (AdResult result : {AdResult::Skipped, AdResult::Failed, AdResult::Finished}) {
    Request(gate);
    scripted->pending(result);
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failure", "failure", "success"}));
}

TEST_F(AdsChain, FakeVideoWithoutSkipShowsFinishAfterItsDurationInRealTime) {
  KestaAdsController& gate = MakeGate(fake, nullptr);
  EXPECT_TRUE(gate.IsRewaredVideoReady());
  scene.time().timeScale = 0;  // a paused game does not hold the video back
  Request(gate);
  EXPECT_TRUE(fakeVideo->gameObject().activeSelf());
  runner.Frame(1.0f);
  EXPECT_FALSE(fakeVideo->finishButton->activeSelf());
  // One of three seconds has passed, so the gauge stands at a third although the time scale is 0.
  EXPECT_NEAR(fakeVideo->gaugeImage->fillAmount, 1.0f / 3.0f, 1e-4);
  // With canSkip off this does nothing: no action runs and the panel stays up.
  fakeVideo->Skip();
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(fakeVideo->gameObject().activeSelf());
  // Brings the total to exactly 3 seconds, the moment the finish button appears.
  runner.Frame(2.0f);
  EXPECT_TRUE(fakeVideo->finishButton->activeSelf());
  fakeVideo->Finish();
  EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
  EXPECT_FALSE(fakeVideo->gameObject().activeSelf());
}

// The whole seconds left, rounded up, until the video is over; the card sways and pulses while it
// plays, and stands still at its size once it is over.
TEST_F(AdsChain, TheStandInCountsDownItsWholeSecondsAndSwaysWhilePlaying) {
  Engine::GameObject& panel = fakeVideo->gameObject();
  auto& countdown = panel.AddComponent<UIFakeVideoCountdown>();
  Engine::GameObject& seconds = scene.CreateObject("seconds", &panel);
  seconds.AddComponent<Engine::UiText>();
  countdown.secondsText = &seconds.AddComponent<TextWrapper>();
  countdown.countdown = &seconds;
  EXPECT_EQ(countdown.SecondsLeft(), 0) << "no video";
  countdown.video = fakeVideo;
  countdown.card = &scene.CreateObject("card", &panel).AddComponent<Engine::RectTransform>();
  // With a period of one second, elapsed seconds and sways are the same number.
  countdown.swayPeriod = 1;
  Request(MakeGate(fake, nullptr));
  // The rows end at 0.125, 1, 2.125, 3 and 4.25 seconds of a 3 second video. That leaves 2.875, 2,
  // 0.875 and then nothing, shown as 3, 2, 1 and 0. The steps are exact in binary, so the sums
  // meet the whole seconds without rounding.
  const struct {
    float after;  // seconds since the last row
    const char* left;
    bool counting;
    float pulse;  // the card's scale an eighth of a sway past a whole one; 0: not looked at
  } rows[] = {{0.125f, "3", true, 1.04f}, {0.875f, "2", true, 0}, {1.125f, "1", true, 1.04f},
              {0.875f, "0", false, 0}, {1.25f, "0", false, 0}};
  for (const auto& row : rows) {
    runner.Frame(row.after);
    EXPECT_EQ(countdown.secondsText->text(), row.left);
    EXPECT_EQ(seconds.activeSelf(), row.counting) << row.left;
    if (row.pulse > 0) {
      EXPECT_NEAR(countdown.card->localScale().x, row.pulse, 1e-4) << row.left;
    }
  }
  // A quarter of a sway past a whole one.
  EXPECT_FLOAT_EQ(countdown.card->localRotation(), countdown.swayDegrees);
  EXPECT_EQ(countdown.card->localScale(), (Engine::Vec2{1, 1})) << "no pulse once over";
  countdown.card = nullptr;
  runner.Frame(0.25f);
  EXPECT_EQ(countdown.secondsText->text(), "0") << "no card to move";
}

// A video shorter than a second offers its finish button at its end, one of no length at once;
// each showing starts its gauge from empty.
TEST_F(AdsChain, TheFinishButtonComesAtTheVideosEndWhateverItsLength) {
  KestaAdsController& gate = MakeGate(fake, nullptr);
  // Two frames of 0.25 reach exactly 0.5, so the button has to appear when the time equals the
  // duration, not only beyond it.
  fakeVideo->duration = 0.5f;
  Request(gate);
  EXPECT_EQ(fakeVideo->gaugeImage->fillAmount, 0);
  runner.Frame(0.25f);
  EXPECT_FALSE(fakeVideo->finishButton->activeSelf());
  runner.Frame(0.25f);
  EXPECT_TRUE(fakeVideo->finishButton->activeSelf());
  fakeVideo->Finish();
  // With no length there is nothing to divide by: the gauge still has to start at 0 and be full
  // after the first frame.
  fakeVideo->duration = 0;
  Request(gate);
  EXPECT_EQ(fakeVideo->gaugeImage->fillAmount, 0) << "a new showing starts empty";
  runner.Frame(0.016f);
  EXPECT_TRUE(fakeVideo->finishButton->activeSelf());
  EXPECT_EQ(fakeVideo->gaugeImage->fillAmount, 1);
}

TEST_F(AdsChain, SkippedFakeVideoRunsOnlyTheFailureAction) {
  fakeVideo->canSkip = true;
  KestaAdsController& gate = MakeGate(fake, nullptr);
  Request(gate);
  runner.Frame(0.5f);
  fakeVideo->Skip();
  // The exact list also rules out that the success action ran as well.
  EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
  EXPECT_FALSE(fakeVideo->gameObject().activeSelf());
}

TEST_F(AdsChain, FakeProviderWithoutPanelIsNotReady) {
  // Without a panel the fake provider has nothing to show, so it reports not ready and the request
  // is refused at once.
  fake->fakeRewardedVideoAdObj = nullptr;
  KestaAdsController& gate = MakeGate(fake, nullptr);
  EXPECT_FALSE(gate.IsRewaredVideoReady());
  EXPECT_EQ(Request(gate), std::vector<std::string>{"failure"});
}
