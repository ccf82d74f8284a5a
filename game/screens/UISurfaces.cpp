/*
 * Lists the cities of the levels as slots in a container, each wired to open the popup for its own
 * city. Init builds them and then subscribes to the controller: level, cohort and sticker events
 * refresh the slots in place, and a definition change goes through Rebuild, which replaces them
 * only when the list differs. Without a prefab, container or definition, Init returns before
 * subscribing, so later events do not fill the list.
 */
#include "game/screens/UISurfaces.h"

#include "game/meta/AppController.h"
#include "game/screens/ScreenObjects.h"
#include "game/screens/UICityPopup.h"

namespace {

// Keeps level order, then the order within each level; null and repeated entries are passed on as
// they are.
std::vector<std::shared_ptr<const SurfaceDef>> Listed(const CoreGameDef& def) {
  std::vector<std::shared_ptr<const SurfaceDef>> listed;
  for (const LevelDef& level : def.levels) listed.insert(listed.end(), level.newSurfaces.begin(), level.newSurfaces.end());
  return listed;
}

}  // namespace

void UISurfaces::VisitRefs(Engine::RefVisitor& visit) {
  visit(slotPrefab);
  visit(slotsCont);
  visit(cityPopup);
  for (auto& slot : slots) visit(slot);
}

void UISurfaces::Init(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  Build(app, Listed(*app.coreGame->def));
  Engine::Ref<AppController> owner(&app);
  auto refresh = [this, owner] {
    if (owner) RefreshAll(*owner);
  };
  app.onLevelChanged.AddListener(*this, refresh);
  app.onCohortChanged.AddListener(*this, refresh);
  app.onNewStickerFound.AddListener(*this, [refresh](const StickerDefScript&) { refresh(); });
  app.onDefinitionChanged.AddListener(*this, [this, owner] {
    if (owner) Rebuild(*owner);
  });
}

void UISurfaces::Build(AppController& app, const std::vector<std::shared_ptr<const SurfaceDef>>& listed) {
  for (const auto& surface : listed) {
    UISurfaceSlot* slot = ScreenObjects::Spawn(*slotPrefab, slotsCont->gameObject());
    if (!slot) continue;
    // The captured shared pointer keeps this city's definition alive as long as the listener, and
    // the popup is looked up at press time, not at build time.
    slot->Setup(surface, [this, surface] {
      if (cityPopup) cityPopup->OpenCity(surface);
    });
    slot->Refresh(app);
    slots.emplace_back(slot);
  }
}

void UISurfaces::Rebuild(AppController& app) {
  if (!slotPrefab || !slotsCont || !app.coreGame || !app.coreGame->def) return;
  const std::vector<std::shared_ptr<const SurfaceDef>> listed = Listed(*app.coreGame->def);
  if (ScreenObjects::Shows(listed, slots)) return;
  // The container is emptied before Build runs, otherwise old and new slots would stand side by
  // side.
  ScreenObjects::Empty(slotsCont->gameObject());
  slots.clear();
  Build(app, listed);
}

void UISurfaces::RefreshAll(AppController& app) {
  for (const auto& slot : slots) {
    if (slot) slot->Refresh(app);
  }
}
