#pragma once
// An upgrade stat's table: its inventory type, the price of each level and the value per level.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/definitions/Upgradable.h"
#include "game/meta/SavedDataTUType.h"
#include "platform/core/Wrapping.h"

class UpgradableLevelsBase {
 public:
  virtual ~UpgradableLevelsBase() = default;

  // The inventory type holding this stat's current level.
  SavedDataTUType Type;
  // costs[i]: the price of going from level i to i + 1.
  std::vector<int32_t> costs;
  int32_t postCostInc = 0;
  // Greater than 0: the stat cannot be raised at or above it; 0 or less: no limit.
  int32_t maxLevel = -1;

  int32_t GetPostLevelCost(int32_t lastLevel, int32_t delta) const {
    return Engine::WrappingAdd(lastLevel, Engine::WrappingMul(delta, postCostInc));
  }

  // The highest level play can reach: the cap, or without one the last level whose price still
  // fits in 32 bits.
  int32_t HighestLevel() const {
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    if (maxLevel > 0) return maxLevel;
    if (costs.empty() || postCostInc <= 0) return static_cast<int32_t>(most);
    const int64_t lastAuthored = static_cast<int64_t>(costs.size()) - 1;
    return static_cast<int32_t>(std::min(most, lastAuthored + (most - costs.back()) / postCostInc));
  }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("Type", self.Type);
    visit("costs", self.costs);
    visit("postCostInc", self.postCostInc);
    visit("maxLevel", self.maxLevel);
  }
};

template <class T>
class UpgradableLevels : public UpgradableLevelsBase {
 public:
  std::vector<T> levels;

  // Flat by default: every level past the table equals the last one.
  virtual T GetPostLevel(const T& lastLevel, int /*delta*/) const { return lastLevel; }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    UpgradableLevelsBase::VisitFields(self, visit);
    visit("levels", self.levels);
  }
};

class UpgradableSimpleFloat : public UpgradableLevels<UpgradableFloat> {
 public:
  float postDelta = 0.0f;

  // In single precision: the product is rounded to float before the sum.
  UpgradableFloat GetPostLevel(const UpgradableFloat& lastLevel, int delta) const override {
    const float increment = postDelta * static_cast<float>(delta);
    return UpgradableFloat(lastLevel.value + increment);
  }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    UpgradableLevels<UpgradableFloat>::VisitFields(self, visit);
    visit("postDelta", self.postDelta);
  }
};
