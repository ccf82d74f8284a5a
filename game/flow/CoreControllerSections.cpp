// Building sections, the section change and the camera slide between two sections.
#include "game/flow/Background.h"
#include "game/flow/CameraSlide.h"
#include "game/flow/CoreController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/core/RandomPoolUtils.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

using Engine::Log;
using Engine::Vec3;
using Kesta::Toolkit::RandomPoolUtils;
using Kesta::Toolkit::Pooling::PoolsManager;
using Kesta::Toolkit::Vibration::VibrationManager;

namespace {

// A missing template is not fatal: the section gets a null background, which callers test before
// they fire a trigger.
Background* TakeBackground(const SurfaceDef& surface, CleanableSurface& section) {
  Engine::GameObject* bgTemplate = surface.bgPrefab.Get();
  Background* prefab = bgTemplate ? bgTemplate->GetComponent<Background>() : nullptr;
  if (!prefab) {
    Log::Warning("Surface {0} has no background template with a Background; its section shows none", surface.GetName());
    return nullptr;
  }
  Engine::Transform* parent = section.bgCont ? section.bgCont.Get() : &section.transform();
  Background* background = PoolsManager::InstantiatePrefab(*prefab, parent);
  background->gameObject().SetActive(true);
  return background;
}

// On the level's last wall both triggers fire, the level's first.
void MarkWall(const Engine::Ref<CleanableSurface>& section, bool levelCleaned) {
  if (!section || !section->bg) return;
  if (levelCleaned) section->bg->LevelCleaned();
  section->bg->WallCleaned();
}

}  // namespace

CleanableSurface* CoreController::CreateSection(int index) {
  // Never empty: Reset refuses a definition whose level 0 unlocks nothing, and levels only add.
  std::shared_ptr<const SurfaceDef> surface = upcoming_.Take(*random, def->GetAllSurfacesUpToLevel(currentLevelIdx_),
                                                               runtime().pictureLoader());
  // Both draws happen even when a forced or debug surface then replaces the result, so they use up
  // random numbers either way.
  int stickerCount = RandomPoolUtils::DrawElementFromPool(*random, def->stickersCount);
  if (forcedSurface) {
    surface = forcedSurface;
  } else if (def->useDebug && !def->debugSurfaces.empty()) {
    const int n = static_cast<int>(def->debugSurfaces.size());
    // Index -1 takes the last entry.
    const int position = (index % n + n) % n;
    const DebugSurfaceDef& entry = def->debugSurfaces[static_cast<size_t>(position)];
    if (entry.surface) {
      surface = entry.surface;
      stickerCount = entry.stickersCount;
    } else {
      Log::Error("Debug surface entry {0} names no surface; a drawn one is used", position);
    }
  }

  CleanableSurface* section = PoolsManager::InstantiatePrefab(*surfacePrefab, instanceCont.Get(), RestPosition(index));
  section->gameObject().SetActive(true);
  section->Setup(surface, def->fullCleanPercent);
  InitStickers(stickerCount, *surface, *section);
  // Always assigned: a recycled copy still names the background of its previous life.
  section->bg = TakeBackground(*surface, *section);
  // With 5 sections this holds from index 5 on, so a section built while the level-up is waiting
  // shows the cleaned level from the start.
  if (section->bg && currentSectionIdx_ >= currentLevel_.sectionCount) section->bg->LevelCleaned();
  return section;
}

void CoreController::SetCurrentSurface(CleanableSurface& surface) {
  currentSectionStartTime = scene().time().time;
  currentSurface = &surface;
  cleanController->Reset({&surface});
  Listen(surface, surface.onCleaned.AddListener(*this, [this] { OnCurrentSectionCleaned(); }));
}

// Listeners of onSectionCleaned run first and still see the cleaned section as current, with its
// own index. The level test comes after them, so it reads whatever level and index they leave
// behind.
void CoreController::OnCurrentSectionCleaned() {
  onSectionCleaned.Invoke();
  // Equality makes this true for the last section alone: with 5 sections, at index 4 but not at 5
  // or later.
  const bool levelCleaned = currentLevel_.sectionCount == currentSectionIdx_ + 1;
  MarkWall(currentSurface, levelCleaned);
  MarkWall(nextSurface, levelCleaned);
  if (levelCleaned) PrefetchLevelUp();
  NextSection();
  VibrationManager::Vibrate(scene(), VibrationManager::VibrationType::BIG);
}

void CoreController::NextSection() {
  const Engine::Ref<CleanableSurface> toRelease = Advance();
  // Raised before CreateSection, which reads the index both for the new section's place and for
  // the cleaned-level look.
  ++currentSectionIdx_;
  SetCurrentSurface(*currentSurface);
  PlaceNext(*CreateSection(currentSectionIdx_ + 1));
  // The clean controller already points at the new section, so the brushes are halted until the
  // move is over.
  StopCleaners();
  sectionTransitionCoroutine = scene().StartRoutine(MoveToNextSection(toRelease), this);
}

Engine::Routine CoreController::MoveToNextSection(Engine::Ref<CleanableSurface> surfaceToDestroy) {
  // Noted before the first wait, so that a change during the move shows when the two values are
  // compared at the end.
  const unsigned generation = Generation();
  inTransition = true;
  for (float held = 0; held < celebrationSeconds; held += scene().time().deltaTime) co_await Engine::WaitForEndOfFrame{};
  // Created after the hold, so the slide takes its height and depth from where the camera stands
  // at that moment.
  CameraSlide slide(transitionDuration, transitionCurve, camera ? camera->transform().position() : Vec3{0, 0, -10});
  while (slide.Running()) {
    const float from = prevSurface ? prevSurface->transform().position().x : 0;
    const float to = currentSurface ? currentSurface->transform().position().x : 0;
    if (camera) camera->transform().SetPosition(slide.PositionBetween(from, to));
    co_await Engine::WaitForEndOfFrame{};
    // The step that uses up the remaining time ends the loop without placing the camera again;
    // ResetRoot then puts it exactly on the current section.
    slide.Advance(scene().time().deltaTime);
  }
  ResetRoot();
  // After a Clean (a Reset during the move) the section is already back in the pool, maybe reused.
  if (generation == Generation() && surfaceToDestroy) Release(*surfaceToDestroy);
  // Targets are given out after the sections are realigned, and onSectionStart fires last, so its
  // listeners find inTransition already false.
  RefreshAutoCleanersTargets();
  inTransition = false;
  onSectionStart.Invoke();
}

void CoreController::ResetRoot() {
  Align();
  // Aligning can move the current section, so the camera takes its new x in the same call and the
  // wall stays in view.
  if (currentSurface) SetCameraX(currentSurface->transform().position().x);
}
