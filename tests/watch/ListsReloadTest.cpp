// The album and the city list follow a definition edit that adds or takes away a city or a
// sticker: built again in place, the open panel left open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScreenLayout.h"
#include "game/flow/CoreController.h"
#include "game/screens/UIAlbumCities.h"
#include "game/screens/UIGridPages.h"
#include "game/screens/UIStickers.h"
#include "game/screens/UISurfaces.h"
#include "game/screens/UIToggleMenu.h"
#include "watch/LiveGame.h"

namespace {

const char* const Levels = "definitions/core_game.json";
const char* const Paris = "definitions/surfaces/surface_paris.json";

// One name for both kinds of definition, so that Shown can serve city slots and sticker slots
// alike.
std::string IdOf(const SurfaceDef& city) { return city.TitleKey(); }
std::string IdOf(const StickerDefScript& sticker) { return sticker.ID(); }

// The ids in slot order. An empty slot, or one without a definition, gives "(none)" instead of
// being skipped, so it shows up as a mismatch at its own place.
template <class Slot>
std::vector<std::string> Shown(const std::vector<Engine::Ref<Slot>>& slots) {
  std::vector<std::string> ids;
  for (const auto& slot : slots) ids.push_back(slot && slot->Def() ? IdOf(*slot->Def()) : "(none)");
  return ids;
}

// What the lists should show of the definition in play.
std::vector<std::string> Cities(const CoreGameDef& def) {
  std::vector<std::string> ids;
  for (const LevelDef& level : def.levels) {
    for (const auto& surface : level.newSurfaces) ids.push_back(IdOf(*surface));
  }
  return ids;
}

// The album takes its stickers from the first new surface of each level, while the city list takes
// each new surface. A city added behind another in a level therefore adds no stickers.
std::vector<std::string> Stickers(const CoreGameDef& def) {
  std::vector<std::string> ids;
  for (const LevelDef& level : def.levels) {
    if (level.newSurfaces.empty()) continue;  // a level of more of the same walls
    for (const auto& sticker : level.newSurfaces.front()->stickers) ids.push_back(IdOf(*sticker));
  }
  return ids;
}

// The slots on the page shown are on, the others off.
template <class Slots>
int SlotsOn(const Slots& slots) {
  int on = 0;
  for (const auto& slot : slots) on += slot && slot->gameObject().activeSelf() ? 1 : 0;
  return on;
}

}  // namespace

