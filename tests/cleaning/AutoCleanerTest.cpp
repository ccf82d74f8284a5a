/*
 * Tests the cleaner that moves by itself: InitTarget picks a dirty pixel and places the cleaner at
 * the start of a lane, then each frame moves it along and cleans. When a lane ends it takes
 * another one, until no dirt is left and it hides. The tests leave only chosen pixels dirty, so
 * that the random pick has one or two possible results and the lane can be worked out by hand.
 * Surfaces have 100 pixels to a world unit, which turns speeds and frame times into pixel
 * distances.
 */
#include <cmath>

#include "game/cleaning/AutoCleaner.h"
#include "game/cleaning/KarcherSprite.h"
#include "platform/core/Log.h"
#include "tests/cleaning/CleaningFixture.h"

using Engine::Vec3;

namespace {

// Supplies a skin made of two templates, the look with its washer and the drops, and a generator
// with a fixed seed so that runs repeat.
class AutoCleanerTest : public CleaningFixture {
 protected:
  AutoCleanerTest() {
    Engine::GameObject& look = scene.CreateTemplate("Look");
    Engine::GameObject& washer = scene.CreateObject("Washer", &look);
    washer.AddComponent<Engine::SpriteRenderer>();
    washer.AddComponent<KarcherSprite>();
    skin.visualPrefab = &look;
    skin.fxPrefab = &scene.CreateTemplate("Drops");
  }

  // The skin is assigned and Setup called while the object is inactive, because Setup builds the
  // look from skinDef. The default maxEmptyCleanTime of 100 seconds is far longer than these tests
  // run, so lanes do not end early unless a test asks for it.
  AutoCleaner& MakeAuto(int brush, float speed, float maxEmptyCleanTime = 100) {
    Engine::GameObject& object = scene.CreateObject("Auto");
    object.SetActive(false);
    AutoCleaner& cleaner = object.AddComponent<AutoCleaner>();
    cleaner.skinDef = skin;
    cleaner.maxEmptyCleanTime = maxEmptyCleanTime;
    cleaner.Setup(*controller, random);
    object.SetActive(true);
    cleaner.SetSize(brush, brush);
    cleaner.maxSpeed = speed;
    return cleaner;
  }

  static Engine::SpriteRenderer& Washer(const AutoCleaner& cleaner) {
    return *cleaner.gameObject().GetComponentInChildren<KarcherSprite>(true)->gameObject().GetComponent<Engine::SpriteRenderer>();
  }

  static Vec3 Pixel(const CleanableSurface& surface, int px, int py) { return Vec3(surface.PixelToWorldPos(px, py), 0); }

  SkinDef skin;
  std::shared_ptr<Engine::Prng> random = std::make_shared<Engine::Prng>(11);
};

}  // namespace

// With a brush of 40 the lanes are 30 pixels apart and centred 15 pixels into their band. Dirt in
// row 70 falls in band 70 / 30 = 2, so the lane is at 2 * 30 + 15 = 75; row 99 gives 3 * 30 + 15 =
// 105, which may lie beyond the surface.
TEST_F(AutoCleanerTest, LanesSnapToMultiplesOfThreeQuartersOfTheBrushAndStartAtTheNearerEdge) {
  struct Case {
    int dirtX, dirtY, laneRow, startColumn;
    float angle;
    bool mirrored;
  };
  // Column 499 is in the left half and starts at 0, while 500 starts at 1000, one past the last
  // column. The angle's sign gives the direction of travel, and the washer is mirrored for right
  // to left.
  const Case cases[] = {
      {499, 70, 75, 0, 90, false},
      {500, 29, 15, 1000, -90, true},
      {0, 0, 15, 0, 90, false},
      {999, 99, 105, 1000, -90, true},
  };
  for (const Case& c : cases) {
    CleanableSurface& surface = MakeSurface(1000, 100);
    controller->Reset({&surface});
    // A single dirty pixel leaves the random search only one answer.
    CleanAllBut(surface, [&](int x, int y) { return x == c.dirtX && y == c.dirtY; });
    AutoCleaner& cleaner = MakeAuto(40, 1);
    cleaner.InitTarget(surface);
    EXPECT_TRUE(cleaner.IsCleaning);
    EXPECT_EQ(cleaner.transform().position(), Pixel(surface, c.startColumn, c.laneRow)) << c.dirtX << "," << c.dirtY;
    EXPECT_EQ(cleaner.transform().localAngle, c.angle);
    EXPECT_EQ(Washer(cleaner).flipX, c.mirrored);
    EXPECT_TRUE(cleaner.visual->activeSelf());
  }
}

