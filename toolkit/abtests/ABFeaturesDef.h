#pragma once
// Features that can be switched on or off per cohort.
#include <string>
#include <vector>

namespace Kesta::Toolkit::ABTests {

struct ABCohortDef {
  std::string cohort;
  bool onModifier = true;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("cohort", self.cohort);
    visit("onModifier", self.onModifier);
  }
};

struct ABFeature {
  std::string id;
  bool defaultOn = false;
  // In order; the last entry matching the player's cohort wins.
  std::vector<ABCohortDef> modifierCohort;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("defaultOn", self.defaultOn);
    visit("modifierCohort", self.modifierCohort);
  }
};

struct ABFeaturesDef {
  std::vector<ABFeature> features;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("features", self.features);
  }
};

}  // namespace Kesta::Toolkit::ABTests