// Each case opens a panel, saves one edit, reloads that file by hand and compares the slots with
// the definition then in play. Whether the slots are new objects is checked apart from their
// number, because a list can be made again at the same length.
TEST(ListsReload, ACityOrAStickerAddedOrTakenAwayRebuildsItsListWithThePanelOpen) {
  struct Case {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* panel;
    int cities, stickers;                 // more or fewer than before
    bool citiesRebuilt, stickersRebuilt;  // their slots are new objects
  };
  // Rome is put behind the other cities of its level and the landmark taken from behind the
  // monument, so the first city of each level, and with it the album, stays the same. An edit to
  // the Paris file makes both lists again, while a price touches neither.
  const Case cases[] = {
      {"a city taken out", Levels, R"("surface_paris_monument", "surface_paris_landmark"])", R"("surface_paris_monument"])",
       "CitiesPanel", -1, 0, true, false},
      {"a city added", Levels, R"("surface_paris", "surface_paris_house"])",
       R"("surface_paris", "surface_paris_house", "surface_rome"])", "CitiesPanel", +1, 0, true, false},
      {"a sticker added", Paris, R"("sticker_beret")", R"("sticker_beret", "sticker_macaron")", "AlbumPanel", 0, +1, true, true},
      {"a sticker added, the city list open (as many cities, made again)", Paris, R"("sticker_beret")",
       R"("sticker_beret", "sticker_macaron")", "CitiesPanel", 0, +1, true, true},
      {"a found sticker taken out", Paris, R"("sticker_croissant",)", "", "AlbumPanel", 0, -1, true, true},
      {"a price changed", Levels, R"("costs": [25, 45, 70)", R"("costs": [26, 45, 70)", "AlbumPanel", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game and a new copy of the assets for each case, so no edit or found sticker carries
    // over to the next.
    LiveGame game;
    Engine::GameObject& hud = *ScreenLayout::Find(*game.scene.Find("Interface"), "UICoreGame");
    UIStickers& album = *ScreenLayout::Get<UIStickers>(hud, "AlbumPanel/Content/Slots");
    UISurfaces& cities = *ScreenLayout::Get<UISurfaces>(hud, "CitiesPanel/Content/Slots");
    UIAlbumCities& title = *ScreenLayout::Get<UIAlbumCities>(hud, "Bottom/Album");
    // Found before the refresh, so the title starts at one. Its total stays at 10 in the rows that
    // add or take away a sticker, so only the found number is expected to move.
    game.app->savedDataController->SavedData().foundStickers.push_back("sticker_croissant");
    album.RefreshAll(*game.app);
    UIToggleMenu& panel = *ScreenLayout::Get<UIToggleMenu>(hud, c.panel);
    panel.ToggleState();
    // Half a second of game time for the panel to open.
    game.Frames(30);
    ASSERT_TRUE(panel.open);
    ASSERT_EQ(title.cityTitle->text(), "Paris  1/10");
    const size_t citiesBefore = cities.slots.size(), stickersBefore = album.slots.size();
    // Kept only to compare addresses after the reload; the slot behind it may be gone by then and
    // must not be read through it.
    const UIStickerSlot* firstSticker = album.slots.front().Get();
    const UISurfaceSlot* firstCity = cities.slots.front().Get();

    ASSERT_TRUE(game.assets.Edit(c.file, c.from, c.to));
    game.live->Reload(c.file);
    game.Frames(2);
    const CoreGameDef& def = *game.app->coreGame->def;
    EXPECT_EQ(Shown(cities.slots), Cities(def));
    EXPECT_EQ(Shown(album.slots), Stickers(def));
    // Both sizes are made signed before the subtraction: 3 cities after 4 must give -1, not a huge
    // unsigned number.
    EXPECT_EQ(static_cast<int>(cities.slots.size()) - static_cast<int>(citiesBefore), c.cities);
    EXPECT_EQ(static_cast<int>(album.slots.size()) - static_cast<int>(stickersBefore), c.stickers);
    EXPECT_EQ(cities.slots.front().Get() != firstCity, c.citiesRebuilt);
    EXPECT_EQ(album.slots.front().Get() != firstSticker, c.stickersRebuilt);
    EXPECT_EQ(cities.slots.front()->gameObject().parent(), &cities.gameObject()) << "in place";
    // A rebuild that left the old slots under the parent would show more children than slots.
    EXPECT_EQ(cities.gameObject().children().size(), cities.slots.size()) << "the old slots gone";
    EXPECT_EQ(album.gameObject().children().size(), album.slots.size()) << "the old slots gone";
    EXPECT_TRUE(panel.open);
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
    // The open panel's list shows one page at a time, as before (a closed one's when it opens).
    UIGridPages& pages = *panel.gameObject().GetComponentInChildren<UIGridPages>(true);
    const int on = std::string(c.panel) == "AlbumPanel" ? SlotsOn(album.slots) : SlotsOn(cities.slots);
    // The smaller of a page and the whole list: with 6 to a page, 10 slots would have 6 on and 4
    // slots all 4.
    EXPECT_EQ(on, std::min<int>(pages.perPage, static_cast<int>(pages.gameObject().children().size())));
    // The croissant found, or taken out of the album.
    EXPECT_EQ(title.cityTitle->text(), c.stickers < 0 ? "Paris  0/10" : "Paris  1/10");
  }
}
