/*
 * Fills the card from one surface definition. OpenCity swaps the backdrop, rebuilds the sticker
 * slots and sets the locked and completed marks; MoveNext looks up currentSurface among the
 * surfaces of all levels and opens its neighbour by the same path. The backdrop is a copy of a
 * scene prefab that has to be moved to the interface's layers, and lastBg keeps it so the next
 * opening can destroy it.
 */
#include "game/screens/UICityPopup.h"

#include "game/screens/ScreenObjects.h"
#include "game/screens/SurfaceTitle.h"
#include "game/screens/UIWorldCopyView.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"

namespace {

// A layer belongs to a single object, so the whole tree is walked.
void SetLayer(Engine::GameObject& object, int layer) {
  object.layer = layer;
  for (const auto& child : object.children()) SetLayer(*child, layer);
}

}  // namespace

void UICityPopup::VisitRefs(Engine::RefVisitor& visit) {
  UIMenu::VisitRefs(visit);
  visit(bgCont);
  visit(cityName);
  visit(stickersCont);
  visit(stickerSlotPrefab);
  visit(lockedFront);
  visit(locekdLevel);
  visit(completedObj);
  visit(lastBg);
}

void UICityPopup::OpenCity(std::shared_ptr<const SurfaceDef> surface) {
  Show();
  currentSurface = std::move(surface);
  if (!currentSurface || !appController) return;
  AppController& app = *appController;
  ShowBackground(*currentSurface);
  const bool unlocked = app.IsSurfaceUnlocked(*currentSurface);
  if (cityName) cityName->SetText(unlocked ? LocalizedTitle(scene(), *currentSurface) : LockedName);
  if (lockedFront) lockedFront->SetActive(!unlocked);
  if (locekdLevel) locekdLevel->Init(app.GetSurfaceUnlockLevel(*currentSurface));
  // A surface without stickers counts as complete, while a null entry in its list makes it
  // incomplete.
  bool allFound = true;
  if (stickersCont) {
    ScreenObjects::Empty(stickersCont->gameObject());
    for (const auto& sticker : currentSurface->stickers) {
      if (stickerSlotPrefab) {
        if (UIStickerSlot* slot = ScreenObjects::Spawn(*stickerSlotPrefab, stickersCont->gameObject())) {
          slot->Setup(sticker);
          slot->Refresh(app);
        }
      }
      allFound = allFound && sticker && app.WasStickerFound(*sticker);
    }
  }
  if (completedObj) completedObj->SetActive(allFound);
}

void UICityPopup::ShowBackground(const SurfaceDef& surface) {
  if (lastBg) scene().Destroy(lastBg->gameObject());
  // Cleared before the early return below, so no reference to the destroyed copy stays behind.
  lastBg = nullptr;
  if (!bgCont || !surface.bgPrefab) return;
  Engine::GameObject& copy = scene().Instantiate(*surface.bgPrefab, &bgCont->gameObject());
  copy.transform().localScale = {1, 1, 1};
  copy.transform().localPosition = {0, 0, 0};
  copy.SetActive(true);
  lastBg = copy.GetComponent<Background>();
  // Drawn inside the popup by the interface, not by the scene's camera.
  SetLayer(copy, InterfaceLayer);
  for (Engine::SpriteRenderer* renderer : copy.GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
    renderer->sortingLayerName = InterfaceSortingLayer;
    // Raised by the same amount for each renderer, which keeps their order among themselves: 3 and
    // 7 become 1003 and 1007.
    renderer->sortingOrder += SortingOrderRaise;
    renderer->maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
  }
  if (UIWorldCopyView* view = bgCont->gameObject().GetComponent<UIWorldCopyView>()) view->Show(copy);
}

void UICityPopup::MoveNext(int direction) {
  if (!appController || !appController->coreGame || !appController->coreGame->def) return;
  std::vector<std::shared_ptr<const SurfaceDef>> all;
  for (const LevelDef& level : appController->coreGame->def->levels) {
    all.insert(all.end(), level.newSurfaces.begin(), level.newSurfaces.end());
  }
  if (all.empty()) return;
  const int n = static_cast<int>(all.size());
  int i = -1;
  for (int k = 0; k < n; ++k) {
    if (all[static_cast<size_t>(k)] == currentSurface) {
      i = k;
      break;
    }
  }
  // Any direction steps one city, so an unexpected value cannot index out of the list.
  const int step = direction < 0 ? -1 : 1;
  // The remainder in C++ keeps the sign, hence the added n: one step back from 0 among 5 gives -1,
  // then 4. If the current surface is not in the list, i is still -1 and a step forward opens the
  // first.
  const int j = ((i + step) % n + n) % n;
  OpenCity(all[static_cast<size_t>(j)]);
}
