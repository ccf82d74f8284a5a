/*
 * Passes each order to the cleaners it concerns and skips empty references. Hire appends to the
 * list that the other methods walk and DismissAll empties it, so a change in number means
 * dismissing the crew and hiring anew. Hire sets neither speed nor size, so Resize has to follow
 * it.
 */
#include "game/flow/CleanerCrew.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

using Kesta::Toolkit::Pooling::PooledObject;
using Kesta::Toolkit::Pooling::PoolsManager;

void CleanerCrew::Resize(const CrewStats& stats) {
  if (handCleaner) handCleaner->SetSize(stats.handSize, stats.handSize);
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (!cleaner) continue;
    cleaner->maxSpeed = stats.autoSpeed;
    cleaner->SetSize(stats.autoSize, stats.autoSize);
  }
}

void CleanerCrew::Hire(int count, CleanController* cleanController, Engine::Transform* parent,
                       const std::shared_ptr<Engine::Prng>& random) {
  // A count of 0 or less creates nobody, so missing references are an error only when there is
  // someone to hire.
  if (count > 0 && (!autoCleanerPrefab || !cleanController)) {
    Engine::Log::Error("CoreController has no auto cleaner template or clean controller; no auto cleaner is created");
    return;
  }
  for (int i = 0; i < count; ++i) {
    AutoCleaner* cleaner = PoolsManager::InstantiatePrefab(*autoCleanerPrefab, parent);
    cleaner->Setup(*cleanController, random);
    cleaner->gameObject().SetActive(true);
    // Without a surface to clean, the cleaner joins the crew with no target until SendTo gives it
    // one.
    if (!cleanController->toClean.empty() && cleanController->toClean.front()) {
      cleaner->InitTarget(*cleanController->toClean.front());
    }
    autoCleaners.emplace_back(cleaner);
  }
}

void CleanerCrew::DismissAll() {
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (!cleaner) continue;
    Engine::GameObject& object = cleaner->gameObject();
    // Inactive at once, so it cleans nothing more this frame.
    object.SetActive(false);
    if (object.GetComponent<PooledObject>()) {
      // A pooled cleaner keeps its visual and spray for its next life.
      PoolsManager::ReleaseObject(object);
    } else {
      // Its pooled pieces go back to their pools instead of dying with it.
      PoolsManager::ReleaseAllPooledChildren(object.transform());
      object.scene().Destroy(object);
    }
  }
  // Empty references go too, so the list's size is 0 and can be compared with a wanted count.
  autoCleaners.clear();
}

void CleanerCrew::BindTo(CleanController& cleanController) {
  if (handCleaner) handCleaner->Setup(cleanController);
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner) cleaner->Setup(cleanController);
  }
}

void CleanerCrew::SendTo(CleanableSurface& target) {
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner) cleaner->InitTarget(target);
  }
}

// Only the cleaning flags are cleared; the crew list stays as it is, ready for SendTo.
void CleanerCrew::Stop() {
  if (handCleaner) handCleaner->IsCleaning = false;
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner) cleaner->IsCleaning = false;
  }
}

void CleanerCrew::VisitRefs(Engine::RefVisitor& visit) {
  visit(handCleaner);
  visit(autoCleanerPrefab);
  visit(autoCleaners);
}
