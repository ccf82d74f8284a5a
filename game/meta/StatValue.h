#pragma once
// A stat's current value, and its whole part as the economy pays it.
#include <cstdint>

#include "game/definitions/LevelsHandler.h"
#include "game/definitions/UpgradableLevels.h"

// 0 when the handlers hold no level of that table.
float CurrentStatValue(const LevelsHandler& handlers, const UpgradableSimpleFloat& table);

// Truncated toward zero; NaN gives 0 and values beyond the 64-bit range stop at its ends.
int64_t TruncatedAmount(double value);
