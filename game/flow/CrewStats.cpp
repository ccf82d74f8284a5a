/*
 * Turns the current upgrade levels into the numbers the cleaner crew runs on. Read fetches each
 * stat through StatValue, which takes the handler's current level or else the table's first one.
 * Sizes and the count then go through TruncateToInt, while the speed stays a float.
 */
#include "game/flow/CrewStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace {

// Truncated toward zero; values beyond the int range (or not a number) are clamped, not undefined.
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // The int maximum becomes 2147483648 as a float, so >= already catches the first value whose
  // cast would be undefined.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float StatValue(const LevelsHandler& levels, const UpgradableSimpleFloat& table) {
  const LevelHandler<UpgradableFloat>* handler = levels.GetTypedLevel(table);
  if (handler && handler->levelDef) return handler->levelDef->value;
  Engine::Log::Warning("No current level for the stat {0}; its first level is used", table.Type.ToString());
  return table.levels.empty() ? 0.0f : table.levels.front().value;
}

}  // namespace

CrewStats CrewStats::Read(const CoreGameDef& def, const LevelsHandler& levels, bool autoOn) {
  CrewStats stats;
  stats.handSize = TruncateToInt(StatValue(levels, def.handCleanSizeLevels));
  stats.autoSpeed = StatValue(levels, def.autoCleanSpeedLevels);
  stats.autoSize = TruncateToInt(StatValue(levels, def.autoCleanSizeLevels));
  // While switched off, the count table is not read at all; switched on, 2.9 gives 2 and -1 gives
  // 0.
  stats.autoCount = autoOn ? std::max(0, TruncateToInt(StatValue(levels, def.autoCleanCountLevels))) : 0;
  return stats;
}
