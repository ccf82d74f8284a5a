/*
 * Drives the pause controller through application pauses and direct calls, and checks the order of
 * its events. The fixture records paused, resuming and resumed in one list, so a missing, extra or
 * misplaced event shows up as a difference. Time moves only through the runner's frames, which
 * makes the countdown exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/QuietLog.h"
#include "toolkit/core/PauseController.h"

using Kesta::Toolkit::PauseController;

namespace {

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    pause = &scene.CreateObject("pause").AddComponent<PauseController>();
    pause->onGamePaused.AddListener([this] { events.push_back("paused"); });
    pause->onGameResuming.AddListener([this] { events.push_back("resuming"); });
    pause->onGameResumed.AddListener([this] { events.push_back("resumed"); });
    // One frame passes first, so the controller is already running when a test begins.
    runner.Frame(0.1f);
  }
  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  PauseController* pause = nullptr;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(PauseTest, ACountdownResumesInTheFirstFrameMoreThanItsSecondsLater) {
  pause->resumingCountdown = 3;
  pause->autoResume = true;
  pause->StartGame();
  // Leaving the application pauses the game; coming back with autoResume set starts the countdown
  // instead of resuming directly.
  scene.SetApplicationPaused(true);
  scene.SetApplicationPaused(false);
  EXPECT_EQ(events, (std::vector<std::string>{"paused", "resuming"}));
  EXPECT_TRUE(pause->Paused() && pause->Resuming());
  std::vector<float> remaining;
  // Three frames of 1 s leave 2, 1 and 0 s. The game is still paused at 0, and the extra 0.25 s
  // brings the total to 3.25 s, past the limit.
  for (int frame = 0; frame < 3; ++frame) {
    runner.Frame(1.0f);
    remaining.push_back(pause->ResumingRemainingTime());
  }
  ASSERT_EQ(remaining.size(), 3u);
  EXPECT_NEAR(remaining[0], 2, 1e-5);
  EXPECT_NEAR(remaining[1], 1, 1e-5);
  EXPECT_NEAR(remaining[2], 0, 1e-5);
  EXPECT_EQ(events.size(), 2u) << "exactly 3 s is not more than 3 s";
  runner.Frame(0.25f);
  EXPECT_EQ(events.back(), "resumed");
  EXPECT_FALSE(pause->Paused() || pause->Resuming());
}

TEST_F(PauseTest, NoCountdownResumesAtOnceAndNothingPausesBeforeTheGameStarts) {
  // StartGame has not been called yet, so this pause must leave no event behind.
  scene.SetApplicationPaused(true);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(pause->Paused());

  pause->StartGame();
  pause->Pause();
  pause->Resume();
  // With no countdown set, the resuming event is left out altogether.
  EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed"}));

  pause->autoResume = false;
  scene.SetApplicationPaused(true);
  scene.SetApplicationPaused(false);
  EXPECT_TRUE(pause->Paused()) << "without autoResume the game waits for the player";
}
