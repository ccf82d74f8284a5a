/*
 * Drives a HandCleaner and the fixture's controller by direct calls and checks which pixels, spray
 * bursts, vibrations and warnings result. A surface takes part once the controller has been Reset
 * with it; a hand from MakeHand then starts at a point, and each later move stamps its brush along
 * the way through that controller. One world unit is 100 surface pixels throughout, so a 40 pixel
 * brush is 0.4 units wide. TakeBursts hands over the recorded bursts and empties the record, so
 * each count covers only the moves since the last call.
 */
#include "game/cleaning/HandCleaner.h"
#include "platform/core/Log.h"
#include "tests/cleaning/CleaningFixture.h"
#include "tests/support/RecordingVibrator.h"

using Engine::Vec2;
using Engine::Vec3;

namespace {

class CleanerTest : public CleaningFixture {
 protected:
  // The template has to exist before MakeHand runs, which passes its particle system to every hand
  // as the spray to copy.
  CleanerTest() {
    Engine::GameObject& spray = scene.CreateTemplate("Spray");
    sprayPrefab = &spray.AddComponent<Engine::ParticleSystem>();
  }

  HandCleaner& MakeHand(int width, int height, float particlesPerPixelRatio = 1) {
    Engine::GameObject& object = scene.CreateObject("Hand");
    HandCleaner& hand = object.AddComponent<HandCleaner>();
    // The look, the template and the ratio are set before Setup, which makes the spray from them.
    // SetSize comes last so that the size also reaches that spray and, with scaleVisual on, the
    // look.
    hand.visual = &scene.CreateObject("Washer", &object);
    hand.partPrefab = sprayPrefab;
    hand.particlesPerPixelRatio = particlesPerPixelRatio;
    hand.scaleVisual = true;
    hand.Setup(*controller);
    hand.SetSize(width, height);
    return hand;
  }

  // Passing true includes inactive objects in the search. The result is dereferenced at once, so
  // the hand must have been set up with a spray template.
  static Engine::ParticleSystem& Spray(const Cleaner& cleaner) {
    return *cleaner.gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  }

  Engine::ParticleSystem* sprayPrefab = nullptr;
};

}  // namespace

TEST_F(CleanerTest, DragStampsEveryHalfBrushWidthAndOnceMoreAtTheEnd) {
  CleanableSurface& surface = MakeSurface(200, 20);
  controller->Reset({&surface});
  HandCleaner& hand = MakeHand(50, 2);  // each stamp is a plus of five pixels
  Spray(hand).TakeBursts();
  const Vec3 start = At(surface, 20, 10);
  ASSERT_TRUE(hand.TryStartCleaning(start.XY()));
  EXPECT_EQ(surface.CleanRatio(), 0.0f) << "nothing is cleaned on touch down";
  // A 50 pixel brush steps 25 pixels. The move of 1.0 unit from x = 20 stamps at 45, 70, 95 and
  // 120, then once more at 120. That last stamp finds no dirt and so gives no burst: 4 bursts of 5
  // pixels make 20 of the 4000.
  hand.UpdateCleaning(start.XY() + Vec2{1.0f, 0});
  EXPECT_EQ(Spray(hand).TakeBursts().size(), 4u) << "the repeated stamp at the end cleans nothing new";
  EXPECT_EQ(surface.CleanRatio(), 20.0f / 4000.0f);
  for (int x : {45, 70, 95, 120}) EXPECT_TRUE(surface.IsPixelClean(x, 10)) << x;
  EXPECT_FALSE(surface.IsPixelClean(20, 10));
  EXPECT_EQ(hand.transform().position(), Vec3(start.XY() + Vec2{1.0f, 0}, 0));

  // From 120 to 145 is 25 pixels, exactly one step, so there is no stamp in between and the
  // arrival alone gives the burst.
  hand.UpdateCleaning(start.XY() + Vec2{1.25f, 0});
  EXPECT_EQ(Spray(hand).TakeBursts().size(), 1u) << "a move of exactly the step stamps only where it arrives";
}

// The burst is pixels times ratio with the fraction dropped, but at least 1: 27 pixels at 0.1 give
// 2, and 3 pixels give 1 instead of 0.
TEST_F(CleanerTest, SprayBurstFollowsThePixelsCleaned) {
  // The expected pixel counts are those of a disc with half the height as radius, cut off at half
  // the width on both sides. For 4 x 6, radius 3 holds 29 pixels, and losing the two at x = -3 and
  // x = 3 leaves 27.
  struct Case {
    int width, height, pixels, particles;
    float ratio = 0.1f;
  };
  // 1.4f x 5 is 7 in single precision (6.99999988 in double).
  const Case cases[] = {{1, 2, 3, 1}, {4, 6, 27, 2}, {10, 10, 81, 8}, {2, 2, 5, 7, 1.4f}};
  for (const Case& c : cases) {
    CleanableSurface& surface = MakeSurface(50, 50);
    controller->Reset({&surface});
    HandCleaner& hand = MakeHand(c.width, c.height, c.ratio);
    hand.StartCleaning(At(surface, 25, 25));
    EXPECT_EQ(hand.CleanAt(At(surface, 25, 25)), c.pixels);
    const std::vector<Engine::ParticleBurst> bursts = Spray(hand).TakeBursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].count, c.particles) << c.pixels << " pixels";
  }
}

