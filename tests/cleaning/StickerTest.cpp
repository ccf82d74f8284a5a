/*
 * Checks when a Sticker counts as found and what it sets off. A sticker looks at the surface's
 * pixels around it during a frame, so the tests clean first, run a frame, and only then ask
 * Cleaned. Being found raises onCleaned, which Place records in finds, sets the animator's flag
 * and takes an effect from the pool. A surface that has been declared cleaned reveals its stickers
 * regardless of their own pixels.
 */
#include "game/cleaning/Sticker.h"
#include "platform/core/Log.h"
#include "tests/cleaning/CleaningFixture.h"
#include "toolkit/pooling/PooledObject.h"

using Engine::Vec3;
using Kesta::Toolkit::FX;

namespace {

class StickerTest : public CleaningFixture {
 protected:
  // The sparkle template carries a PooledObject next to its FX because the effect is played
  // through a pool, which EffectsPlayed then reads.
  StickerTest() {
    Engine::GameObject& sparkle = scene.CreateTemplate("Sparkle");
    sparkle.AddComponent<Kesta::Toolkit::Pooling::PooledObject>();
    foundFx = &sparkle.AddComponent<FX>();
    def->sprite = Engine::Sprite::Create(nullptr, {}, {}, 100, "sticker_eiffel");
  }

  // Sets the surface up again with the given threshold, so a test with several stickers must pass
  // the same value each time; the default of 1 would replace the one given to MakeSurface. The
  // tests place all their stickers before they clean.
  Sticker& Place(CleanableSurface& surface, Vec3 at, int radius, float fullCleanPercent = 1) {
    surface.Setup(surface.Def(), fullCleanPercent);
    Engine::GameObject& object = scene.CreateObject("Sticker", &surface.gameObject());
    object.transform().SetPosition(at);
    Sticker& sticker = object.AddComponent<Sticker>();
    sticker.radius = radius;
    sticker.animator = &object.AddComponent<Engine::Animator>();
    sticker.sprite = &object.AddComponent<Engine::SpriteRenderer>();
    sticker.cleanedFx = foundFx;
    sticker.Setup(def, surface);
    sticker.onCleaned.AddListener([this](Sticker& found) { finds.push_back(&found); });
    return sticker;
  }

  // Pools are filed under the instance ID of the template's object. The at call needs that pool to
  // exist, so this is for use after an effect has played.
  size_t EffectsPlayed() const {
    return Kesta::Toolkit::Pooling::PoolsManager::Instance(scene)->pools.at(foundFx->gameObject().GetInstanceID()).usedObjets.size();
  }

  FX* foundFx = nullptr;
  std::shared_ptr<StickerDefScript> def = std::make_shared<StickerDefScript>();
  std::vector<Sticker*> finds;
};

}  // namespace

// Radius 40 is halved to 20, which gives a square of 41 x 41 = 1681 pixels. A brush of 40 cleans a
// disc of 1257 of them, about 0.75: enough for a threshold of 0.7 but not for 1. The corners are
// 28.3 pixels from the centre, so radius 29 reaches them.
TEST_F(StickerTest, FoundTestLooksAtTheSquareOfHalfTheRadius) {
  struct Case {
    const char* what;
    int brush;
    float fullCleanPercent;
    bool found;
  };
  const Case cases[] = {
      {"a disc of radius 20 leaves the square's corners", 40, 1, false},
      {"a disc of radius 20 is three quarters of the square", 40, 0.7f, true},
      {"a disc of radius 29 covers the 41 x 41 square", 58, 1, true},
  };
  for (const Case& c : cases) {
    CleanableSurface& surface = MakeSurface(200, 200, c.fullCleanPercent);
    Sticker& sticker = Place(surface, At(surface, 100, 100), 40, c.fullCleanPercent);
    surface.TryCleanPos(At(surface, 100, 100), c.brush, c.brush);
    runner.Frame(0.016f);
    EXPECT_EQ(sticker.Cleaned(), c.found) << c.what;
  }
}

