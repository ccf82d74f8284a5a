#include "game/meta/StatValue.h"

#include <cmath>

float CurrentStatValue(const LevelsHandler& handlers, const UpgradableSimpleFloat& table) {
  const LevelHandler<UpgradableFloat>* handler = handlers.GetTypedLevel(table);
  return handler && handler->levelDef ? handler->levelDef->value : 0.0f;
}

int64_t TruncatedAmount(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or past it would not convert.
  constexpr double limit = 9223372036854775808.0;
  if (value >= limit) return INT64_MAX;
  if (value <= -limit) return INT64_MIN;
  return static_cast<int64_t>(value);
}
