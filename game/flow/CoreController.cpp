/*
 * Builds the three sections on Reset, feeds touches to the current hand cleaner on Update, and
 * lets ChangeLevel and ChangeDefinition alter what comes next while the live sections stay. These
 * paths share the level index, the level and the section index; a section index at or above the
 * level's section count means the level-up can be taken. Reset comes first, since it checks the
 * references that building a section relies on. The crew methods hand this controller's references
 * to the CleanerCrew base.
 */
#include "game/flow/CoreController.h"

#include <algorithm>

#include "game/definitions/SurfacePictures.h"
#include "game/flow/Background.h"
#include "game/flow/CrewStats.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using Engine::Log;

namespace {

void ResetBackground(const Engine::Ref<CleanableSurface>& section) {
  if (section && section->bg) section->bg->Reset();
}

}  // namespace

float CoreController::CurrentSectionDuration() const {
  // The subtraction is done in double and only the difference is narrowed, so a late start time
  // costs no precision.
  return static_cast<float>(scene().time().time - currentSectionStartTime);
}

std::shared_ptr<const SurfaceDef> CoreController::CurrentSurfaceDef() const {
  return currentSurface ? currentSurface->Def() : nullptr;
}

void CoreController::Start() { PutCleanerAway(); }

// Touch input: the primary pointer drives the current hand cleaner, through the main camera.
void CoreController::Update() {
  const Engine::Input& input = scene().input();
  // The release frame passes as well, otherwise StopCleaning below would not be reached.
  if (!currentHandCleaner || (!input.GetPointerDown() && !input.GetPointer() && !input.GetPointerUp())) return;
  // A press that landed on the interface belongs to it, not to the wall behind.
  if (input.PressTakenByInterface()) return;
  const std::optional<Engine::Vec3> point = GetInputWorldPos();
  if (!point) return;
  // A finger held down washes whatever wall it comes over: the next one once the camera moved on
  // (the section change stopped the brush), or the current one after a press beside it.
  if (input.GetPointerDown() || (input.GetPointer() && !currentHandCleaner->IsCleaning)) {
    currentHandCleaner->TryStartCleaning(point->XY());
  }
  // IsCleaning is read again after the attempt above, so a stroke that has just begun can be
  // updated in the same frame.
  if (input.GetPointer() && currentHandCleaner->IsCleaning) currentHandCleaner->UpdateCleaning(point->XY());
  if (input.GetPointerUp()) currentHandCleaner->StopCleaning();
}

std::optional<Engine::Vec3> CoreController::GetInputWorldPos() {
  const Engine::Camera* mainCamera = Engine::Camera::Main(scene());
  if (!mainCamera) {
    // This runs on every frame with a touch, so the flag keeps the warning to a single one.
    if (!missingCameraLogged_) Log::Warning("CoreController: no main camera in the scene; touches are ignored");
    missingCameraLogged_ = true;
    return std::nullopt;
  }
  Engine::Vec3 world = mainCamera->ScreenToWorldPoint(Engine::Vec3(scene().input().PointerPosition(), 0));
  world.z = 0;
  return world;
}

// Only the first gap found is logged. The test of def has to stay ahead of the last one, which
// reads through it.
bool CoreController::CanBuildSections() const {
  const char* missing = nullptr;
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
  if (!CanBuildSections()) return;
  if (levelIdx < 0) {
    Log::Error("CoreController.Reset: level {0} is negative; level 0 is played", levelIdx);
    levelIdx = 0;
  }
  random = std::make_shared<Engine::Prng>(Engine::Prng::FromClock());
  upcoming_.Forget();
  Withdraw();
  currentLevelIdx_ = levelIdx;
  currentLevel_ = def->GetGlobalLevel(levelIdx);
  // The level and section index have to be set before any CreateSection call, which draws from
  // that level and compares the index with its section count.
  currentSectionIdx_ = sectionIdx;
  PrefetchPictures();
  // The auto cleaners live below instanceCont, so they are dismissed one by one before Clean
  // clears everything under it.
  CleanAutoCleaners();
  Clean();
  currentHandCleaner = handCleaner;
  if (camera) camera->transform().SetPosition({0, 0, -10});
  prevSurface = CreateSection(-1);
  // The current surface goes to the clean controller here, ahead of the hiring in UpdateUpgrades,
  // because Hire takes each new cleaner's target from that controller.
  SetCurrentSurface(*CreateSection(0));
  nextSurface = CreateSection(1);
  SetupCleaners();
  // The crew was emptied above, so a wanted count above 0 differs from the list's size and leads
  // to hiring.
  UpdateUpgrades(upgradesLevels, autoOn);
  ResetBackground(currentSurface);
  // A game resumed with the level already finished, such as index 5 of 5 sections, gets no further
  // cleaned-level moment to start this prefetch.
  if (currentSectionIdx_ >= currentLevel_.sectionCount) PrefetchLevelUp();
}

