/*
 * Holds one level-up at a time: Prepare overwrites it with the reward for the next level, and
 * Double changes that stored offer in place.
 */
#include "game/meta/LevelUpOffer.h"

#include "platform/core/Saturating.h"
#include "platform/core/Wrapping.h"

const LevelUp& LevelUpOffer::Prepare(int level, const CoreGameDef& def) {
  const int next = Engine::WrappingAdd(level, 1);
  PendingLevelUp = LevelUp{level, next, def.GetLevelReward(next), false};
  return *PendingLevelUp;
}

void LevelUpOffer::Double() {
  if (!PendingLevelUp || PendingLevelUp->doubled) return;
  const int64_t count = PendingLevelUp->rewards.count;
  // Saturating, so a huge reward stops at the limit instead of overflowing.
  PendingLevelUp->rewards.count = Engine::SaturatingAdd(count, count);
  PendingLevelUp->doubled = true;
}
