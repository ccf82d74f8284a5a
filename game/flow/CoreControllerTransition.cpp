// The level-unlock transition: the sections and the crew make way for the ticket.
#include "game/definitions/SurfacePictures.h"
#include "game/flow/CoreController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using Engine::Log;

// The checks run from the definition down to level 0's surfaces, so each one is tested before the
// next is reached through it.
void CoreController::ShowLevelTransition() {
  if (!def || def->levels.empty() || def->levels[0].newSurfaces.empty()) {
    Log::Error("CoreController.ShowLevelTransition: level 0 unlocks no surface to show");
    return;
  }
  ShowLevelTransition(def->levels[0].newSurfaces[0]);
}

void CoreController::ShowLevelTransition(const std::shared_ptr<const SurfaceDef>& newSurfaceDef) {
  if (!newSurfaceDef || !def || !levelUnlockTranstionPrefab || !levelUnlockHandCleaner || !cleanController) {
    Log::Error("CoreController.ShowLevelTransition needs a surface, a definition, the transition template and its cleaner");
    return;
  }
  // The new city's pictures are read while the player scratches the ticket.
  SurfacePictures::Prefetch(runtime().pictureLoader(), *newSurfaceDef);
  // Stopped before the clearing below, so a section move in progress does not carry on while its
  // sections are taken away.
  if (sectionTransitionCoroutine) scene().StopRoutine(sectionTransitionCoroutine);
  Clean();
  CleanAutoCleaners();
  // The ticket is laid at x 0, so the camera returns there wherever the last section left it.
  SetCameraX(0);

  CleanableSurface& ticket = Lay(*newSurfaceDef, instanceCont.Get(), {0, wallY, 0}, def->fullCleanPercent, *cleanController);
  currentHandCleaner = levelUnlockHandCleaner;
  // The cleaner is put away before the event goes out, so listeners of onTranstionCleaned already
  // find it inactive.
  Listen(ticket, ticket.onCleaned.AddListener(*this, [this] {
    PutCleanerAway();
    onTranstionCleaned.Invoke();
  }));
}
