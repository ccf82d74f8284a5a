#pragma once
// The level-up the player is being offered once a level's sections are all cleaned: its reward,
// doubled at most once by a rewarded video, kept until it is applied or dropped.
#include <optional>

#include "game/definitions/CoreGameDef.h"
#include "game/meta/LevelUp.h"

class LevelUpOffer {
 public:
  // None while no level-up is offered.
  std::optional<LevelUp> PendingLevelUp;

  // Replaces any earlier offer with the step up from `level`.
  const LevelUp& Prepare(int level, const CoreGameDef& def);
  // A second doubling of the same offer leaves it alone.
  void Double();
  void Clear() { PendingLevelUp.reset(); }
};
