/*
 * Declares a cohort provider whose storage is supplied from outside, with the drawn cohort kept in
 * memory after the first query.
 */
#pragma once
// Draws the player's cohort once, with equal chances, and persists it through two callables.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Prng.h"
#include "toolkit/abtests/ABCohortsDef.h"
#include "toolkit/abtests/IABCohortProvider.h"

namespace Kesta::Toolkit::ABTests {

class ToolkitABCohortProvider final : public Engine::ComponentT<ToolkitABCohortProvider, IABCohortProvider> {
 public:
  static constexpr const char* ControlCohortName = "Control";

  // May be null; then Control is the one available cohort and no draw takes place.
  std::shared_ptr<const ABCohortsDef> cohortsDef;
  std::function<std::string()> getSavedCohortDelegate;
  std::function<void(const std::string&)> saveCohortDelegate;
  // Unset means the saved value has not been read yet; an empty string means it was read but no
  // cohort is assigned.
  std::optional<std::string> currentCohort;
  Engine::Prng random = Engine::Prng::FromClock();

  void Setup(std::function<std::string()> getSaved, std::function<void(const std::string&)> save);
  std::string GetPlayerCohort() override;
  void SetCurrentCohort(const std::string& cohort);
  std::vector<std::string> GetAvailableCohorts() override;

  // Static and given its generator, so a draw depends on nothing but its two arguments.
  static std::string DrawRandomCohort(Engine::Prng& rand, const ABCohortsDef& def);
  static std::vector<std::string> GetAvailableCohorts(const ABCohortsDef& def);
};

}  // namespace Kesta::Toolkit::ABTests
