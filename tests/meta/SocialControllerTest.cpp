/*
 * Runs the social controller against a fake platform that answers at once and records the scores
 * and progress it receives. The fixture sets the running platform, adds the controller with one
 * configuration for Android and one for iOS, and runs a frame in which it signs in. The tests then
 * call the controller and compare its log lines, its events and the fake's records. Since the
 * answers arrive inside the calls, no further frames are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/SocialController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "platform/core/SocialPlatform.h"

namespace {

// Answers sign-in as told and records what is reported.
class FakeSocialPlatform final : public Engine::SocialPlatform {
 public:
  // A test may change these two between calls; each answer uses the value of that moment.
  bool signInSucceeds = true;
  bool progressSucceeds = true;
  bool signedIn = false;
  std::vector<std::pair<int64_t, std::string>> scores;
  std::vector<std::string> progress;

  bool LocalUserAuthenticated() const override { return signedIn; }
  // The state is set before the callback runs, so a caller that asks for it inside the callback
  // sees the new answer.
  void AuthenticateLocalUser(Done done) override {
    signedIn = signInSucceeds;
    done(signInSucceeds);
  }
  void ReportScore(int64_t score, const std::string& leaderboardId, Done done) override {
    scores.emplace_back(score, leaderboardId);
    done(true);
  }
  void ReportProgress(const std::string& achievementId, double value, Done done) override {
    // std::to_string writes six decimals, so 0.5 is recorded as "first_wall=0.500000".
    progress.push_back(achievementId + "=" + std::to_string(value));
    done(progressSucceeds);
  }
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}
};

class Social : public ::testing::Test {
 protected:
  Social() {
    // The constructor's body runs after the members are initialised, so the platform exists here
    // although it is declared below the scene.
    scene.runtime().SetSocialPlatform(platform);
    auto conf = std::make_shared<SocialPlatformConf>();
    conf->name = "social_android";
    conf->leaderboards = {{LeaderboardAppId::DEFAULT, "CgkI_level"}};
    android = conf;
    auto empty = std::make_shared<SocialPlatformConf>();
    // This configuration has a name but no leaderboards; the name is what the warning about a
    // missing leaderboard quotes.
    empty->name = "social_ios";
    ios = empty;
  }
  // The running platform is set for the whole process, so it is put back for the tests that
  // follow.
  ~Social() override { Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop); }

  // The configurations and the listener must be in place before the frame, because the controller
  // signs in during it and the listener counts that answer.
  SocialController& Start(Engine::RuntimePlatform on) {
    Engine::Application::SetPlatform(on);
    SocialController& social = scene.CreateObject("social").AddComponent<SocialController>();
    social.androidConf = android;
    social.iosConf = ios;
    social.OnAuthChanged.AddListener([this] { ++authChanges; });
    runner.Frame(0.016f);
    return social;
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  std::shared_ptr<FakeSocialPlatform> platform = std::make_shared<FakeSocialPlatform>();
  std::shared_ptr<const SocialPlatformConf> android;
  std::shared_ptr<const SocialPlatformConf> ios;
  int authChanges = 0;
};

}  // namespace

TEST_F(Social, SignsInAtStartAndReportsToTheConfiguredLeaderboard) {
  Engine::LogCapture log;
  SocialController& social = Start(Engine::RuntimePlatform::Android);
  EXPECT_TRUE(social.IsAuthenticated());
  EXPECT_EQ(authChanges, 1);
  EXPECT_TRUE(log.Contains("Social auth result True"));
  social.ReportScoreToLeaderboard(4, LeaderboardAppId::DEFAULT);
  EXPECT_EQ(platform->scores, (std::vector<std::pair<int64_t, std::string>>{{4, "CgkI_level"}}));
}

TEST_F(Social, FailedSignInStillAnnouncesTheAnswer) {
  platform->signInSucceeds = false;
  Engine::LogCapture log;
  SocialController& social = Start(Engine::RuntimePlatform::Android);
  EXPECT_FALSE(social.IsAuthenticated());
  EXPECT_EQ(authChanges, 1);
  EXPECT_TRUE(log.Contains("Social auth result False"));
}

TEST_F(Social, ASignInHandsThePlatformsAnswerToItsCaller) {
  SocialController& social = Start(Engine::RuntimePlatform::Android);
  // The answer changes in both directions, so a result left over from the sign-in before can't
  // pass.
  for (const bool succeeds : {false, true, false}) {
    SCOPED_TRACE(succeeds);
    platform->signInSucceeds = succeeds;
    std::optional<bool> answer;
    social.Authenticate([&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, succeeds);
    EXPECT_EQ(social.IsAuthenticated(), succeeds);
  }
}

TEST_F(Social, DesktopReportsNothingAndSaysNothing) {
  Engine::LogCapture log;
  SocialController& social = Start(Engine::RuntimePlatform::Desktop);
  // The lines of the start-up are dropped, so that only the report itself could write something.
  log.Clear();
  social.ReportScoreToLeaderboard(2, LeaderboardAppId::DEFAULT);
  EXPECT_TRUE(platform->scores.empty());
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Social, ConfigurationWithoutTheLeaderboardWarnsAtEachReport) {
  SocialController& social = Start(Engine::RuntimePlatform::IPhonePlayer);
  Engine::LogCapture log;
  social.ReportScoreToLeaderboard(2, LeaderboardAppId::DEFAULT);
  social.ReportScoreToLeaderboard(3, LeaderboardAppId::DEFAULT);
  EXPECT_TRUE(platform->scores.empty());
  // Two equal lines are expected: the warning is repeated for each report, not given once.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
            std::vector<std::string>(2, "No leaderboard defined for id DEFAULT in platform social_ios"));
}

TEST_F(Social, NoPlatformAnswersSignInFalseAtOnce) {
  // Removed before Start, so the controller's own sign-in finds no platform either.
  scene.runtime().SetSocialPlatform(nullptr);
  SocialController& social = Start(Engine::RuntimePlatform::Android);
  // Starts as true, so that false can come only from the callback.
  bool answer = true;
  social.Authenticate([&answer](bool success) { answer = success; });
  EXPECT_FALSE(answer);
  // The caller gets its answer, but the event stays silent, both at the start and here.
  EXPECT_EQ(authChanges, 0);
  Engine::LogCapture log;
  social.ShowLeaderboard(LeaderboardAppId::DEFAULT);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ShowLeaderboard no conf, or no active social platform"));
}

TEST_F(Social, AchievementsAreReportedOnlyOnceLoaded) {
  SocialController& social = Start(Engine::RuntimePlatform::Android);
  // A report made before the achievements are loaded is dropped, not kept for later: after the
  // second report the fake has recorded one entry, not two.
  social.ReportAchievement("first_wall", 1);
  EXPECT_TRUE(platform->progress.empty());
  int loaded = 0;
  social.OnAchievementsLoaded.AddListener([&loaded] { ++loaded; });
  // Hands over the loaded list directly, as the fake platform has no loading of its own.
  social.LoadAchievementsCallback({{"first_wall", 0}});
  EXPECT_EQ(loaded, 1);
  platform->progressSucceeds = false;
  Engine::LogCapture log;
  social.ReportAchievement("first_wall", 0.5);
  EXPECT_EQ(platform->progress.size(), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to report achievement (first_wall) progress (0.5)"));
}
