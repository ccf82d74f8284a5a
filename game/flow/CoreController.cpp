/*
 * Builds, relabels and tears down the row of sections under instanceCont. Reset checks the setup,
 * records the level, empties the container, then creates three sections and applies the upgrades;
 * ChangeLevel swaps the level data and leaves the live sections standing. Subscriptions are kept
 * in a map under the instance ID of each section's root, so that releasing one section, or
 * cleaning them all, removes them before the objects are released.
 */
#include "game/flow/CoreController.h"

#include <vector>

#include "game/definitions/SurfacePictures.h"
#include "game/flow/Background.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

using Engine::Log;
using Kesta::Toolkit::Pooling::PoolsManager;

namespace {

void ResetBackground(const Engine::Ref<CleanableSurface>& section) {
  if (section && section->bg) section->bg->Reset();
}

}  // namespace

float CoreController::CurrentSectionDuration() const {
  // Subtracted in double and only then narrowed, so a short duration stays precise even when the
  // game clock is large.
  return static_cast<float>(scene().time().time - currentSectionStartTime);
}

std::shared_ptr<const SurfaceDef> CoreController::CurrentSurfaceDef() const {
  return currentSurface ? currentSurface->Def() : nullptr;
}

void CoreController::Start() {
  if (levelUnlockHandCleaner) levelUnlockHandCleaner->gameObject().SetActive(false);
}

bool CoreController::CanBuildSections() const {
  const char* missing = nullptr;
  // The definition is tested first because the last branch dereferences it. Only the first problem
  // found is logged.
  if (!def) {
    missing = "no game definition is installed";
  } else if (!surfacePrefab) {
    missing = "no surface template";
  } else if (!instanceCont) {
    missing = "no instance container";
  } else if (!cleanController || !handCleaner) {
    missing = "no clean controller or hand cleaner";
  } else if (def->GetAllSurfacesUpToLevel(0).empty()) {
    missing = "level 0 unlocks no surface";
  }
  if (missing) Log::Error("CoreController cannot build sections: {0}", missing);
  return missing == nullptr;
}

void CoreController::Reset(int levelIdx, int sectionIdx, const LevelsHandler& upgradesLevels, bool autoOn) {
  // Tested before any state changes, so a refused Reset leaves the running sections and level as
  // they were.
  if (!CanBuildSections()) return;
  if (levelIdx < 0) {
    Log::Error("CoreController.Reset: level {0} is negative; level 0 is played", levelIdx);
    levelIdx = 0;
  }
  random = std::make_shared<Engine::Prng>(Engine::Prng::FromClock());
  isTransition_ = false;
  currentLevelIdx_ = levelIdx;
  currentLevel_ = def->GetGlobalLevel(levelIdx);
  currentSectionIdx_ = sectionIdx;
  // Reads currentLevelIdx_, so it follows the assignment above, and it precedes CreateSection so
  // that the loader gets its hints first.
  PrefetchPictures();
  // Goes before Clean, which releases everything under instanceCont, the auto cleaners included;
  // this call handles them by their own rules and empties autoCleaners.
  CleanAutoCleaners();
  Clean();
  currentHandCleaner = handCleaner;
  if (camera) camera->transform().SetPosition({0, 0, -10});
  prevSurface = CreateSection(-1);
  SetCurrentSurface(*CreateSection(0));
  nextSurface = CreateSection(1);
  SetupCleaners();
  // autoCleaners is empty here, so any count above zero differs from its size and makes this call
  // create a new crew.
  UpdateUpgrades(upgradesLevels, autoOn);
  ResetBackground(currentSurface);
}

void CoreController::ChangeLevel(int levelIdx) {
  if (!def || levelIdx < 0) {
    Log::Error("CoreController.ChangeLevel: level {0} cannot be played without a definition or below 0", levelIdx);
    return;
  }
  currentLevelIdx_ = levelIdx;
  currentLevel_ = def->GetGlobalLevel(levelIdx);
  currentSectionIdx_ = 0;
  PrefetchPictures();
  // A running move realigns the sections at its end.
  if (!inTransition) ResetRoot();
  ResetBackground(prevSurface);
  ResetBackground(currentSurface);
  ResetBackground(nextSurface);
}

void CoreController::PrefetchPictures() const {
  // Needs def to be set; Reset and ChangeLevel both test it first.
  SurfacePictures::Prefetch(def->GetAllSurfacesUpToLevel(currentLevelIdx_));
  if (forcedSurface) SurfacePictures::Prefetch(*forcedSurface);
}

// One past the section count: with 5 sections the index becomes 6, while the last section has
// index 4.
void CoreController::SetCanLevelUp() { currentSectionIdx_ = currentLevel_.sectionCount + 1; }

void CoreController::SetCanLevelUpNext() { currentSectionIdx_ = currentLevel_.sectionCount - 1; }

void CoreController::Clean() {
  if (!instanceCont) return;
  // Listeners go first, so none registered through Listen is still attached while its section is
  // being released.
  ForgetAllListeners();
  ++cleanGeneration_;
  PoolsManager::ReleaseAllPooledChildren(*instanceCont);
  // Children still present are copied to a separate list, because releasing one can change the
  // list being walked.
  std::vector<Engine::GameObject*> remaining;
  for (const auto& child : instanceCont->gameObject().children()) remaining.push_back(child.get());
  for (Engine::GameObject* child : remaining) PoolsManager::ReleaseObject(*child);
  prevSurface = nullptr;
  currentSurface = nullptr;
  nextSurface = nullptr;
}

void CoreController::Listen(CleanableSurface& section, Engine::Subscription subscription) {
  sectionListeners_[section.gameObject().GetInstanceID()].push_back(subscription);
}

void CoreController::ForgetAllListeners() {
  for (auto& [id, subscriptions] : sectionListeners_) {
    for (Engine::Subscription& subscription : subscriptions) subscription.Remove();
  }
  sectionListeners_.clear();
}

void CoreController::ReleaseSection(CleanableSurface& section) {
  Engine::GameObject& root = section.gameObject();
  // A section that never had a listener has no entry, which is fine: the release below still
  // happens.
  const auto listeners = sectionListeners_.find(root.GetInstanceID());
  if (listeners != sectionListeners_.end()) {
    for (Engine::Subscription& subscription : listeners->second) subscription.Remove();
    sectionListeners_.erase(listeners);
  }
  // Stickers and background go back to their own pools rather than riding along with the wall.
  const bool pooledRoot = root.GetComponent<Kesta::Toolkit::Pooling::PooledObject>() != nullptr;
  PoolsManager::ReleaseAllPooledChildren(section.transform());
  // A root with a PooledObject is left to the call above. The flag is read before that call, while
  // the root is still in use.
  if (!pooledRoot) PoolsManager::ReleaseObject(root);
}

// Changes x alone, so the height and the depth of -10 set by Reset survive a slide.
void CoreController::SetCameraX(float x) {
  if (!camera) return;
  Engine::Vec3 position = camera->transform().position();
  position.x = x;
  camera->transform().SetPosition(position);
}

// Lists every Ref field of the class, run-time ones included; a Ref field added later belongs here
// too.
void CoreController::VisitRefs(Engine::RefVisitor& visit) {
  visit(cleanController);
  visit(camera);
  visit(handCleaner);
  visit(autoCleanerPrefab);
  visit(stickerPrefab);
  visit(surfacePrefab);
  visit(levelUnlockTranstionPrefab);
  visit(levelUnlockHandCleaner);
  visit(instanceCont);
  visit(prevSurface);
  visit(currentSurface);
  visit(nextSurface);
  visit(currentHandCleaner);
  visit(autoCleaners);
}
