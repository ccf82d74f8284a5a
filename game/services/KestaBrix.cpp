/*
 * Reads the player's cohort from the preferences, telling a missing key from a stored value.
 */
#include "game/services/KestaBrix.h"

#include "platform/core/Preferences.h"

std::optional<std::string> KestaBrix::GetPlayerCohort() {
  if (!Engine::Preferences::HasKey(CohortPreferencesKey)) return std::nullopt;
  return Engine::Preferences::GetString(CohortPreferencesKey);
}
