// The last dirt of a nearly clean wall is pointed out once the player has washed nothing new for
// a while, at the dirt, and no longer once the washing goes on.
#include <gtest/gtest.h>

#include "game/screens/LastSpotsHint.h"
#include "tests/flow/FlowFixture.h"

namespace {

class LastSpotsHintTest : public FlowFixture {
 protected:
  LastSpotsHintTest() {
    Engine::GameObject& object = scene.CreateObject("hint");
    hint = &object.AddComponent<LastSpotsHint>();
    hint->cleanController = core->cleanController;
    hint->nearlyClean = 0.6f;
    hint->quietSeconds = 3;
    hint->cellPixels = 10;
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject& marker = scene.CreateObject("marker", &object);
      hint->markers.emplace_back(&marker.AddComponent<Engine::SpriteRenderer>());
      marker.SetActive(false);
    }
    Reset(0, 0);
  }

  // Clears the wall's columns from its left edge up to the given share of its width.
  void WashLeft(float share) {
    CleanableSurface& wall = *core->currentSurface;
    const int columns = static_cast<int>(share * WallWidth);
    wall.TryCleanPos(Engine::Vec3(wall.PixelToWorldPos(columns / 2, WallHeight / 2), 0), columns, WallHeight);
  }
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) runner.Frame(0.1f);
  }
  int MarkersShown() const {
    int shown = 0;
    for (const auto& marker : hint->markers) shown += marker->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }

  LastSpotsHint* hint = nullptr;
};

}  // namespace

TEST_F(LastSpotsHintTest, ANearlyCleanWallLeftAloneShowsWhereItsDirtIs) {
  WashLeft(0.7f);
  runner.Frame(0.1f);
  Wait(2.5f);
  EXPECT_FALSE(hint->Showing()) << "the player may still be washing";
  Wait(1);
  ASSERT_TRUE(hint->Showing());
  EXPECT_EQ(MarkersShown(), 2);
  const CleanableSurface& wall = *core->currentSurface;
  const float dirtFrom = wall.PixelToWorldPos(static_cast<int>(0.7f * WallWidth), 0).x;
  for (const auto& marker : hint->markers) EXPECT_GT(marker->transform().position().x, dirtFrom) << "on the dirt left";

  WashLeft(0.8f);
  runner.Frame(0.1f);
  EXPECT_FALSE(hint->Showing()) << "washing again puts the hint away";
  EXPECT_EQ(MarkersShown(), 0);
}

TEST_F(LastSpotsHintTest, AWallFarFromCleanIsNotPointedOut) {
  WashLeft(0.4f);
  Wait(5);
  EXPECT_FALSE(hint->Showing());
  EXPECT_EQ(MarkersShown(), 0);
}
