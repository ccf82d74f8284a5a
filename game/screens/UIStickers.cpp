/*
 * Builds one slot per sticker from the game's levels, then refreshes them all whenever progress
 * changes. Init appends slots and adds listeners without clearing earlier ones, so it is meant to
 * run once.
 */
#include "game/screens/UIStickers.h"

#include "game/meta/AppController.h"
#include "game/screens/ScreenObjects.h"

void UIStickers::Init(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  for (const LevelDef& level : app.coreGame->def->levels) {
    if (level.newSurfaces.empty() || !level.newSurfaces.front()) continue;
    // Only a level's first new city is listed.
    for (const auto& sticker : level.newSurfaces.front()->stickers) {
      UIStickerSlot* slot = ScreenObjects::Spawn(*slotPrefab, slotsCont->gameObject());
      if (!slot) continue;
      slot->Setup(sticker);
      slot->Refresh(app);
      slots.emplace_back(slot);
    }
  }
  Engine::Ref<AppController> owner(&app);
  // The listeners hold a reference that is tested on each call, so an event after the controller
  // is gone does nothing.
  auto refresh = [this, owner] {
    if (owner) RefreshAll(*owner);
  };
  app.onNewStickerFound.AddListener(*this, [refresh](const StickerDefScript&) { refresh(); });
  app.onLevelChanged.AddListener(*this, refresh);
  app.onCohortChanged.AddListener(*this, refresh);
}

void UIStickers::RefreshAll(AppController& app) {
  for (const auto& slot : slots) {
    if (slot) slot->Refresh(app);
  }
}
