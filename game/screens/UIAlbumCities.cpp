/*
 * Polls the page, the number of found stickers and the grid's build count, and rewrites the title
 * when one of them differs from the last frame shown. The city is worked out backwards: the page's
 * first sticker leads to the building that lists it, and that building's backdrop to the first
 * surface sharing it.
 */
#include "game/screens/UIAlbumCities.h"

#include <algorithm>

#include "game/meta/AppController.h"
#include "game/screens/SurfaceTitle.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"

std::shared_ptr<const SurfaceDef> UIAlbumCities::CityOfPage(int page) const {
  if (!app || !app->coreGame || !app->coreGame->def || !stickers || !pages) return nullptr;
  // With 6 stickers per page, page 2 starts at slot 12; a negative page counts as page 0.
  const size_t first = static_cast<size_t>(std::max(0, page) * std::max(1, pages->perPage));
  if (first >= stickers->slots.size() || !stickers->slots[first]) return nullptr;
  const StickerDefScript* sticker = stickers->slots[first]->Def().get();
  const std::vector<LevelDef>& levels = app->coreGame->def->levels;
  // The building the album lists the sticker under, then the first building of that city.
  for (const LevelDef& level : levels) {
    if (level.newSurfaces.empty() || !level.newSurfaces.front()) continue;
    const SurfaceDef& listed = *level.newSurfaces.front();
    const bool holds = std::any_of(listed.stickers.begin(), listed.stickers.end(),
                                   [sticker](const auto& held) { return held.get() == sticker; });
    if (!holds) continue;
    for (const LevelDef& opening : levels) {
      for (const auto& surface : opening.newSurfaces) {
        // Buildings of one city share a backdrop prefab, and the scan starts again at the first
        // level, so the earliest one is returned.
        if (surface && surface->bgPrefab.Get() == listed.bgPrefab.Get()) return surface;
      }
    }
  }
  return nullptr;
}

void UIAlbumCities::Update() {
  if (!app || !app->savedDataController || !stickers || !pages) return;
  Engine::Preferences& preferences = runtime().preferences();
  const int found = static_cast<int>(app->savedDataController->SavedData().foundStickers.size());
  int seen = preferences.GetInt(SeenKey, 0);
  // Tests for a difference, not for less, so a found count that dropped is taken over too and
  // later finds still raise the mark.
  if (panel && panel->open && seen != found) {
    seen = found;
    preferences.SetInt(SeenKey, seen);
  }
  if (newMark) newMark->SetActive(found > seen);
  if (pages->page() == shownPage_ && found == shownFound_ && stickers->Builds() == shownBuild_) return;
  shownPage_ = pages->page();
  shownFound_ = found;
  shownBuild_ = stickers->Builds();
  if (!cityTitle) return;
  const std::shared_ptr<const SurfaceDef> city = CityOfPage(shownPage_);
  const size_t first = static_cast<size_t>(shownPage_ * std::max(1, pages->perPage));
  const size_t end = std::min(stickers->slots.size(), first + static_cast<size_t>(std::max(1, pages->perPage)));
  int foundHere = 0;
  for (size_t i = first; i < end; ++i) {
    if (stickers->slots[i] && stickers->slots[i]->Def() && app->WasStickerFound(*stickers->slots[i]->Def())) ++foundHere;
  }
  // Past the last slot, end can be smaller than first, and the unsigned subtraction would wrap to
  // a huge number.
  cityTitle->SetText((city ? LocalizedTitle(scene(), *city) : std::string()) + "  " + std::to_string(foundHere) + "/" +
                     std::to_string(end > first ? end - first : 0));
}
