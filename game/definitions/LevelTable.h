#pragma once
// Per-level tables that never run out: past the last entry, a generator extends the last one.
#include <vector>

#include "platform/core/Log.h"

// generator(last entry, delta) with delta the number of levels past the table (1 for the first).
// Authored tables are never empty (checked when loading); a negative level reads as level 0.
template <class T, class Generator>
T GetExtendedLevel(const std::vector<T>& list, int level, Generator&& generator) {
  if (list.empty()) {
    Engine::Log::Error("Level {0} asked of an empty table", level);
    return T{};
  }
  if (level < 0) {
    Engine::Log::Error("Negative level {0} asked of a table, using level 0", level);
    level = 0;
  }
  const int count = static_cast<int>(list.size());
  if (level < count) return list[static_cast<size_t>(level)];
  return generator(list.back(), level - count + 1);
}