void CoreController::ChangeLevel(int levelIdx) {
  if (!def || levelIdx < 0) {
    Log::Error("CoreController.ChangeLevel: level {0} cannot be played without a definition or below 0", levelIdx);
    return;
  }
  currentLevelIdx_ = levelIdx;
  currentLevel_ = def->GetGlobalLevel(levelIdx);
  currentSectionIdx_ = 0;
  upcoming_.Redraw(*random, def->GetAllSurfacesUpToLevel(levelIdx), runtime().pictureLoader());
  PrefetchPictures();
  // A running move realigns the sections at its end.
  if (!inTransition) ResetRoot();
  // The sections kept from the old level may have had their cleaned-level trigger fired, so their
  // backgrounds are reset for the new one.
  ResetBackground(prevSurface);
  ResetBackground(currentSurface);
  ResetBackground(nextSurface);
}

void CoreController::ChangeDefinition(std::shared_ptr<const CoreGameDef> newDef) {
  if (!newDef) return;
  def = std::move(newDef);
  currentLevel_ = def->GetGlobalLevel(currentLevelIdx_);
  // With a new count of 5, index 7 becomes 5, which still means the level-up can be taken, while
  // index 3 stays.
  currentSectionIdx_ = std::min(currentSectionIdx_, currentLevel_.sectionCount);
  upcoming_.Redraw(*random, def->GetAllSurfacesUpToLevel(currentLevelIdx_), runtime().pictureLoader());
}

void CoreController::PrefetchPictures() const {
  if (forcedSurface) SurfacePictures::Prefetch(runtime().pictureLoader(), *forcedSurface);
}

void CoreController::PrefetchLevelUp() const {
  SurfacePictures::Prefetch(runtime().pictureLoader(), def->GetNewSurfaces(currentLevelIdx_, currentLevelIdx_ + 1));
  PrefetchTicketPictures(runtime().pictureLoader());
}

// With 5 sections the index becomes 6, so the next cleaned wall does not count as finishing the
// level.
void CoreController::SetCanLevelUp() { currentSectionIdx_ = currentLevel_.sectionCount + 1; }

// With 5 sections the index becomes 4, so the next cleaned wall finishes the level.
void CoreController::SetCanLevelUpNext() { currentSectionIdx_ = currentLevel_.sectionCount - 1; }

void CoreController::Clean() {
  if (instanceCont) Clear(*instanceCont);
}

void CoreController::UpdateUpgrades(const LevelsHandler& upgradesLevels, bool autoOn) {
  if (!def) {
    Log::Error("CoreController.UpdateUpgrades: no game definition is installed");
    return;
  }
  const CrewStats stats = CrewStats::Read(*def, upgradesLevels, autoOn);
  // An unchanged count keeps the crew where it is.
  if (static_cast<size_t>(stats.autoCount) != autoCleaners.size()) {
    CleanAutoCleaners();
    CreateAutoCleaners(stats.autoCount);
  }
  // Runs even when the count is unchanged, since speed and size can change alone and new cleaners
  // have neither set yet.
  Resize(stats);
}

void CoreController::CreateAutoCleaners(int count) { Hire(count, cleanController.Get(), instanceCont.Get(), random); }

void CoreController::CleanAutoCleaners() { DismissAll(); }

void CoreController::SetupCleaners() {
  if (cleanController) BindTo(*cleanController);
}

// With nothing to clean, the cleaners keep the targets they have.
void CoreController::RefreshAutoCleanersTargets() {
  if (!cleanController || cleanController->toClean.empty() || !cleanController->toClean.front()) return;
  SendTo(*cleanController->toClean.front());
}

void CoreController::StopCleaners() { Stop(); }

void CoreController::SetCameraX(float x) {
  if (!camera) return;
  Engine::Vec3 position = camera->transform().position();
  position.x = x;
  camera->transform().SetPosition(position);
}

// The base calls are qualified because a plain VisitRefs would name this override and recurse
// without end.
void CoreController::VisitRefs(Engine::RefVisitor& visit) {
  visit(cleanController);
  visit(camera);
  visit(stickerPrefab);
  visit(surfacePrefab);
  visit(instanceCont);
  visit(currentHandCleaner);
  SectionRing::VisitRefs(visit);
  CleanerCrew::VisitRefs(visit);
  LevelUnlockTicket::VisitRefs(visit);
}