TEST_F(CleanerTest, SprayIsMadeOnceAndFollowsTheBrushSize) {
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  HandCleaner& hand = MakeHand(40, 20);
  Engine::ParticleSystem& spray = Spray(hand);
  EXPECT_EQ(spray.shapeScale, (Vec3{0.4f, 0.2f, 1}));
  ASSERT_EQ(spray.collisionPlanes.size(), 1u);
  EXPECT_EQ(spray.collisionPlanes[0].Get(), controller->ground.Get());
  EXPECT_EQ(hand.visual->transform().localScale, (Vec3{0.4f, 0.2f, 0}));
  // A second Setup must reuse the spray; a further copy would show up as a second particle system
  // below the hand.
  hand.Setup(*controller);
  EXPECT_EQ(hand.gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true).size(), 1u);
  EXPECT_FALSE(hand.visual->activeSelf());
}

TEST_F(CleanerTest, TouchOutsideEverySurfaceStartsNothing) {
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  HandCleaner& hand = MakeHand(10, 10);
  EXPECT_FALSE(hand.TryStartCleaning(At(surface, -20, 25).XY()));
  EXPECT_FALSE(hand.IsCleaning);
  EXPECT_FALSE(hand.visual->activeSelf());

  const Vec3 before = hand.transform().position();
  // No touch has started, so the update must neither move the hand nor clean, even though this
  // point lies on the surface.
  hand.UpdateCleaning(At(surface, 25, 25).XY());
  EXPECT_EQ(hand.transform().position(), before);
  EXPECT_EQ(surface.CleanRatio(), 0.0f);

  ASSERT_TRUE(hand.TryStartCleaning(At(surface, 25, 25).XY()));
  EXPECT_TRUE(hand.visual->activeSelf());
  hand.StopCleaning();
  EXPECT_FALSE(hand.IsCleaning);
  EXPECT_FALSE(hand.visual->activeSelf());
}

TEST_F(CleanerTest, HandVibratesOnlyWhenItCleans) {
  RecordingVibrator& vibrator = RecordingVibrator::GiveTo(scene.runtime());
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  HandCleaner& hand = MakeHand(10, 10);
  // An offset of 0.1 units is 10 pixels, so a touch at x = 15 works at x = 25.
  hand.delta = Vec2{0.1f, 0};
  ASSERT_TRUE(hand.TryStartCleaning(At(surface, 15, 25).XY()));
  hand.UpdateCleaning(At(surface, 15, 25).XY());
  EXPECT_TRUE(surface.IsPixelClean(25, 25)) << "the brush works at the offset point";
  ASSERT_EQ(vibrator.shots.size(), 1u);
  EXPECT_EQ(vibrator.shots[0], (RecordingVibrator::Shot{25, 64}));
  // A whole second passes, so a rate limit cannot be what keeps the second update quiet: the
  // pixels there are already clean.
  scene.time().time += 1;
  hand.UpdateCleaning(At(surface, 15, 25).XY());
  EXPECT_EQ(vibrator.shots.size(), 1u);
}

TEST_F(CleanerTest, DispatcherChecksEverySurfaceAfterEveryStamp) {
  CleanableSurface& surface = MakeSurface(50, 50, 0);
  int raised = 0;
  surface.onCleaned.AddListener([&] { ++raised; });
  controller->Reset({&surface});
  // The stamp lands far off the surface and cleans 0 pixels, yet the controller still compares the
  // ratio with the threshold, and 0 meets 0.
  EXPECT_EQ(controller->CleanAt(Vec3{100, 100, 0}, 10, 10), 0);
  EXPECT_EQ(raised, 1) << "a threshold of 0 is met without cleaning";

  CleanableSurface& other = MakeSurface(50, 50);
  other.TryCleanPos(At(other, 25, 25), 10, 10);
  controller->Reset({&other});
  EXPECT_EQ(other.CleanRatio(), 0.0f) << "reset makes each surface dirty again";

  controller->Reset({});
  EXPECT_FALSE(controller->CleanablePosition(Vec3{}, 10, 10));
  EXPECT_EQ(controller->CleanAt(Vec3{}, 10, 10), 0);
}

TEST_F(CleanerTest, DegenerateBrushesAndJumpsAreLoggedAndHarmless) {
  // The capture has to exist before MakeHand, whose SetSize already logs the warning about the 0x0
  // brush.
  Engine::LogCapture log;
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  HandCleaner& hand = MakeHand(0, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cleaner Hand brush size 0x0 is below one pixel"));
  hand.StartCleaning(At(surface, 0, 0));
  EXPECT_EQ(hand.CleanAt(At(surface, 40, 40)), 1) << "no step without width: the arrival pixel only";
  hand.SetSize(-3, -3);
  EXPECT_EQ(hand.CleanAt(At(surface, 10, 10)), 0);
  hand.SetSize(10, 10);
  hand.StartCleaning(Vec3{});
  // At the 0.05 unit step of this brush, 1e10 units would take 2e11 stamps. Only the landing point
  // is stamped, and it lies off the surface.
  EXPECT_EQ(hand.CleanAt(Vec3{1e10f, 0, 0}), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cleaner Hand jumped 1e+10 world units: stamping where it landed only"));

  Engine::GameObject& bare = scene.CreateObject("Bare");
  bare.AddComponent<HandCleaner>().Setup(*controller);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cleaner Bare has no spray template: it cleans without spray"));
}
