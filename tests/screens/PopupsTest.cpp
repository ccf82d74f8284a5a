// The reward and level-up popups of the display, with their authored animations.
#include <gtest/gtest.h>

#include <utility>

#include "screens/ScreensFixture.h"

namespace {

class PopupsTest : public ScreensFixture {};

// The collect action runs once, after the hide, however often the hide's end is reached, and is
// not kept for a later showing of the popup.
TEST_F(PopupsTest, TheCollectActionRunsOnceAndIsNotKeptForALaterHide) {
  StartScreens();
  UIRewardsPopup& popup = *hud->rewardsPopup;
  int collects = 0;
  popup.ShowWithRewards(100, "", [&collects] { ++collects; }, nullptr);
  Wait(0.5f);
  popup.CollectAndQuit();
  EXPECT_EQ(collects, 0) << "not before the hide has ended";
  Wait(1.0f);
  EXPECT_EQ(collects, 1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  popup.HideDone();
  EXPECT_EQ(collects, 1) << "the end of the hide reached again";
  popup.Show();
  Wait(0.5f);
  popup.Hide();
  Wait(1.0f);
  EXPECT_EQ(collects, 1) << "a later hide of the popup";
}

// The levels shown, the ticket's city washed in, then the walls drawn as usual again.
TEST_F(PopupsTest, ALevelUpShowsBothLevelsAndTheTicketLeavesTheUsualWallsBehind) {
  StartScreens();
  const auto topBar = [this] {
    return std::pair{hud->levelCurrent->targetValue, hud->levelNext->targetValue};
  };
  EXPECT_EQ(topBar(), std::pair(int64_t{1}, int64_t{2})) << "the level played and the next";
  CleanLevel();
  hud->LevelUp();
  UILevelUpPopup& ticket = *hud->levelUpPopupTicket;
  ASSERT_TRUE(ticket.gameObject().activeSelf());
  EXPECT_EQ(ticket.levelBeforeTxt->text(), "1");
  EXPECT_EQ(ticket.levelAfterTxt->text(), "2");
  EXPECT_EQ(ticket.nextSurface, tokyo);
  core->onTranstionCleaned.Invoke();
  Wait(1.0f);
  Tap(*ticket.collectBtn);
  Wait(1.0f);
  ASSERT_FALSE(ticket.gameObject().activeSelf());
  EXPECT_EQ(app->GetPlayerLevel(), 1);
  EXPECT_EQ(topBar(), std::pair(int64_t{2}, int64_t{3}));
  EXPECT_EQ(core->CurrentSurfaceDef(), tokyo) << "the new city's wall first";
  EXPECT_FALSE(core->forcedSurface) << "then walls of every city so far";

  CleanLevel();
  hud->LevelUp();
  UILevelUpPopup& plain = *hud->levelUpPopup;
  ASSERT_TRUE(plain.gameObject().activeSelf()) << "no city to unlock: the plain popup";
  EXPECT_FALSE(ticket.gameObject().activeSelf());
  EXPECT_EQ(plain.levelBeforeTxt->text(), "2");
  EXPECT_EQ(plain.levelAfterTxt->text(), "3");
}

}  // namespace
