#pragma once
// Where the player's cohort comes from.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Kesta::Toolkit::ABTests {

class IABCohortProvider : public Engine::Component {
 public:
  virtual std::string GetPlayerCohort() = 0;
  virtual std::vector<std::string> GetAvailableCohorts() = 0;
};

}  // namespace Kesta::Toolkit::ABTests
