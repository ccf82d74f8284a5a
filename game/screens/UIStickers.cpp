/*
 * Flattens the level definitions into one list of stickers and spawns a slot for each under the
 * container. Init builds the slots first, then subscribes to the controller: finds, level changes
 * and cohort changes refresh the existing slots, while a new definition may replace them. Init is
 * for one call, as Build appends to the slots already there.
 */
#include "game/screens/UIStickers.h"

#include "game/meta/AppController.h"
#include "game/screens/ScreenObjects.h"

namespace {

// Only a level's first new city is listed, with all its stickers.
std::vector<std::shared_ptr<const StickerDefScript>> Listed(const CoreGameDef& def) {
  std::vector<std::shared_ptr<const StickerDefScript>> listed;
  for (const LevelDef& level : def.levels) {
    // A level whose first entry is null is skipped whole, even when later entries are set.
    if (level.newSurfaces.empty() || !level.newSurfaces.front()) continue;
    const auto& stickers = level.newSurfaces.front()->stickers;
    listed.insert(listed.end(), stickers.begin(), stickers.end());
  }
  return listed;
}

}  // namespace

void UIStickers::Init(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  Build(app, Listed(*app.coreGame->def));
  // The listeners test this reference before each use, so an event arriving after the controller
  // is gone does nothing.
  Engine::Ref<AppController> owner(&app);
  auto refresh = [this, owner] {
    if (owner) RefreshAll(*owner);
  };
  app.onNewStickerFound.AddListener(*this, [refresh](const StickerDefScript&) { refresh(); });
  app.onLevelChanged.AddListener(*this, refresh);
  app.onCohortChanged.AddListener(*this, refresh);
  app.onDefinitionChanged.AddListener(*this, [this, owner] {
    if (owner) Rebuild(*owner);
  });
}

void UIStickers::Build(AppController& app, const std::vector<std::shared_ptr<const StickerDefScript>>& listed) {
  for (const auto& sticker : listed) {
    UIStickerSlot* slot = ScreenObjects::Spawn(*slotPrefab, slotsCont->gameObject());
    if (!slot) continue;
    slot->Setup(sticker);
    slot->Refresh(app);
    slots.emplace_back(slot);
  }
  ++builds_;
}

void UIStickers::Rebuild(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  const std::vector<std::shared_ptr<const StickerDefScript>> listed = Listed(*app.coreGame->def);
  // Slots that already show this list are kept, and builds_ stays the same.
  if (ScreenObjects::Shows(listed, slots)) return;
  ScreenObjects::Empty(slotsCont->gameObject());
  // Build appends, so the old references must go first or they would stay ahead of the new ones.
  slots.clear();
  Build(app, listed);
}

void UIStickers::RefreshAll(AppController& app) {
  for (const auto& slot : slots) {
    if (slot) slot->Refresh(app);
  }
}
