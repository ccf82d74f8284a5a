#pragma once
// The test cohorts a player can be drawn into, each with the same chance.
#include <string>
#include <vector>

namespace Kesta::Toolkit::ABTests {

struct ABCohortsDef {
  // The chance of each cohort, as a fraction of 1.
  float cohortPercentageChance = 0;
  std::vector<std::string> cohorts;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("cohortPercentageChance", self.cohortPercentageChance);
    visit("cohorts", self.cohorts);
  }
};

}  // namespace Kesta::Toolkit::ABTests
