/*
 * Checks two small scene components, each on a scene of its own with a single object. The camera
 * tests set the screen size first and then run one frame, in which CameraSizeMin adjusts the
 * camera. The background test calls the component directly, without a frame.
 */
#include <gtest/gtest.h>

#include "game/flow/Background.h"
#include "game/flow/CameraSizeMin.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"

using namespace Engine;

namespace {

struct Orientation {
  const char* name;
  Vec2 screen;
  float expected;
};
// GoogleTest finds this by the type's namespace and prints the name for a parameter instead of its
// raw bytes.
void PrintTo(const Orientation& orientation, std::ostream* out) { *out << orientation.name; }

class CameraSizeMinTest : public ::testing::TestWithParam<Orientation> {};

}  // namespace

// Portrait widens to keep the horizontal minimum; landscape falls back on the vertical one.
TEST_P(CameraSizeMinTest, KeepsBothMinimaOnTheFirstFrame) {
  Scene scene;
  scene.input().SetScreenSize(GetParam().screen);
  GameObject& object = scene.CreateObject("camera");
  Camera& camera = object.AddComponent<Camera>();
  object.AddComponent<CameraSizeMin>().sizeMin = {3, 4};
  HeadlessRunner(scene).Frame(0.016f);
  EXPECT_NEAR(camera.orthographicSize, GetParam().expected, 1e-5f);
}

// The orthographic size is half the view's height, and half the width is that times the aspect.
// Portrait has an aspect of 0.5625, so a half width of 3 needs 3 / 0.5625 = 16/3, above the
// minimum of 4. Landscape needs only about 1.69 for the width, so the 4 decides.
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeMinTest,
                         ::testing::Values(Orientation{"Portrait", {1080, 1920}, 16.0f / 3.0f},
                                           Orientation{"Landscape", {1920, 1080}, 4.0f}),
                         [](const ::testing::TestParamInfo<Orientation>& shape) { return std::string(shape.param.name); });

TEST(CameraSizeMin, LeavesTheCameraAloneOnAnEmptyScreen) {
  Scene scene;
  // A screen of zero by zero has no aspect to divide by, so the size set below has to stay as it
  // is.
  scene.input().SetScreenSize({0, 0});
  GameObject& object = scene.CreateObject("camera");
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 7;
  object.AddComponent<CameraSizeMin>().sizeMin = {3, 4};
  HeadlessRunner(scene).Frame(0.016f);
  EXPECT_EQ(camera.orthographicSize, 7);
}

TEST(Background, FiresItsThreeTriggers) {
  Scene scene;
  GameObject& object = scene.CreateObject("bg");
  Background& background = object.AddComponent<Background>();
  background.animator = &object.AddComponent<Animator>();
  background.WallCleaned();
  background.LevelCleaned();
  background.Reset();
  EXPECT_EQ(background.animator->firedTriggers(), (std::vector<std::string>{"CleanWall", "CleanLevel", "reset"}));
}
