/*
 * Checks when coroutines started on a scene resume, by recording the frame number at each resume
 * and comparing that list with the expected frames. HeadlessRunner advances the clock by fixed
 * steps, so the tests need no real waiting. The routines keep references to the scene and to their
 * Trace, so both must outlive the last resume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"

using namespace Engine;

namespace {

class Owner : public ComponentT<Owner> {};

struct Trace {
  std::vector<int> frames;
  void Mark(const Scene& scene) { frames.push_back(scene.time().frameCount); }
};

Routine EndOfFrameTwice(Scene& scene, Trace& trace) {
  trace.Mark(scene);
  co_await WaitForEndOfFrame{};
  trace.Mark(scene);
  co_await WaitForEndOfFrame{};
  trace.Mark(scene);
}

Routine AfterSeconds(Scene& scene, Trace& trace, float seconds, bool realtime) {
  if (realtime) {
    co_await WaitForSecondsRealtime{seconds};
  } else {
    co_await WaitForSeconds{seconds};
  }
  trace.Mark(scene);
}

Routine NextFrameForever(Scene& scene, Trace& trace) {
  for (;;) {
    co_await WaitForNextFrame{};
    trace.Mark(scene);
  }
}

}  // namespace

TEST(Routine, RunsAtOnceThenAtEachEndOfFrame) {
  Scene scene;
  HeadlessRunner runner(scene);
  runner.Frame(0.1f);
  Trace trace;
  // One frame has already run, so the body marks frame 1 inside StartRoutine, before its first
  // wait. The next two frames add 2 and 3; the third adds nothing because the routine has ended.
  RoutineHandle handle = scene.StartRoutine(EndOfFrameTwice(scene, trace));
  EXPECT_EQ(trace.frames, (std::vector<int>{1}));
  runner.Frame(0.1f);
  runner.Frame(0.1f);
  runner.Frame(0.1f);
  EXPECT_EQ(trace.frames, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, WaitsSecondsOfGameOrRealTime) {
  Scene scene;
  HeadlessRunner runner(scene);
  scene.time().timeScale = 0.5f;
  Trace game;
  Trace real;
  scene.StartRoutine(AfterSeconds(scene, game, 1.0f, false));
  scene.StartRoutine(AfterSeconds(scene, real, 1.0f, true));
  // Each frame adds 0.1 s of real time but only 0.05 s of game time, so one second is up on frame
  // 10 for the real wait and on frame 20 for the game wait.
  runner.Run(12, 0.1f);
  EXPECT_EQ(real.frames, (std::vector<int>{10}));
  EXPECT_TRUE(game.frames.empty());
  runner.Run(10, 0.1f);
  EXPECT_EQ(game.frames, (std::vector<int>{20}));
}

TEST(Routine, StopsWhenStoppedOrWhenItsOwnerIsDeactivated) {
  Scene scene;
  HeadlessRunner runner(scene);
  Owner& owner = scene.CreateObject("owner").AddComponent<Owner>();
  Trace owned;
  Trace free;
  // Only this routine is tied to the owner; the other one has to be stopped through its handle.
  scene.StartRoutine(NextFrameForever(scene, owned), &owner);
  RoutineHandle handle = scene.StartRoutine(NextFrameForever(scene, free));
  runner.Run(2, 0.1f);
  owner.gameObject().SetActive(false);
  scene.StopRoutine(handle);
  runner.Run(2, 0.1f);
  EXPECT_EQ(owned.frames, (std::vector<int>{1, 2}));
  EXPECT_EQ(free.frames, (std::vector<int>{1, 2}));
  EXPECT_FALSE(handle.IsRunning());
}

// A float clock stops moving at 60 Hz after about six days; waits on it would never end.
TEST(Routine, ClocksAndWaitsKeepGoingAfterAWeek) {
  Scene scene;
  HeadlessRunner runner(scene);
  const double week = 7 * 24 * 3600.0;
  scene.time().time = week;
  scene.time().unscaledTime = week;
  Trace game;
  Trace real;
  scene.StartRoutine(AfterSeconds(scene, game, 1.0f, false));
  scene.StartRoutine(AfterSeconds(scene, real, 1.0f, true));
  // At 604800 s neighbouring floats are 0.0625 s apart, so a step of 1/60 s would round away. The
  // frame beyond 60 leaves room for rounding in the summed steps.
  runner.Run(61, 1.0f / 60.0f);
  EXPECT_NEAR(scene.time().time - week, 61.0 / 60.0, 1e-6);
  EXPECT_NEAR(scene.time().unscaledTime - week, 61.0 / 60.0, 1e-6);
  EXPECT_EQ(game.frames.size(), 1u);
  EXPECT_EQ(real.frames.size(), 1u);
}
