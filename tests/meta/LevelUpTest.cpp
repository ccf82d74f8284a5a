/*
 * Checks the path from a fully cleaned level to the next one. The record is set to a finished
 * level, StartApp builds the app controller on it, InitLevelUp prepares a pending reward,
 * DoubleLevelUp may double it after a video, and ApplyLevelUp raises the level and pays. The tests
 * also cover rewards past the table's end, values at the integer limits, and the events, score and
 * saved file that follow a level-up.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/SocialPlatform.h"

using Kesta::Toolkit::Ads::AdResult;
using Strings = std::vector<std::string>;

namespace {

// Keeps the reported scores and answers each request with success at once, so no waiting is needed
// before checking them.
class ScoreRecorder final : public Engine::SocialPlatform {
 public:
  std::vector<int64_t> scores;
  bool LocalUserAuthenticated() const override { return true; }
  void AuthenticateLocalUser(Done done) override { done(true); }
  void ReportScore(int64_t score, const std::string&, Done done) override {
    scores.push_back(score);
    done(true);
  }
  void ReportProgress(const std::string&, double, Done done) override { done(true); }
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}
};

class LevelUps : public AppFixture {
 protected:
  // Each level past the end of the reward table adds 50 to its last entry.
  LevelUps() { def->postRewardInc = 50; }
  // Saved at a level with all its sections cleaned.
  void CompleteLevel(int level) {
    Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, level);
    Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, def->GetGlobalLevel(level).sectionCount);
  }
};

}  // namespace

TEST_F(LevelUps, ReadyOnlyOnceEverySectionIsCleaned) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 3);  // five sections
  // Sections count from 0, so index 4 means four of the five are cleaned and one is left.
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 4);
  StartApp();
  EXPECT_FALSE(app->CanLevelUp());
  // A refused level-up returns null and leaves nothing pending that could be applied later.
  EXPECT_EQ(app->InitLevelUp(), nullptr);
  EXPECT_FALSE(app->PendingLevelUp);
  app->SetLevel(SavedDataTUType::CURRENT_SECTION_IDX, 5);
  app->Reset();
  EXPECT_TRUE(app->CanLevelUp());
}

// The reward is looked up by the new level. With the table 100, 200, 300, leaving level 1 reads
// entry 2 and pays 300; leaving level 2 is one past the end and pays 300 + 50 = 350; leaving level
// 3 pays 400.
TEST_F(LevelUps, RewardTableIsExtendedPastItsEnd) {
  def->rewardLevels.push_back(SavedDataTU(SavedDataTUType::CURRENCY, 300));
  const std::vector<std::pair<int, int64_t>> expected{{1, 300}, {2, 350}, {3, 400}};
  CompleteLevel(1);
  StartApp();
  for (const auto& [level, reward] : expected) {
    app->SetLevel(SavedDataTUType::PLAYER_LEVEL, level);
    app->SetLevel(SavedDataTUType::CURRENT_SECTION_IDX, def->GetGlobalLevel(level).sectionCount);
    app->Reset();
    const LevelUp* levelUp = app->InitLevelUp();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->prevLevel, level);
    EXPECT_EQ(levelUp->newLevel, level + 1);
    EXPECT_EQ(levelUp->rewards.count, reward) << "level " << level;
  }
}

TEST_F(LevelUps, DoublingTwiceDoublesOnce) {
  CompleteLevel(0);
  StartApp();
  app->InitLevelUp();
  Strings answers;
  for (int i = 0; i < 2; ++i) {
    app->DoubleLevelUp([&answers](bool ok) { answers.push_back(ok ? "true" : "false"); });
    provider->Deliver(AdResult::Finished);
  }
  app->DoubleLevelUp([&answers](bool ok) { answers.push_back(ok ? "true" : "false"); });
  provider->Deliver(AdResult::Skipped);
  // The second finished video still answers true although it adds nothing; the skipped one answers
  // false and leaves the doubled reward in place, 200 * 2 = 400.
  EXPECT_EQ(answers, (Strings{"true", "true", "false"}));
  EXPECT_EQ(app->PendingLevelUp->rewards.count, 400);
  EXPECT_TRUE(app->PendingLevelUp->doubled);
}

// A doubled reward that would pass the 64-bit maximum stays at it: wrapped, it would take currency.
TEST_F(LevelUps, HugeRewardsStayAtTheMaximumAndLevelsWrapInsteadOfOverflowing) {
  def->rewardLevels = {SavedDataTU(SavedDataTUType::CURRENCY, 1), SavedDataTU(SavedDataTUType::CURRENCY, INT64_MAX)};
  CompleteLevel(0);
  StartApp();
  app->InitLevelUp();
  // A null callback is accepted when the caller does not need the answer.
  app->DoubleLevelUp(nullptr);
  provider->Deliver(AdResult::Finished);
  EXPECT_EQ(app->PendingLevelUp->rewards.count, INT64_MAX);
  // With 5 already held, paying the maximum would overflow the balance too, so the sum must also
  // stop at the limit.
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 5);
  app->ApplyLevelUp();
  EXPECT_EQ(app->GetCurrencies(), INT64_MAX);
  app->SetLevel(SavedDataTUType::PLAYER_LEVEL, INT32_MAX);
  EXPECT_EQ(app->GetNextLevel(), INT32_MIN);
}

TEST_F(LevelUps, ApplyingRaisesTheLevelPaysAndReportsTheShownLevel) {
  auto scores = std::make_shared<ScoreRecorder>();
  scene.runtime().SetSocialPlatform(scores);
  // The platform selects androidConf and is shared by the whole process, so the last line puts
  // Desktop back for the tests that run afterwards.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  auto conf = std::make_shared<SocialPlatformConf>();
  conf->leaderboards = {{LeaderboardAppId::DEFAULT, "level"}};
  social->androidConf = conf;
  CompleteLevel(0);
  StartApp();
  app->ApplyLevelUp();  // nothing pending yet
  EXPECT_EQ(app->GetPlayerLevel(), 0);
  app->InitLevelUp();
  // Drops the events of starting up, so the list below holds just what applying caused, in order.
  events.clear();
  app->ApplyLevelUp();
  EXPECT_EQ(app->GetPlayerLevel(), 1);
  EXPECT_EQ(Count(SavedDataTUType::CURRENT_SECTION_IDX), 0);
  EXPECT_EQ(app->GetCurrencies(), 200);
  EXPECT_EQ(core->CurrentLevelIdx(), 1);
  EXPECT_FALSE(app->PendingLevelUp);
  EXPECT_EQ(events, (Strings{"level", "currencies", "gain 200"}));
  // The record counts levels from 0 and players see them from 1, so stored level 1 is reported as
  // 2.
  EXPECT_EQ(scores->scores, std::vector<int64_t>{2});
  // The saved counts are level 1, section 0 and currency 200, so the level-up has already been
  // written to disk.
  EXPECT_NE(SavedFile().find("[1,0,200]"), std::string::npos) << SavedFile();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}
