// The album shows a city's stickers a page at a time under the city's name, and its button wears
// a "new" mark from a find until the album is opened.
#include <gtest/gtest.h>

#include "app/ScreenLayout.h"
#include "game/screens/UIAlbumCities.h"
#include "game/screens/UICoreGame.h"
#include "tests/app/AssembledGame.h"

namespace {

// The game is declared first because the two references are bound to objects found in its scene;
// both lookups are dereferenced at once, so the HUD and the album must exist.
struct AlbumByCity : ::testing::Test {
  AssembledGame game;
  UICoreGame& hud = *game.scene.FindObjectOfType<UICoreGame>();
  UIAlbumCities& album = *ScreenLayout::Get<UIAlbumCities>(hud.gameObject(), "Bottom/Album");

  void Step() { game.runner.Frame(1.0f / 60); }
  bool NewMark() const { return album.newMark->activeSelf(); }
};

}  // namespace

TEST_F(AlbumByCity, EachPageIsOneCityUnderItsName) {
  // The find is written straight into the record, and the slots are then refreshed by hand before
  // the title is read.
  game.app.savedDataController->SavedData().foundStickers.push_back("sticker_croissant");
  hud.stickers->RefreshAll(game.app);
  Step();
  EXPECT_EQ(album.cityTitle->text(), "Paris  1/10");
  album.pages->Move(1);
  Step();
  EXPECT_EQ(album.cityTitle->text(), "New York  0/10");
  for (int page = 0; page < album.pages->PageCount(); ++page) {
    const auto city = album.CityOfPage(page);
    ASSERT_NE(city, nullptr) << "page " << page;
    // Every sticker of the page belongs to that city's buildings.
    for (int i = page * 10; i < page * 10 + 10; ++i) {
      // The slots form one flat list, ten to a page: page 3 holds slots 30 to 39. With too few
      // slots, at() throws and the test fails.
      const auto sticker = hud.stickers->slots.at(static_cast<size_t>(i))->Def();
      bool inCity = false;
      // The sticker's city is worked out through the levels: a surface counts as the city's when
      // it shares the city's backdrop prefab, and one such surface holding the sticker is enough.
      for (const LevelDef& level : game.app.fasterCoredef->levels) {
        for (const auto& surface : level.newSurfaces) {
          if (surface->bgPrefab.Get() != city->bgPrefab.Get()) continue;
          for (const auto& held : surface->stickers) inCity |= held == sticker;
        }
      }
      EXPECT_TRUE(inCity) << sticker->ID() << " on the page of " << city->title;
    }
  }
  EXPECT_EQ(album.pages->PageCount(), 10) << "ten cities";
}

TEST_F(AlbumByCity, TheNewMarkStaysFromAFindUntilTheAlbumIsOpened) {
  // The first step, before anything is added, shows that the mark starts hidden.
  Step();
  EXPECT_FALSE(NewMark());
  game.app.savedDataController->SavedData().foundStickers.push_back("sticker_baguette");
  // No refresh is called after this find, so the mark has to appear through the frame alone.
  Step();
  EXPECT_TRUE(NewMark());
  album.panel->ToggleState();
  Step();
  EXPECT_FALSE(NewMark()) << "seen";
  album.panel->Close();
  Step();
  EXPECT_FALSE(NewMark()) << "still seen once closed";
  EXPECT_EQ(game.data.runtime.preferences().GetInt(UIAlbumCities::SeenKey), 1) << "kept for the next run";
}
