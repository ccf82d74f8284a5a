/*
 * Looks up the stored cohort; a missing key gives none, not an empty string.
 */
#include "game/services/KestaBrix.h"


std::optional<std::string> KestaBrix::GetPlayerCohort(Engine::Preferences& preferences) {
  if (!preferences.HasKey(CohortPreferencesKey)) return std::nullopt;
  return preferences.GetString(CohortPreferencesKey);
}
