/*
 * Runs the city list, the sticker album and the city popup on the fixture's miniature game and
 * checks that they agree on which stickers are found and which cities are unlocked. The found
 * stickers live in the saved data, which the gauges, the album slots and the signs on a backdrop
 * reflect. Saved data edited by hand after the start reaches the list through RefreshAll, while a
 * sticker cleaned in play must update everything by its event alone. Changes to definitions or
 * prefabs come before StartScreens, so that the screens are built from them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/meta/BuildingSticker.h"
#include "platform/core/ui/Canvas.h"
#include "screens/ScreensFixture.h"

namespace {

class CollectionsTest : public ScreensFixture {
 protected:
  // Matches by the identity of the shared definition, not by title. A missing slot records a
  // failure and falls back to the first one, since a reference has to be returned; the list must
  // therefore hold at least one slot.
  UISurfaceSlot& SlotOf(const std::shared_ptr<SurfaceDef>& surface) {
    for (const auto& slot : hud->surfaces->slots) {
      if (slot->Def() == surface) return *slot;
    }
    ADD_FAILURE() << "no slot for " << surface->title;
    return *hud->surfaces->slots.front();
  }
  UICityPopup& City() { return *hud->surfaces->cityPopup; }
};

TEST_F(CollectionsTest, ACitysGaugeAndMarkFollowItsStickersFound) {
  // paris has two stickers in the fixture; tokyo one.
  StartScreens();
  UISurfaceSlot& slot = SlotOf(paris);
  EXPECT_FLOAT_EQ(slot.completionGauge->anchorMin().y, 0.0f);
  // Pushing into the list notifies nobody, so RefreshAll has to follow. One of paris's two
  // stickers puts the gauge's lower anchor at 1/2, both put it at 1, and only then does the
  // completed mark show.
  Data().foundStickers.push_back(paris->stickers[0]->ID());
  hud->surfaces->RefreshAll(*app);
  EXPECT_FLOAT_EQ(slot.completionGauge->anchorMin().y, 0.5f);
  EXPECT_FALSE(slot.completedObj->activeSelf());
  Data().foundStickers.push_back(paris->stickers[1]->ID());
  hud->surfaces->RefreshAll(*app);
  EXPECT_FLOAT_EQ(slot.completionGauge->anchorMin().y, 1.0f);
  EXPECT_TRUE(slot.completedObj->activeSelf());
}

TEST_F(CollectionsTest, AStickerFoundInPlayTurnsItsAlbumSlotAndItsCityAtOnce) {
  // Set before the start because the checks below need the wall's sticker to be the one in the
  // album's first slot.
  def->rarity = {{Rarity::COMMON, 1}, {Rarity::RARE, 0}};
  StartScreens();
  const auto& slots = hud->stickers->slots;
  ASSERT_EQ(slots.size(), 3u) << "paris's two and tokyo's one";
  EXPECT_EQ(slots[0]->animator->GetInteger("state"), UIStickerSlot::ANIM_STATE_OFF);
  Sticker& sticker = *core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false);
  // Raises the event directly instead of washing the wall. No frame runs before the checks, so the
  // listeners must update within the call: one of paris's two gives 0.5, one of the game's three
  // gives 1/3 and a shown 33.
  core->onStickerCleaned.Invoke(sticker);
  EXPECT_EQ(slots[0]->animator->GetInteger("state"), UIStickerSlot::ANIM_STATE_ON);
  EXPECT_FLOAT_EQ(SlotOf(paris).completionGauge->anchorMin().y, 0.5f);
  EXPECT_FLOAT_EQ(hud->globalCompletionGauges.front()->fillAmount, 1.0f / 3.0f);
  EXPECT_EQ(hud->completionPercent->currentValue, 33);
}

TEST_F(CollectionsTest, ALockedCityShowsItsCoverAndUnlockIndexAndArrowsWrap) {
  StartScreens();
  UICityPopup& city = City();
  city.OpenCity(tokyo);
  Step();
  EXPECT_EQ(city.cityName->text(), UICityPopup::LockedName);
  EXPECT_TRUE(city.lockedFront->activeSelf());
  // The cover is drawn over the copied backdrop, not under it.
  const auto& drawOrder = city.bgCont->canvas()->Elements();
  // Gives an object's place in the canvas's draw order, where later means on top. An image missing
  // from the order gives the end, which lies past the cover and so fails the comparison below.
  auto placeOf = [&](const Engine::GameObject& object) {
    return std::find(drawOrder.begin(), drawOrder.end(), object.GetComponent<Engine::RectTransform>());
  };
  const auto cover = placeOf(*city.lockedFront);
  // Without this a missing cover would sit at the end and every listed backdrop would pass as
  // drawn before it.
  ASSERT_NE(cover, drawOrder.end());
  for (const Engine::Image* backdrop : city.bgCont->gameObject().GetComponentsInChildren<Engine::Image>()) {
    EXPECT_LT(placeOf(backdrop->gameObject()), cover) << backdrop->gameObject().name;
  }
  // Both counters stand for the same unlock level: the popup holds the zero-based 1, the list adds
  // one and holds 2.
  EXPECT_EQ(city.locekdLevel->currentValue, 1);
  EXPECT_EQ(SlotOf(tokyo).lockLevelCounter->currentValue, 2) << "the list shows the level as the player counts";
  EXPECT_EQ(city.stickersCont->gameObject().GetComponentsInChildren<UIStickerSlot>().size(), tokyo->stickers.size());
  // With tokyo last, one step forward wraps to paris, and one step back from paris wraps to tokyo.
  city.MoveNext(+1);
  EXPECT_EQ(city.currentSurface, paris) << "past the last city comes the first";
  EXPECT_EQ(city.cityName->text(), paris->title);
  EXPECT_FALSE(city.lockedFront->activeSelf());
  city.MoveNext(-1);
  EXPECT_EQ(city.currentSurface, tokyo);
}

TEST_F(CollectionsTest, TheCityPopupShowsTheBackdropWithItsBuildingStickersLit) {
  Engine::GameObject& backdrop = *paris->bgPrefab;
  // The sign becomes a child of the prefab itself, before the start, so the copy made by the popup
  // carries it too.
  Engine::GameObject& sign = scene.CreateObject("sign", &backdrop);
  sign.AddComponent<Engine::SpriteRenderer>().sprite = paris->stickers[0]->sprite;
  sign.AddComponent<BuildingSticker>().sticker = paris->stickers[0];
  Data().foundStickers = {paris->stickers[0]->ID()};
  StartScreens();
  City().OpenCity(paris);
  Step();
  ASSERT_TRUE(City().lastBg);
  const auto signs = City().lastBg->gameObject().GetComponentsInChildren<BuildingSticker>();
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_TRUE(signs.front()->anim->GetBool(BuildingSticker::OnBool));
  EXPECT_EQ(City().lastBg->gameObject().layer, UICityPopup::InterfaceLayer);
  // Drawn by the interface: one image per picture of the copy, the backdrop filling the frame.
  int drawn = 0;
  // Counts only images that would really be seen: with a sprite, active up to the root and wider
  // than zero.
  for (const auto& child : City().bgCont->gameObject().children()) {
    const auto* image = child->GetComponent<Engine::Image>();
    const auto* rect = child->GetComponent<Engine::RectTransform>();
    if (image && image->sprite && child->activeInHierarchy() && rect->rect().width > 0) ++drawn;
  }
  EXPECT_EQ(drawn, 2) << "the backdrop and its sign";
  EXPECT_FALSE(City().completedObj->activeSelf()) << "one of two stickers found";
  // Reopening the same city must replace the earlier copy, not add a second one beside it.
  City().OpenCity(paris);
  Step();
  EXPECT_EQ(City().bgCont->gameObject().GetComponentsInChildren<Background>().size(), 1u) << "one copy at a time";
}

}  // namespace
