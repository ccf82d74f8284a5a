/*
 * Resolves the cohort lazily: the first query reads the saved value, an empty one triggers a draw,
 * and the result is stored in memory and through the save callable. Setup has to run first, since
 * both callables start out empty.
 */
#include "toolkit/abtests/ToolkitABCohortProvider.h"

#include "platform/core/Log.h"

namespace Kesta::Toolkit::ABTests {

void ToolkitABCohortProvider::Setup(std::function<std::string()> getSaved,
                                    std::function<void(const std::string&)> save) {
  getSavedCohortDelegate = std::move(getSaved);
  saveCohortDelegate = std::move(save);
  // Forgets the cohort in memory so that the next query reads through the new callable.
  currentCohort.reset();
}

std::string ToolkitABCohortProvider::GetPlayerCohort() {
  if (currentCohort) return *currentCohort;
  if (!getSavedCohortDelegate) {
    Engine::Log::Error("Please call setup of ToolkitABCohortProvider with a valid getSavedCohortDelegate");
    return "";
  }
  currentCohort = getSavedCohortDelegate();
  Engine::Log::Info("Saved cohort was : {0}", *currentCohort);
  if (currentCohort->empty()) {
    // Without a definition there is nothing to draw from: the empty cohort, drawn again next run.
    SetCurrentCohort(cohortsDef ? DrawRandomCohort(random, *cohortsDef) : std::string());
  }
  // The optional is already filled by the saved value, so this holds even when SetCurrentCohort
  // returns early.
  return *currentCohort;
}

void ToolkitABCohortProvider::SetCurrentCohort(const std::string& cohort) {
  if (!saveCohortDelegate) {
    Engine::Log::Error("Please call setup of ToolkitABCohortProvider with a valid set saveCohortDelegate");
    return;
  }
  currentCohort = cohort;
  saveCohortDelegate(cohort);
  Engine::Log::Info("New cohort {0} set", cohort);
}

std::vector<std::string> ToolkitABCohortProvider::GetAvailableCohorts() {
  return cohortsDef ? GetAvailableCohorts(*cohortsDef) : std::vector<std::string>{ControlCohortName};
}

std::vector<std::string> ToolkitABCohortProvider::GetAvailableCohorts(const ABCohortsDef& def) {
  std::vector<std::string> cohorts{ControlCohortName};
  cohorts.insert(cohorts.end(), def.cohorts.begin(), def.cohorts.end());
  return cohorts;
}

std::string ToolkitABCohortProvider::DrawRandomCohort(Engine::Prng& rand, const ABCohortsDef& def) {
  const double r = rand.NextDouble();
  std::string result;
  float sum = 0;
  // Each candidate owns a slice as wide as the chance, Control first. With 0.25 and cohorts A and
  // B, the sums are 0.25, 0.5 and 0.75: a draw of 0.6 gives B, and 0.9 passes them all and gives
  // the empty cohort.
  for (const std::string& candidate : GetAvailableCohorts(def)) {
    sum += def.cohortPercentageChance;
    if (r <= sum) {
      result = candidate;
      break;
    }
  }
  Engine::Log::Info("Draw cohort result : {0}", result);
  return result;
}

}  // namespace Kesta::Toolkit::ABTests
