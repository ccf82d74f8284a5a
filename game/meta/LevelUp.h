#pragma once
// A level-up being prepared: shown by the screens, doubled at most once, then applied.
#include "game/meta/SavedDataTU.h"

struct LevelUp {
  int prevLevel = 0;
  int newLevel = 0;
  SavedDataTU rewards;
  bool doubled = false;
};
