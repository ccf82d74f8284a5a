/*
 * Keeps the list of surfaces being cleaned and applies each brush stamp to them in turn, skipping
 * refs that are empty.
 */
#include "game/cleaning/CleanController.h"

void CleanController::Reset(const std::vector<CleanableSurface*>& surfaces) {
  toClean.assign(surfaces.begin(), surfaces.end());
  for (const Engine::Ref<CleanableSurface>& surface : toClean) {
    if (surface) surface->Recreate();
  }
}

bool CleanController::CleanablePosition(Engine::Vec3 pos, float width, float height) const {
  for (const Engine::Ref<CleanableSurface>& surface : toClean) {
    if (surface && surface->Contains(pos, width, height)) return true;
  }
  return false;
}

int CleanController::CleanAt(Engine::Vec3 pos, int width, int height) {
  // A listener of a surface's onCleaned may hand this dispatcher new surfaces meanwhile.
  const std::vector<Engine::Ref<CleanableSurface>> surfaces = toClean;
  int cleaned = 0;
  for (const Engine::Ref<CleanableSurface>& surface : surfaces) {
    if (!surface) continue;
    // Each surface counts its own pixels, so a stamp that cleans 5 on one and 3 on another returns
    // 8.
    cleaned += surface->TryCleanPos(pos, width, height);
    surface->CheckCleaned();
  }
  return cleaned;
}