TEST_F(AutoCleanerTest, StandsStillWithoutSpeedOrTime) {
  CleanableSurface& surface = MakeSurface(200, 60);
  controller->Reset({&surface});
  AutoCleaner& still = MakeAuto(40, 0);
  still.InitTarget(surface);
  const Vec3 start = still.transform().position();
  // First time passes without speed, then speed is given without time: either way the distance is
  // zero, and nothing may be cleaned on the spot.
  runner.Frame(0.5f);
  still.maxSpeed = 5;
  runner.Frame(0);
  EXPECT_EQ(still.transform().position(), start);
  EXPECT_EQ(surface.CleanRatio(), 0.0f);
}

TEST_F(AutoCleanerTest, CarriesTheBudgetLeftAtALaneEndIntoTheNextLane) {
  CleanableSurface& surface = MakeSurface(100, 60);
  controller->Reset({&surface});
  // Rows 20 and 50 belong to the lanes at 15 and 45, and a brush of radius 20 in one lane cannot
  // reach the other's pixel. Both pixels are near the left edge, so both lanes run left to right.
  CleanAllBut(surface, [](int x, int y) { return x == 10 && (y == 20 || y == 50); });
  AutoCleaner& cleaner = MakeAuto(40, 1.5f);
  cleaner.InitTarget(surface);
  // The random pick decides which lane comes first, so the test reads it back from the height.
  // Rounding absorbs the float error, and the other lane follows because 15 + 45 = 60.
  const int firstLane = static_cast<int>(std::lround((cleaner.transform().position().y - Pixel(surface, 0, 0).y) * 100));
  ASSERT_TRUE(firstLane == 15 || firstLane == 45) << firstLane;
  const int secondLane = 60 - firstLane;
  runner.Frame(1);

  // One world unit (100 pixels) to the first lane's end, then half a unit along the second one.
  const Vec3 expected = Pixel(surface, 50, secondLane);
  EXPECT_NEAR(cleaner.transform().position().x, expected.x, 1e-5);
  EXPECT_NEAR(cleaner.transform().position().y, expected.y, 1e-5);
  EXPECT_TRUE(surface.IsPixelClean(10, 20));
  EXPECT_TRUE(surface.IsPixelClean(10, 50));

  // The half unit left in the second lane is used up, and with no dirt to aim at the cleaner hides
  // and returns to the origin.
  runner.Frame(1);
  EXPECT_FALSE(cleaner.IsCleaning) << "no dirt left";
  EXPECT_FALSE(cleaner.visual->activeSelf());
  EXPECT_EQ(cleaner.transform().position(), Vec3{});
  runner.Frame(1);
  EXPECT_EQ(cleaner.transform().position(), Vec3{}) << "idle until the next section";
}

