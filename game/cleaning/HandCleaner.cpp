/*
 * Turns touch positions into brush strokes: a successful TryStartCleaning opens the stroke,
 * UpdateCleaning does nothing without one, and StopCleaning ends it.
 */
#include "game/cleaning/HandCleaner.h"

#include "game/cleaning/CleanController.h"
#include "platform/core/Transform.h"
#include "toolkit/vibration/VibrationManager.h"

bool HandCleaner::TryStartCleaning(Engine::Vec2 pos) {
  const Engine::Vec3 p(pos + delta, 0);
  const CleanController* controller = cleanController.Get();
  if (!controller || !controller->CleanablePosition(p, static_cast<float>(width), static_cast<float>(height))) return false;
  IsCleaning = true;
  StartCleaning(p);
  SetVisible(true);
  return true;
}

void HandCleaner::UpdateCleaning(Engine::Vec2 pos) {
  if (!IsCleaning) return;
  const Engine::Vec3 p(pos + delta, 0);
  transform().SetPosition(p);
  // CleanAt totals the pixels of the whole move, so one update asks for at most one vibration
  // however many stamps it took.
  if (CleanAt(p) > 0) {
    using Kesta::Toolkit::Vibration::VibrationManager;
    VibrationManager::Vibrate(scene(), VibrationManager::VibrationType::SMALL);
  }
}

void HandCleaner::StopCleaning() {
  SetVisible(false);
  IsCleaning = false;
}
