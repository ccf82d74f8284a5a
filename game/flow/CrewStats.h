#pragma once
// What the upgrade stats make of the cleaner crew at their current levels: the hand cleaner's size
// and the auto cleaners' number, speed and size.
#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelsHandler.h"

struct CrewStats {
  int handSize = 0;
  float autoSpeed = 0;
  int autoSize = 0;
  // Never negative; 0 while the auto cleaners are switched off.
  int autoCount = 0;

  // A stat without a current level takes its first level, with a warning.
  static CrewStats Read(const CoreGameDef& def, const LevelsHandler& levels, bool autoOn);
};
