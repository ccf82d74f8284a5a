/*
 * Steps the app through simulated frames with the finger up and checks when a free upgrade is
 * offered, kept, withdrawn or taken. Each test sets the definition and saved data, calls StartApp,
 * then lets time pass; one frame starts the wait and later frames add to it. The delay ends
 * between 29 and 30.5 seconds after that first frame. AppFixture supplies the app, the video
 * provider and the list of recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"

using Kesta::Toolkit::Ads::AdResult;
using Strings = std::vector<std::string>;

namespace {

class FreeUpgrades : public AppFixture {
 protected:
  // One frame of game time with the finger up.
  void Wait(float seconds) { runner.Frame(seconds, Engine::PointerSample{false, {}}); }
  const SavedDataTUType hand = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
};

}  // namespace

TEST_F(FreeUpgrades, OfferedAfterTheDelayWhenNothingIsAffordable) {
  StartApp();
  Wait(1);  // the wait starts
  Wait(29);
  EXPECT_FALSE(app->currentFreeUpgrade);
  events.clear();
  Wait(1.5f);
  EXPECT_TRUE(app->IsUpgradeFree(hand));
  EXPECT_FALSE(app->IsUpgradeFree(SavedDataTUType::IDLE_LEVEL));
  EXPECT_EQ(events, Strings{"upgrades"});
  EXPECT_EQ(app->noUpgradeTime, -1);
  Wait(100);  // still nothing affordable: the offer stays
  EXPECT_TRUE(app->IsUpgradeFree(hand));
}

TEST_F(FreeUpgrades, NotBelowTheMinimumLevel) {
  def->freeUpgradeMinLevel = 2.5f;
  // Level 2 lies below 2.5, so even 60 seconds start no wait; the next level, 3, passes, and the
  // full delay then runs from there.
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 2);
  StartApp();
  Wait(1);
  Wait(60);
  EXPECT_FALSE(app->currentFreeUpgrade);
  EXPECT_EQ(app->noUpgradeTime, -1);
  app->DebugNextLevel();
  Wait(1);
  Wait(31);
  EXPECT_TRUE(app->IsUpgradeFree(hand));
}

TEST_F(FreeUpgrades, AffordableMomentRestartsTheWait) {
  StartApp();
  Wait(1);
  Wait(29);
  app->Rich();
  // This one affordable frame throws away the 29 seconds already waited, so the count after Poor
  // starts again from zero.
  Wait(1);
  EXPECT_EQ(app->noUpgradeTime, -1);
  app->Poor();
  Wait(1);
  Wait(29);
  EXPECT_FALSE(app->currentFreeUpgrade);
  Wait(1.5f);
  EXPECT_TRUE(app->currentFreeUpgrade);
}

TEST_F(FreeUpgrades, WithdrawnOnTheFirstAffordableFrame) {
  StartApp();
  Wait(1);
  Wait(31);
  ASSERT_TRUE(app->currentFreeUpgrade);
  CleanSection();  // pays 10, the price of any level
  EXPECT_FALSE(app->currentFreeUpgrade);
  // One event announced the offer and the other its withdrawal.
  EXPECT_EQ(std::count(events.begin(), events.end(), "upgrades"), 2);
}

TEST_F(FreeUpgrades, NeverDrawnWithoutAVideo) {
  provider->ready = false;
  StartApp();
  Wait(1);
  Wait(1000);
  EXPECT_FALSE(app->currentFreeUpgrade);
  provider->ready = true;
  Wait(0.1f);  // the wait kept running
  EXPECT_TRUE(app->currentFreeUpgrade);
}

TEST_F(FreeUpgrades, TakenAfterAWatchedVideoAndKeptAfterASkippedOne) {
  StartApp();
  Wait(1);
  Wait(31);
  Strings answers;
  auto answer = [&answers](bool ok) { answers.push_back(ok ? "true" : "false"); };
  app->TryUpgrade(hand, answer);
  provider->Deliver(AdResult::Skipped);
  EXPECT_EQ(Count(hand), 0);
  EXPECT_TRUE(app->IsUpgradeFree(hand));
  app->TryUpgrade(hand, answer);
  provider->Deliver(AdResult::Finished);
  EXPECT_EQ(Count(hand), 1);
  // The player owned nothing, so the level was gained without a charge.
  EXPECT_EQ(app->GetCurrencies(), 0);
  EXPECT_FALSE(app->currentFreeUpgrade);
  app->TryUpgrade(SavedDataTUType::IDLE_LEVEL, answer);  // paid, and unaffordable
  EXPECT_EQ(answers, (Strings{"false", "true", "false"}));
}

TEST_F(FreeUpgrades, OnlyStatsBelowTheirCapAreDrawn) {
  def->possibleFreeUpgrades = {hand, SavedDataTUType::IDLE_LEVEL};
  // The hand stat already stands at its cap of 2, which leaves the idle stat as the one candidate.
  // Ten rounds are played because an even pick that ignored the cap would pass by luck once in
  // 1024.
  def->handCleanSizeLevels.maxLevel = 2;
  Data().inventory.SetCount(hand, 2);
  StartApp();
  for (int i = 0; i < 10; ++i) {
    Wait(1);
    Wait(31);
    ASSERT_TRUE(app->currentFreeUpgrade);
    EXPECT_TRUE(app->IsUpgradeFree(SavedDataTUType::IDLE_LEVEL));
    // Dropping the offer by hand lets the next round wait and draw anew.
    app->currentFreeUpgrade.reset();
  }
}

TEST_F(FreeUpgrades, NothingToDrawMakesNoOffer) {
  def->possibleFreeUpgrades.clear();
  StartApp();
  Wait(1);
  events.clear();
  Wait(31);
  EXPECT_FALSE(app->currentFreeUpgrade);
  EXPECT_TRUE(events.empty());
}