TEST_F(AutoCleanerTest, AnEmptyStretchEndsTheLaneOnlyOnceTheBoxAheadIsClean) {
  CleanableSurface& surface = MakeSurface(200, 60);
  controller->Reset({&surface});
  CleanAllBut(surface, [](int x, int y) { return y == 20 && (x == 10 || x == 150); });
  // At 0.1 units a second each one-second frame moves 10 pixels, so the full lane of 200 takes 20
  // frames. An allowed empty time of 0 runs out at once between the two pixels, and only the dirt
  // still ahead keeps the cleaner in its lane.
  AutoCleaner& cleaner = MakeAuto(40, 0.1f, 0);
  cleaner.InitTarget(surface);
  const bool leftToRight = cleaner.transform().localAngle > 0;
  float last = cleaner.transform().position().x;
  int frames = 0;
  // The frame limit ends the loop if the cleaner never finishes.
  while (cleaner.IsCleaning && frames < 100) {
    runner.Frame(1);
    ++frames;
    // Finishing moves the cleaner to the origin, which would upset the direction check below.
    if (!cleaner.IsCleaning) break;
    const float x = cleaner.transform().position().x;
    EXPECT_TRUE(leftToRight ? x > last : x < last) << "kept its lane at frame " << frames;
    last = x;
  }
  EXPECT_FALSE(cleaner.IsCleaning);
  EXPECT_EQ(cleaner.transform().position(), Vec3{});
  EXPECT_TRUE(surface.IsPixelClean(10, 20));
  EXPECT_TRUE(surface.IsPixelClean(150, 20));
  // Left to right it passes column 150 ten frames before the lane's end; right to left, column 10.
  EXPECT_LT(frames, 19) << "re-laned before the lane's end";
}

TEST_F(AutoCleanerTest, OnACleanSurfaceItHidesAtTheOrigin) {
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  // A brush of 200 has a radius of 100, more than enough to cover the whole 50 x 50 surface from
  // its centre.
  surface.TryCleanPos(At(surface, 25, 25), 200, 200);
  AutoCleaner& cleaner = MakeAuto(40, 1);
  // Starting away from the origin shows that neither InitTarget without dirt nor an idle frame
  // moves the cleaner.
  cleaner.transform().SetPosition(Vec3{3, 3, 0});
  cleaner.InitTarget(surface);
  EXPECT_FALSE(cleaner.IsCleaning);
  EXPECT_FALSE(cleaner.visual->activeSelf());
  runner.Frame(1);
  EXPECT_EQ(cleaner.transform().position(), (Vec3{3, 3, 0})) << "stays until it is placed again";
}

TEST_F(AutoCleanerTest, SetupRebuildsTheSkinFromItsTemplates) {
  AutoCleaner& cleaner = MakeAuto(40, 1);
  const Engine::GameObject* firstVisual = cleaner.visual.Get();
  ASSERT_TRUE(firstVisual);
  EXPECT_EQ(firstVisual->transform().parent(), &cleaner.transform());
  cleaner.gameObject().SetActive(false);
  cleaner.Setup(*controller, random);
  EXPECT_NE(cleaner.visual.Get(), firstVisual);
  cleaner.gameObject().SetActive(true);
  // A frame of zero length lets the removal of the old look finish without moving anything.
  runner.Frame(0);
  ASSERT_EQ(cleaner.gameObject().GetComponentsInChildren<KarcherSprite>(true).size(), 1u) << "the old look went away";
  CleanableSurface& surface = MakeSurface(100, 50);
  controller->Reset({&surface});
  // Column 90 is nearer the right edge, so the lane runs right to left and the washer has to be
  // mirrored.
  CleanAllBut(surface, [](int x, int) { return x == 90; });
  cleaner.InitTarget(surface);
  EXPECT_TRUE(Washer(cleaner).flipX) << "the new look's washer is the one mirrored";
}

TEST_F(AutoCleanerTest, TinyBrushOrMissingGeneratorIsLoggedAndHarmless) {
  Engine::LogCapture log;
  CleanableSurface& surface = MakeSurface(50, 50);
  controller->Reset({&surface});
  AutoCleaner& tiny = MakeAuto(1, 1);
  tiny.InitTarget(surface);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AutoCleaner Auto brush height 1 is below 2: its lanes are one pixel apart"));
  runner.Run(3, 0.1f);
  EXPECT_GT(surface.CleanRatio(), 0.0f);

  // MakeAuto passes this member to Setup, so clearing it first leaves the next cleaner without a
  // generator. The surface still has dirt, so staying idle is due to that alone.
  random = nullptr;
  AutoCleaner& blind = MakeAuto(40, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AutoCleaner Auto was set up without a random generator: it stays idle"));
  blind.InitTarget(surface);
  EXPECT_FALSE(blind.IsCleaning);
}