TEST_F(StickerTest, IsFoundOnceWithItsEventAnimationAndEffect) {
  CleanableSurface& surface = MakeSurface(100, 100);
  Sticker& sticker = Place(surface, At(surface, 50, 50), 10);
  EXPECT_EQ(sticker.sprite->sprite, def->sprite);
  EXPECT_EQ(sticker.ID(), "sticker_eiffel");
  runner.Frame(0.016f);
  EXPECT_FALSE(sticker.Cleaned());
  EXPECT_FALSE(sticker.animator->GetBool("Cleaned"));
  surface.TryCleanPos(At(surface, 50, 50), 20, 20);
  // Three frames and not one, so that a sticker announcing itself again on each frame would be
  // noticed.
  runner.Run(3, 0.016f);
  EXPECT_TRUE(sticker.Cleaned());
  EXPECT_TRUE(sticker.animator->GetBool("Cleaned"));
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(finds[0], &sticker);
  EXPECT_EQ(EffectsPlayed(), 1u);

  // Setup clears the found state but not the pixels or the listener, so the next frame finds the
  // sticker again and finds grows to 2.
  sticker.Setup(def, surface);
  EXPECT_FALSE(sticker.Cleaned()) << "a new placement starts unfound";
  runner.Frame(0.016f);
  EXPECT_EQ(finds.size(), 2u);
}

// The threshold of 0.01 is 100 of the 10000 pixels. The stamp reaches only from 44 to 56, well
// away from the squares around 20 and 80, and the sticker at 500 has no pixels at all.
TEST_F(StickerTest, SurfaceDeclaredCleanedRevealsEveryStickerNextFrame) {
  CleanableSurface& surface = MakeSurface(100, 100, 0.01f);
  Sticker& under = Place(surface, At(surface, 20, 20), 10, 0.01f);
  Sticker& twin = Place(surface, At(surface, 80, 80), 10, 0.01f);
  Sticker& offGrid = Place(surface, At(surface, 500, 500), 10, 0.01f);
  Sticker& huge = Place(surface, At(surface, 50, 50), 100000, 0.01f);
  surface.TryCleanPos(At(surface, 50, 50), 12, 12);  // 113 pixels, just over 1 %
  runner.Frame(0.016f);
  EXPECT_FALSE(under.Cleaned());
  EXPECT_FALSE(offGrid.Cleaned());
  EXPECT_TRUE(huge.Cleaned()) << "a radius beyond the surface looks at the whole grid";
  // TryCleanPos only changes pixels; this call compares the ratio with the threshold and declares
  // the surface cleaned.
  surface.CheckCleaned();
  ASSERT_TRUE(surface.Cleaned);
  runner.Frame(0.016f);
  EXPECT_TRUE(under.Cleaned());
  EXPECT_TRUE(twin.Cleaned()) << "same definition, found as well";
  EXPECT_TRUE(offGrid.Cleaned());
  // Four stickers and four finds: the huge one, found a frame earlier, is not announced again.
  EXPECT_EQ(finds.size(), 4u);
}

TEST_F(StickerTest, SetupWithoutDefinitionIsLogged) {
  Engine::LogCapture log;
  CleanableSurface& surface = MakeSurface(10, 10);
  Sticker& sticker = Place(surface, At(surface, 5, 5), 4);
  // Place has already set the sticker up with a definition, so this also checks that a null one
  // replaces it and leaves no ID behind.
  sticker.Setup(nullptr, surface);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sticker Sticker was set up without a sticker definition"));
  EXPECT_EQ(sticker.ID(), "");
}

TEST(StickerDefinitions, ThePictureNameIsTheIdentity) {
  auto picture = Engine::Sprite::Create(nullptr, {}, {}, 100, "sticker_tower");
  StickerDefScript common, legendary;
  common.sprite = picture;
  legendary.sprite = Engine::Sprite::Create(nullptr, {}, {}, 100, "sticker_tower");
  legendary.rarity = Rarity::LEGENDARY;
  EXPECT_EQ(common.ID(), "sticker_tower");
  EXPECT_EQ(legendary.ID(), common.ID()) << "same picture name, same sticker";
  // Only the picture held by common is renamed; legendary has a picture of its own that merely
  // carried the same name.
  picture->name = "sticker_bridge";
  EXPECT_EQ(common.ID(), "sticker_bridge") << "read afresh each time";

  SurfaceDef untitled;
  EXPECT_EQ(untitled.GetName(), "");
  untitled.title = "Harbour";
  EXPECT_EQ(untitled.GetName(), "Harbour");
}
