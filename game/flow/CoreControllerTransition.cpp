// The level-unlock transition: one special surface the player scratches clean to reveal a city.
#include "game/definitions/SurfacePictures.h"
#include "game/flow/CoreController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

using Engine::Log;
using Kesta::Toolkit::Pooling::PoolsManager;

// Uses the first surface of level 0 as the one to reveal. That entry may still be null, which the
// other overload checks.
void CoreController::ShowLevelTransition() {
  if (!def || def->levels.empty() || def->levels[0].newSurfaces.empty()) {
    Log::Error("CoreController.ShowLevelTransition: level 0 unlocks no surface to show");
    return;
  }
  ShowLevelTransition(def->levels[0].newSurfaces[0]);
}

// Replaces the running sections with the ticket. Everything it needs is checked before anything is
// torn down, so a refused call leaves the current game as it was.
void CoreController::ShowLevelTransition(const std::shared_ptr<const SurfaceDef>& newSurfaceDef) {
  if (!newSurfaceDef || !def || !levelUnlockTranstionPrefab || !levelUnlockHandCleaner || !cleanController) {
    Log::Error("CoreController.ShowLevelTransition needs a surface, a definition, the transition template and its cleaner");
    return;
  }
  // The new city's pictures are read while the player scratches the ticket.
  SurfacePictures::Prefetch(*newSurfaceDef);
  // A slide still running would go on moving the camera and finish with ResetRoot and
  // onSectionStart, so it is stopped before the sections are cleared.
  if (sectionTransitionCoroutine) scene().StopRoutine(sectionTransitionCoroutine);
  Clean();
  CleanAutoCleaners();
  SetCameraX(0);

  // Only the clean picture changes: the template keeps its own dirt.
  auto transitionDef = std::make_shared<SurfaceDef>();
  // The thumbnail goes into a fresh definition, which leaves the shared surface definition
  // untouched.
  transitionDef->surfaceSprite = newSurfaceDef->thumbSprite;
  CleanableSurface* transition = PoolsManager::InstantiatePrefab(*levelUnlockTranstionPrefab, instanceCont.Get(), {0, wallY, 0});
  transition->gameObject().SetActive(true);
  transition->Setup(transitionDef, def->fullCleanPercent);
  cleanController->Reset({transition});

  levelUnlockHandCleaner->gameObject().SetActive(true);
  levelUnlockHandCleaner->Setup(*cleanController);
  levelUnlockHandCleaner->SetSize(levelUnlockCleanerSize, levelUnlockCleanerSize);
  isTransition_ = true;
  // Update sends touches to currentHandCleaner, so from here on the pointer scratches the ticket.
  currentHandCleaner = levelUnlockHandCleaner;
  // Only hides the scratching cleaner and announces the end; starting normal play again is up to
  // whoever handles the event.
  Listen(*transition, transition->onCleaned.AddListener(*this, [this] {
    if (levelUnlockHandCleaner) levelUnlockHandCleaner->gameObject().SetActive(false);
    onTranstionCleaned.Invoke();
  }));
}
