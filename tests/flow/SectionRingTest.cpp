/*
 * Drives the ring of wall sections by itself. Walls come from the pool under one container, the
 * tests put them into the previous, current and next slots by hand, and then check what moving on,
 * placing, aligning, releasing and clearing do to slots, positions and listeners.
 */
#include "game/flow/SectionRing.h"

#include <gtest/gtest.h>

#include "tests/flow/FlowFixture.h"

using Engine::Vec3;

namespace {

// The ring alone, on walls copied from the flow's template.
class SectionRingTest : public FlowFixture {
 protected:
  SectionRingTest() {
    // Walls are created at height 0, so a -1 in an expected position was put there by the ring.
    ring.sectionDeltaX = 5;
    ring.wallY = -1;
  }

  CleanableSurface& Wall(float x) {
    CleanableSurface* wall = PoolsManager::InstantiatePrefab(*core->surfacePrefab, container, {x, 0, 0});
    wall->gameObject().SetActive(true);
    return *wall;
  }

  SectionRing ring;
  Engine::Transform* container = &scene.CreateObject("ring").transform();
};

}  // namespace

TEST_F(SectionRingTest, AdvanceGivesBackTheOldestAndTheNewNextStandsRightOfTheCurrentWhereverItIs) {
  CleanableSurface& oldest = Wall(-5);
  CleanableSurface& cleaned = Wall(0);
  CleanableSurface& upcoming = Wall(5);
  ring.prevSurface = &oldest;
  ring.currentSurface = &cleaned;
  ring.nextSurface = &upcoming;
  EXPECT_EQ(ring.Advance().Get(), &oldest);
  EXPECT_EQ(ring.prevSurface.Get(), &cleaned);
  EXPECT_EQ(ring.currentSurface.Get(), &upcoming);
  EXPECT_FALSE(ring.nextSurface);

  CleanableSurface& created = Wall(0);
  ring.PlaceNext(created);
  EXPECT_EQ(ring.nextSurface.Get(), &created);
  EXPECT_EQ(created.transform().position(), (Vec3{10, -1, 0}));

  // Aligning brings the current wall from 5 to 0 and its neighbours with it: 10 becomes 5, and the
  // wall just cleaned ends at -5.
  ring.Align();
  EXPECT_EQ(cleaned.transform().position(), (Vec3{-5, -1, 0}));
  EXPECT_EQ(upcoming.transform().position(), (Vec3{0, -1, 0}));
  EXPECT_EQ(created.transform().position(), (Vec3{5, -1, 0}));
}

TEST_F(SectionRingTest, ListenersLeaveWithTheirSectionAndClearStopsThemAll) {
  CleanableSurface& released = Wall(0);
  CleanableSurface& kept = Wall(5);
  int releasedCalls = 0;
  int keptCalls = 0;
  ring.Listen(released, released.onCleaned.AddListener([&] { ++releasedCalls; }));
  ring.Listen(kept, kept.onCleaned.AddListener([&] { ++keptCalls; }));
  ring.currentSurface = &kept;

  // Only the released wall loses its listener; the other still counts its call.
  ring.Release(released);
  released.onCleaned.Invoke();
  kept.onCleaned.Invoke();
  EXPECT_EQ(releasedCalls, 0);
  EXPECT_EQ(keptCalls, 1);

  // Compared with the value after the clear, which has to be exactly one higher.
  const unsigned generation = ring.Generation();
  ring.Clear(*container);
  kept.onCleaned.Invoke();
  EXPECT_EQ(keptCalls, 1);
  EXPECT_EQ(ring.Generation(), generation + 1);
  EXPECT_FALSE(ring.currentSurface);
  EXPECT_TRUE(container->gameObject().children().empty());
}
