#pragma once
// Achievement progress kept in the saved record (reserved; nothing reads it yet).
#include <cstdint>
#include <string>
#include <vector>

namespace Kesta::Toolkit::Achievements {

struct AchievementState {
  std::string id;
  int32_t progress = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("progress", self.progress);
  }
};

struct AchievementsData {
  std::vector<AchievementState> states;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("states", self.states);
  }
};

}  // namespace Kesta::Toolkit::Achievements
