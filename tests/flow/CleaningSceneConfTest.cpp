/*
 * Checks that the shipped scene settings give a camera view that fits the wall, and that a broken
 * or absent file is met with one logged error. Load() reports trouble through the log and does not
 * throw, so each test starts its capture before loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/CleaningSceneConf.h"
#include "game/flow/CameraSizeMin.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

// The authored wall (768 x 1152 pixels) stands whole on a 9:16 portrait screen, with a margin.
TEST(CleaningSceneConf, AuthoredWallFitsAPortraitScreen) {
  Engine::LogCapture log;
  const CleaningSceneConf conf = CleaningSceneConf::Load(Engine::AssetDatabase::DefaultRoot());
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
  const float halfHeight = CameraSizeMin::OrthographicSizeFor(conf.cameraSizeMin.Value(), {1080, 1920});
  const float halfWidth = halfHeight * 1080 / 1920;
  // At 100 pixels a unit the wall is 7.68 wide, so half the view must pass 3.84 + 0.2 = 4.04,
  // which at 9:16 takes a half height above about 7.18.
  EXPECT_GT(halfWidth, 7.68f / 2 + 0.2f);
  EXPECT_GT(halfHeight, 11.52f / 2 + std::abs(conf.wallY) + 0.2f);
  // The neighbouring walls stay off screen at rest.
  EXPECT_GT(conf.sectionDeltaX - 7.68f / 2, halfWidth);
  const Engine::AnimationCurve curve = conf.TransitionCurve();
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_LT(curve.Evaluate(0.1f), 0.1f) << "eases in";
}

TEST(CleaningSceneConf, BrokenFileNamesTheFieldAndKeepsTheBuiltInValues) {
  ScratchRuntime folder;
  folder.Write("scene/cleaning_scene.json", R"({"sectionDeltaX": "wide", "wallY": 3})");
  Engine::LogCapture log;
  const CleaningSceneConf conf = CleaningSceneConf::Load(folder.Path().string());
  ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
  const std::string message = log.Messages(Engine::LogLevel::Error)[0];
  EXPECT_NE(message.find("cleaning_scene.json"), std::string::npos) << message;
  EXPECT_NE(message.find("field 'sectionDeltaX'"), std::string::npos) << message;
  EXPECT_EQ(conf.sectionDeltaX, CleaningSceneConf{}.sectionDeltaX);
  // The well-formed wallY of 3 is dropped too: one bad field rejects the whole file.
  EXPECT_EQ(conf.wallY, CleaningSceneConf{}.wallY);

  // Cleared so that the one error counted below comes from the absent folder.
  log.Clear();
  CleaningSceneConf::Load(folder.File("missing"));
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}
