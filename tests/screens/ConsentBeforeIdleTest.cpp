// On a first start the privacy question and the idle earnings would open together, one over the
// other: the earnings wait until the question is answered; they wait for a level-up popup too.
#include <gtest/gtest.h>

#include "app/ConsentDialogView.h"
#include "app/GameScene.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "screens/ScreensFixture.h"
#include "support/ScratchRuntime.h"

namespace {

class ConsentBeforeIdle : public ScreensFixture {
 protected:
  // The game starts after an hour away, its idle earnings due.
  void StartAnHourLater() {
    Data().lastIdleGetTime = Now - 3600 * Engine::UtcClock::TicksPerSecond;
    StartApp();
    hud = &GameInterface::Assemble(scene, *app);
  }
};

TEST_F(ConsentBeforeIdle, TheIdlePopupOpensOnceThePrivacyQuestionIsAnswered) {
  UIConsentDialog& dialog = ConsentDialogView::Build(scene);
  bool answered = false;
  dialog.Open(std::nullopt, [&](std::optional<bool>) { answered = true; });
  StartAnHourLater();
  hud->consentDialog = &dialog;
  Wait(0.5f);
  UIRewardsPopup& popup = *hud->rewardsPopup;
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "not under the question";
  EXPECT_FALSE(hud->inReward);

  Tap(dialog.acceptButton->gameObject());
  ASSERT_TRUE(answered);
  Step();
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "the earnings come next";
  EXPECT_TRUE(hud->inReward);
}

// Under a level-up popup (or its ticket) the earnings could not be reached, nor the ticket washed
// through their shade.
TEST_F(ConsentBeforeIdle, TheIdlePopupWaitsForALevelUpPopup) {
  StartAnHourLater();
  UIRewardsPopup& levelUp = *hud->levelUpPopup;
  bool levelUpCollected = false;
  levelUp.ShowWithRewards(100, "", [&] { levelUpCollected = true; }, nullptr);
  Wait(0.5f);
  UIRewardsPopup& earnings = *hud->rewardsPopup;
  EXPECT_FALSE(earnings.gameObject().activeSelf()) << "not under the level-up";

  Tap(*levelUp.collectBtn);
  Wait(3.0f);
  EXPECT_TRUE(levelUpCollected);
  EXPECT_FALSE(levelUp.gameObject().activeSelf());
  EXPECT_TRUE(earnings.gameObject().activeSelf()) << "the earnings come next";
}

TEST(ConsentBeforeIdleInTheGame, TheHudKnowsTheQuestion) {
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  scene.input().SetScreenSize({1080, 1920});
  GameScene::Assemble(scene);
  Engine::HeadlessRunner(scene).Frame(1.0f / 60.0f);
  const UICoreGame* hud = scene.FindObjectOfType<UICoreGame>();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->consentDialog);
}

}  // namespace
