/*
 * Stores or forgets the player's cohort, then raises onCohortChanged and runs InitAbTests. An
 * unknown name is stored all the same, and sections already built stay as they are.
 */
#include <algorithm>

#include "game/meta/AppController.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

void AppController::SetPlayerCohort(const std::optional<std::string>& cohort) {
  if (cohort) {
    if (std::find(knownCohorts.begin(), knownCohorts.end(), *cohort) == knownCohorts.end()) {
      Engine::Log::Warning("Cohort {0} is known to no feature of the game: every feature keeps its default", *cohort);
    }
    Engine::Preferences::SetString(PrefsCohort, *cohort);
  } else if (Engine::Preferences::HasKey(PrefsCohort)) {
    Engine::Preferences::DeleteKey(PrefsCohort);
  }
  onCohortChanged.Invoke();
  InitAbTests();
}
