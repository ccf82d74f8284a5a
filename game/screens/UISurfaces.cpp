/*
 * Builds one slot per city of the level list and refreshes them all when the level, the cohort or
 * the found stickers change. Init appends slots and listeners without clearing earlier ones, so it
 * is meant to run once.
 */
#include "game/screens/UISurfaces.h"

#include "game/meta/AppController.h"
#include "game/screens/ScreenObjects.h"
#include "game/screens/UICityPopup.h"

void UISurfaces::VisitRefs(Engine::RefVisitor& visit) {
  visit(slotPrefab);
  visit(slotsCont);
  visit(cityPopup);
  for (auto& slot : slots) visit(slot);
}

void UISurfaces::Init(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  for (const LevelDef& level : app.coreGame->def->levels) {
    for (const auto& surface : level.newSurfaces) {
      UISurfaceSlot* slot = ScreenObjects::Spawn(*slotPrefab, slotsCont->gameObject());
      if (!slot) continue;
      // The city is captured by value, so each slot opens its own city after the loop has moved
      // on.
      slot->Setup(surface, [this, surface] {
        if (cityPopup) cityPopup->OpenCity(surface);
      });
      slot->Refresh(app);
      slots.emplace_back(slot);
    }
  }
  Engine::Ref<AppController> owner(&app);
  auto refresh = [this, owner] {
    if (owner) RefreshAll(*owner);
  };
  app.onLevelChanged.AddListener(*this, refresh);
  app.onCohortChanged.AddListener(*this, refresh);
  app.onNewStickerFound.AddListener(*this, [refresh](const StickerDefScript&) { refresh(); });
}

void UISurfaces::RefreshAll(AppController& app) {
  for (const auto& slot : slots) {
    if (slot) slot->Refresh(app);
  }
}
