// The cleaner crew: the hand cleaner's size and the auto cleaners' number, speed and size follow
// the upgrade levels; the crew stops during a section change and restarts on the new section.
#include <cmath>
#include <limits>

#include "game/flow/CoreController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

using Kesta::Toolkit::Pooling::PoolsManager;

namespace {

// Truncated toward zero; values beyond the int range (or not a number) are clamped, not undefined.
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float StatValue(const LevelsHandler& levels, const UpgradableSimpleFloat& table) {
  const LevelHandler<UpgradableFloat>* handler = levels.GetTypedLevel(table);
  if (handler && handler->levelDef) return handler->levelDef->value;
  Engine::Log::Warning("No current level for the stat {0}; its first level is used", table.Type.ToString());
  return table.levels.empty() ? 0.0f : table.levels.front().value;
}

}  // namespace

void CoreController::UpdateUpgrades(const LevelsHandler& upgradesLevels, bool autoOn) {
  if (!def) {
    Engine::Log::Error("CoreController.UpdateUpgrades: no game definition is installed");
    return;
  }
  const int handSize = TruncateToInt(StatValue(upgradesLevels, def->handCleanSizeLevels));
  if (handCleaner) handCleaner->SetSize(handSize, handSize);
  const float speed = StatValue(upgradesLevels, def->autoCleanSpeedLevels);
  const int autoSize = TruncateToInt(StatValue(upgradesLevels, def->autoCleanSizeLevels));
  const int count = autoOn ? std::max(0, TruncateToInt(StatValue(upgradesLevels, def->autoCleanCountLevels))) : 0;
  // An unchanged count keeps the crew where it is.
  if (static_cast<size_t>(count) != autoCleaners.size()) {
    CleanAutoCleaners();
    CreateAutoCleaners(count);
  }
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (!cleaner) continue;
    cleaner->maxSpeed = speed;
    cleaner->SetSize(autoSize, autoSize);
  }
}

void CoreController::CreateAutoCleaners(int count) {
  if (count > 0 && (!autoCleanerPrefab || !cleanController)) {
    Engine::Log::Error("CoreController has no auto cleaner template or clean controller; no auto cleaner is created");
    return;
  }
  for (int i = 0; i < count; ++i) {
    AutoCleaner* cleaner = PoolsManager::InstantiatePrefab(*autoCleanerPrefab, instanceCont.Get());
    cleaner->Setup(*cleanController, random);
    cleaner->gameObject().SetActive(true);
    if (!cleanController->toClean.empty() && cleanController->toClean.front()) {
      cleaner->InitTarget(*cleanController->toClean.front());
    }
    autoCleaners.emplace_back(cleaner);
  }
}

void CoreController::CleanAutoCleaners() {
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (!cleaner) continue;
    Engine::GameObject& object = cleaner->gameObject();
    // Inactive at once, so it cleans nothing more this frame.
    object.SetActive(false);
    if (object.GetComponent<Kesta::Toolkit::Pooling::PooledObject>()) {
      // A pooled cleaner keeps its visual and spray for its next life.
      PoolsManager::ReleaseObject(object);
    } else {
      // Its pooled pieces go back to their pools instead of dying with it.
      PoolsManager::ReleaseAllPooledChildren(object.transform());
      scene().Destroy(object);
    }
  }
  autoCleaners.clear();
}

void CoreController::SetupCleaners() {
  if (handCleaner && cleanController) handCleaner->Setup(*cleanController);
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner && cleanController) cleaner->Setup(*cleanController);
  }
}

void CoreController::RefreshAutoCleanersTargets() {
  if (!cleanController || cleanController->toClean.empty() || !cleanController->toClean.front()) return;
  CleanableSurface& target = *cleanController->toClean.front();
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner) cleaner->InitTarget(target);
  }
}

void CoreController::StopCleaners() {
  if (handCleaner) handCleaner->IsCleaning = false;
  for (const Engine::Ref<AutoCleaner>& cleaner : autoCleaners) {
    if (cleaner) cleaner->IsCleaning = false;
  }
}
