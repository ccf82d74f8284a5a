/*
 * Decides whether a feature is on for the player, from its default and the player's cohort, and
 * can remember the answer by feature id.
 */
#include "toolkit/abtests/ABFeaturesController.h"

#include "platform/core/Log.h"

namespace Kesta::Toolkit::ABTests {

bool ABFeaturesController::IsFeatureActive(const std::string& id, bool useCache) {
  if (!useCache) return CheckFeatureActiveInternal(id);
  if (const std::optional<bool> cached = GetCachedValue(id)) return *cached;
  const bool active = CheckFeatureActiveInternal(id);
  // A false given because def is not set is remembered too, so def must be in place before the
  // first cached query.
  CacheValue(id, active);
  return active;
}

// An empty result means "not asked yet", which differs from a remembered false.
std::optional<bool> ABFeaturesController::GetCachedValue(const std::string& id) const {
  const auto found = features.find(id);
  if (found == features.end()) return std::nullopt;
  return found->second;
}

bool ABFeaturesController::CheckFeatureActiveInternal(const std::string& id) {
  if (!def) return false;
  for (const ABFeature& feature : def->features) {
    if (feature.id != id) continue;
    bool active = feature.defaultOn;
    for (const ABCohortDef& modifier : feature.modifierCohort) {
      // The loop does not stop at a match, so if two modifiers name the player's cohort, the later
      // one decides.
      if (CohortIs(modifier.cohort)) active = modifier.onModifier;
    }
    return active;
  }
  return false;
}

bool ABFeaturesController::CohortIs(const std::string& value) {
  if (!cohortProvider) {
    Engine::Log::Error("ABFeaturesController has no cohort provider: every cohort test fails");
    return false;
  }
  return cohortProvider->GetPlayerCohort() == value;
}

}  // namespace Kesta::Toolkit::ABTests
