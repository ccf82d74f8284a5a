/*
 * Steps a camera slide frame by frame and checks how many positions it gives and where they lie.
 * The position is taken before each advance, so the first one is at time zero and none is taken at
 * the full duration.
 */
#include "game/flow/CameraSlide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Engine::Vec3;

namespace {

// Steps a slide the way the camera move does: a position, then the frame's delta.
std::vector<Vec3> Positions(CameraSlide slide, float fromX, float toX, float delta) {
  std::vector<Vec3> positions;
  // The cap keeps a slide that never ends from hanging the test.
  while (slide.Running() && positions.size() < 100) {
    positions.push_back(slide.PositionBetween(fromX, toX));
    slide.Advance(delta);
  }
  return positions;
}

}  // namespace

TEST(CameraSlide, EndsInTheFrameWhoseDeltasReachTheDurationAndNeverRunsWithoutOne) {
  const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    float duration;
    float delta;
    size_t frames;
  };
  // At 0.2 a frame the time goes 0.2, 0.4, 0.6, so 0.5 is reached on the third advance.
  for (const Case& c : {Case{0.5f, 0.125f, 4}, Case{0.5f, 0.2f, 3}, Case{0.5f, 1.0f, 1}, Case{0, 0.1f, 0},
                        Case{-1, 0.1f, 0}, Case{std::nanf(""), 0.1f, 0}}) {
    EXPECT_EQ(Positions(CameraSlide(c.duration, linear, {}), 0, 1, c.delta).size(), c.frames)
        << "duration " << c.duration << ", delta " << c.delta;
  }
}

TEST(CameraSlide, StartsAtTheCurvesFirstValueAndStaysBetweenTheWallsAtItsHeightAndDepth) {
  // Runs from -1 to 2.5: outside [0, 1] at both ends.
  const CameraSlide slide(0.5f, Engine::AnimationCurve::Linear(0, -1, 1, 2.5f), {3, 1.5f, -10});
  // The curve is read at 0, 0.25, 0.5 and 0.75, giving -1, -0.125, 0.75 and 1.625; held to [0, 1],
  // these put x at 8, 8, 8 + 8 * 0.75 = 14 and 16.
  const std::vector<Vec3> positions = Positions(slide, 8, 16, 0.125f);
  ASSERT_EQ(positions.size(), 4u);
  EXPECT_FLOAT_EQ(positions[0].x, 8);
  // -1 + 3.5 * 0.25 is still below 0.
  EXPECT_FLOAT_EQ(positions[1].x, 8);
  EXPECT_FLOAT_EQ(positions[2].x, 14);
  EXPECT_FLOAT_EQ(positions[3].x, 16);
  for (const Vec3& position : positions) {
    EXPECT_EQ(position.y, 1.5f);
    EXPECT_EQ(position.z, -10);
  }
}
