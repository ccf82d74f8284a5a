#pragma once
// The publisher's hooks, called by the game at fixed points.
#include <optional>
#include <string>

#include "platform/core/Preferences.h"

class KestaBrix {
 public:
  // Where a cohort chosen on this device (the debug panel) is kept.
  static constexpr const char* CohortPreferencesKey = "PellamBrix_Cohort";

  static void OnGameStarted() {}
  // No publisher draws a cohort here: the one stored on this device, or none.
  static std::optional<std::string> GetPlayerCohort(Engine::Preferences& preferences);
};
