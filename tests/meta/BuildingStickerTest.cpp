/*
 * Checks the signs on a building that light up once their sticker has been found. A sign is made
 * beside the running app; cleaning a sticker on the wall raises the core game's event, the sign's
 * animator takes a lasting "on" state and a one-time trigger from it, and the glow component turns
 * these into light and bounce on a later frame. StartApp comes before Sign, so that finds already
 * in the record are known when the sign wakes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/meta/BuildingSticker.h"
#include "game/meta/BuildingStickerGlow.h"
#include "meta/AppFixture.h"
#include "platform/core/SpriteRenderer.h"

namespace {

class BuildingStickerTest : public AppFixture {
 protected:
  // Only common stickers can be drawn, so the wall is sure to carry the first sticker of paris.
  BuildingStickerTest() { def->rarity = {{Rarity::COMMON, 1}, {Rarity::RARE, 0}}; }

  BuildingSticker& Sign(const std::shared_ptr<const StickerDefScript>& sticker) {
    Engine::GameObject& object = scene.CreateObject("sign");
    // The object stays inactive until its sticker and renderer are filled in, so the components do
    // not wake up with empty fields.
    object.SetActive(false);
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.sprite = sticker->sprite;
    renderer.sortingLayerName = "Background";
    renderer.sortingOrder = 3;
    BuildingSticker& sign = object.AddComponent<BuildingSticker>();
    sign.sticker = sticker;
    object.AddComponent<BuildingStickerGlow>();
    object.SetActive(true);
    return sign;
  }

  // The sticker the first wall carries: the common one of paris.
  Sticker& WallSticker() { return *core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false); }

  static long Founds(const BuildingSticker& sign) {
    // Fired triggers are kept as a history, so repeated finds can be counted and not just noticed.
    const auto& fired = sign.anim->firedTriggers();
    return std::count(fired.begin(), fired.end(), BuildingSticker::FoundTrigger);
  }
};

TEST_F(BuildingStickerTest, ASignFoundInAnEarlierRunStartsLit) {
  Data().foundStickers = {paris->stickers[0]->ID()};
  StartApp();
  BuildingSticker& found = Sign(paris->stickers[0]);
  BuildingSticker& missing = Sign(paris->stickers[1]);
  runner.Frame(0.016f);
  EXPECT_TRUE(found.anim->GetBool(BuildingSticker::OnBool));
  EXPECT_FALSE(missing.anim->GetBool(BuildingSticker::OnBool));
  EXPECT_EQ(found.anim->runtimeAnimatorController, core->buildingAnim);
  // Lit at once, not fading in as a fresh find does.
  EXPECT_EQ(found.gameObject().GetComponent<BuildingStickerGlow>()->Lit(), 1.0f);
  EXPECT_EQ(missing.gameObject().GetComponent<BuildingStickerGlow>()->Lit(), 0.0f);
}

TEST_F(BuildingStickerTest, TheLitCopyTakesTheSignsPictureAndDrawingPlace) {
  StartApp();
  BuildingSticker& sign = Sign(paris->stickers[0]);
  const Engine::GameObject* lit = nullptr;
  // The lit copy is a child that exists as soon as the sign is active; no frame has run yet.
  for (const auto& child : sign.gameObject().children()) {
    if (child->name == BuildingSticker::LitChildName) lit = child.get();
  }
  ASSERT_NE(lit, nullptr);
  const auto* copy = lit->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sprite, paris->stickers[0]->sprite);
  EXPECT_EQ(copy->sortingLayerName, "Background");
  EXPECT_EQ(copy->sortingOrder, 3);
}

TEST_F(BuildingStickerTest, EveryFindOfItsStickerBouncesItAndTheFirstLightsIt) {
  StartApp();
  BuildingSticker& mine = Sign(paris->stickers[0]);
  BuildingSticker& other = Sign(paris->stickers[1]);
  runner.Frame(0.016f);
  // Raising the event directly repeats a find without having to clean a wall each time.
  core->onStickerCleaned.Invoke(WallSticker());
  EXPECT_TRUE(mine.anim->GetBool(BuildingSticker::OnBool));
  EXPECT_EQ(Founds(mine), 1);
  // The trigger fires during the event, but the glow needs a frame to take it up.
  runner.Frame(0.016f);
  EXPECT_TRUE(mine.gameObject().GetComponent<BuildingStickerGlow>()->IsBouncing());
  core->onStickerCleaned.Invoke(WallSticker());
  EXPECT_TRUE(mine.anim->GetBool(BuildingSticker::OnBool));
  EXPECT_EQ(Founds(mine), 2);
  EXPECT_FALSE(other.anim->GetBool(BuildingSticker::OnBool));
  EXPECT_EQ(Founds(other), 0);
  EXPECT_FALSE(other.gameObject().GetComponent<BuildingStickerGlow>()->IsBouncing());
}

TEST_F(BuildingStickerTest, ADestroyedSignHearsNoMoreFinds) {
  StartApp();
  BuildingSticker& sign = Sign(paris->stickers[0]);
  // The frame after Destroy lets the removal finish before the next find.
  scene.Destroy(sign.gameObject());
  runner.Frame(0.016f);
  core->onStickerCleaned.Invoke(WallSticker());
  // The find is still recorded by the app, so the event was delivered to the remaining listeners
  // with the sign gone.
  EXPECT_EQ(Data().foundStickers.size(), 1u);
}

}  // namespace
