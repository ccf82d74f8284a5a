#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppFixture.h"
#include "platform/core/JsonUtility.h"

// Each change a player would miss after a crash is on the disk as soon as it is made: the file
// holds the whole live record, not the one of the last wall.
TEST_F(AppFixture, EveryChangeAPlayerWouldMissIsOnTheDiskAtOnce) {
  def->rarity = {{Rarity::COMMON, 1}, {Rarity::RARE, 0}};
  std::const_pointer_cast<StickerDefScript>(paris->stickers[0])->rewards = 7;
  def->idleLevels.levels = {UpgradableFloat(2.5f)};
  StartApp();
  Sticker* sticker = core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false);
  ASSERT_NE(sticker, nullptr);
  struct Step {
    const char* change;
    std::function<void()> make;
  };
  const Step steps[] = {
      {"a sticker found", [&] { core->onStickerCleaned.Invoke(*sticker); }},
      {"a sticker found again", [&] { core->onStickerCleaned.Invoke(*sticker); }},
      {"a wall's payment", [&] { CleanSection(); }},
      {"a purchase", [&] { ASSERT_TRUE(app->Upgrade(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, false)); }},
      {"an idle collection",
       [&] {
         clock->AddSeconds(3600);
         ASSERT_GT(idle->GetPendingIdleRewards().count, 0);
         idle->ApplyPendingIdleRewards();
       }},
      {"a level-up",
       [&] {
         while (!app->CanLevelUp()) CleanSection();
         ASSERT_NE(app->InitLevelUp(), nullptr);
         app->ApplyLevelUp();
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    const std::string before = SavedFile();
    step.make();
    EXPECT_NE(SavedFile(), before);
    EXPECT_EQ(SavedFile(), Engine::JsonUtility::ToJson(Data()));
  }
  EXPECT_EQ(app->GetPlayerLevel(), 1);
}
