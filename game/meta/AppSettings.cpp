/*
 * Links the saved haptics choice to the static switch in VibrationManager, which is loaded on
 * awake and updated on each change.
 */
#include "game/meta/AppSettings.h"

#include "platform/core/Log.h"
#include "toolkit/vibration/VibrationManager.h"

using Kesta::Toolkit::Vibration::VibrationManager;

bool AppSettings::HasController() const {
  if (savedDataController) return true;
  Engine::Log::Error("AppSettings has no SavedDataController; the settings are not saved");
  return false;
}

void AppSettings::AwakeInstance() { VibrationManager::Enabled = VibrationsEnabled(); }

bool AppSettings::VibrationsEnabled() const {
  return HasController() ? savedDataController->SavedData().vibrationEnabled : true;
}

void AppSettings::SetVibrationsEnabled(bool enabled) {
  // Set before the record check, so the choice still works for this session when it cannot be
  // stored.
  VibrationManager::Enabled = enabled;
  if (!HasController()) return;
  savedDataController->SavedData().vibrationEnabled = enabled;
  savedDataController->SaveData();
}
