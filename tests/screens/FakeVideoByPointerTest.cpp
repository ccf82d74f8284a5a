// The stand-in video doubling the idle earnings, pressed through the pointer: skipping it pays
// nothing and leaves the offer open; watching it to its finish button pays the doubled amount once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/FakeVideoPanel.h"
#include "app/ScreenLayout.h"
#include "screens/ScreensFixture.h"
#include "toolkit/ads/FakeAdsProvider.h"

namespace {

// Shared by the panel's length and the waits below, so the two halves of the wait keep adding up
// to the whole video.
constexpr float VideoSeconds = 2;

class FakeVideoByPointer : public ScreensFixture {
 protected:
  // The provider and the last idle time must be in place before StartScreens: the hour away, 3600
  // seconds in ticks, is what makes the idle popup open, and its double button needs a provider
  // that offers a video.
  void SetUp() override {
    video = &FakeVideoPanel::Make(scene, VideoSeconds, true);
    auto& fake = scene.CreateObject("fake ads").AddComponent<Kesta::Toolkit::Ads::FakeAdsProvider>();
    fake.fakeRewardedVideoAdObj = video;
    ads->adsController->provider = &fake;
    Data().lastIdleGetTime = Now - 3600 * Engine::UtcClock::TicksPerSecond;
    StartScreens();
    Step();
  }
  // Searches below the panel's first child and finds hidden buttons too, which lets the test ask
  // whether Finish is showing yet.
  Engine::GameObject& Button(const char* name) {
    Engine::GameObject* found = ScreenLayout::Find(*video->gameObject().children().front(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  Kesta::Toolkit::Ads::UIFakeVideoAd* video = nullptr;
};

TEST_F(FakeVideoByPointer, SkipPaysNothingAndFinishPaysTheDoubleOnce) {
  UIRewardsPopup& popup = *hud->rewardsPopup;
  ASSERT_TRUE(popup.gameObject().activeSelf());
  ASSERT_TRUE(On(popup.doubleBtn));
  const int64_t before = app->GetCurrencies();
  // Read before the first tap, so both outcomes are measured against the same pending amount.
  const int64_t amount = idle->pendingIdleRewards.count;
  ASSERT_GT(amount, 0);
  events.clear();

  Tap(*popup.doubleBtn);
  ASSERT_TRUE(video->gameObject().activeSelf()) << "the video plays";
  EXPECT_FALSE(Button("Finish").activeSelf()) << "no finish before the end";
  Tap(Button("Skip"));
  EXPECT_FALSE(video->gameObject().activeSelf());
  // Leaves time for a late payment to show up before the balance is compared.
  Wait(0.6f);
  EXPECT_EQ(app->GetCurrencies(), before) << "a skipped video pays nothing";
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "the offer stays open";
  ASSERT_TRUE(On(popup.doubleBtn));
  EXPECT_TRUE(On(popup.collectBtn));

  Tap(*popup.doubleBtn);
  ASSERT_TRUE(video->gameObject().activeSelf());
  // Halfway, at 1 of 2 seconds, Finish is still hidden; the second wait ends 0.1 seconds past the
  // end.
  Wait(VideoSeconds / 2);
  Tap(Button("Finish"));
  EXPECT_TRUE(video->gameObject().activeSelf()) << "the finish button is not there yet: a tap there does nothing";
  Wait(VideoSeconds / 2 + 0.1f);
  ASSERT_TRUE(Button("Finish").activeSelf());
  Tap(Button("Finish"));
  EXPECT_FALSE(video->gameObject().activeSelf());
  Wait(0.8f);
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "a finished video collects";
  // The skipped round paid nothing, so the balance taken at the top is still the right base here.
  EXPECT_EQ(app->GetCurrencies(), before + 2 * amount);
  EXPECT_EQ(std::count(events.begin(), events.end(), "gain " + std::to_string(2 * amount)), 1) << "paid once";
}

}  // namespace
