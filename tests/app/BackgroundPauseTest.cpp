/*
 * Sends the assembled game to the background and checks that its clock stops and restarts, and
 * that the record is written to disk on the way out.
 */
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

TEST(BackgroundPause, GameTimeStandsStillWhileTheApplicationIsAway) {
  ScratchRuntime data;
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  Engine::Scene scene{data.runtime};
  GameScene::Assemble(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Frame(0.5f);
  scene.SetApplicationPaused(true);
  // Read after pausing, so the three frames that follow would add 1.5 seconds if the clock still
  // ran.
  const auto before = scene.time().time;
  runner.Run(3, 0.5f);
  EXPECT_EQ(scene.time().time, before);
  scene.SetApplicationPaused(false);
  runner.Frame(0.5f);
  EXPECT_GT(scene.time().time, before);
}

TEST(BackgroundPause, GoingToTheBackgroundSavesTheRecord) {
  ScratchRuntime data;
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  Engine::Scene scene{data.runtime};
  AppController& app = GameScene::Assemble(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Frame(0.5f);
  // Changed in memory only, as between two saves.
  app.savedDataController->SavedData().inventory.AddReward(SavedDataTUType::CURRENCY, 1234);
  scene.SetApplicationPaused(true);
  // No frame runs between the pause and this read, so the save must be finished when
  // SetApplicationPaused returns.
  EXPECT_NE(data.Read(SavedDataController::defaultDataPath).find("1234"), std::string::npos);
}
