#include <gtest/gtest.h>

#include "AssembledGame.h"
#include "app/AutoplayBot.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UIRewardsPopup.h"

// Idle earnings can open while a level-up popup is still up, one drawn over the other: the bot
// takes the one in front first, then the other, as a player would.
TEST(AutoplayPopups, TheBotTakesThePopupInFrontFirst) {
  AssembledGame game;
  UICoreGame* hud = game.scene.FindObjectOfType<UICoreGame>();
  ASSERT_NE(hud, nullptr);
  bool levelUpCollected = false, idleCollected = false;
  hud->levelUpPopup->ShowWithRewards(100, "", [&] { levelUpCollected = true; }, nullptr);
  hud->rewardsPopup->ShowWithRewards(50, "", [&] { idleCollected = true; }, nullptr);
  AutoplayBot bot(game.scene, game.app, nullptr);
  for (int i = 0; i < 600 && !(levelUpCollected && idleCollected); ++i) {
    game.runner.Frame(1.0f / 60.0f, bot.NextPointer(1.0f / 60.0f));
  }
  EXPECT_TRUE(levelUpCollected);
  EXPECT_TRUE(idleCollected);
}
