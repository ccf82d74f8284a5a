/*
 * Checks curve evaluation against values worked out by hand, and the animator's store of
 * parameters and triggers, including what it returns for names that were not set.
 */
#include <gtest/gtest.h>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Animator.h"
#include "platform/core/Scene.h"

using namespace Engine;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  // Zero tangents at both keys turn the segment into 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125
  // = 0.15625.
  const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  struct Case {
    const AnimationCurve* curve;
    float time;
    float value;
  };
  const Case cases[] = {{&linear, 0.5f, 0.5f}, {&linear, -1, 0},    {&linear, 2, 1},
                        {&flat, 0.25f, 0.15625f}, {&flat, 0.5f, 0.5f}, {&flat, 0.75f, 0.84375f}};
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-6f) << c.time;
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(Animator, KeepsParametersAndTheTriggersFired) {
  Scene scene;
  Animator& animator = scene.CreateObject("animated").AddComponent<Animator>();
  animator.SetTrigger("reset");
  animator.SetTrigger("CleanWall");
  animator.ResetTrigger("reset");
  animator.SetBool("Cleaned", true);
  animator.SetInteger("stage", 3);
  // Taking the triggers empties the pending list. The reset trigger was withdrawn before that, yet
  // firedTriggers still lists it, because that record keeps each trigger set.
  EXPECT_EQ(animator.TakeTriggers(), std::vector<std::string>{"CleanWall"});
  EXPECT_TRUE(animator.TakeTriggers().empty());
  EXPECT_EQ(animator.firedTriggers(), (std::vector<std::string>{"reset", "CleanWall"}));
  EXPECT_TRUE(animator.GetBool("Cleaned"));
  EXPECT_FALSE(animator.GetBool("missing"));
  EXPECT_EQ(animator.GetInteger("stage"), 3);
  EXPECT_EQ(animator.GetInteger("missing"), 0);
}
