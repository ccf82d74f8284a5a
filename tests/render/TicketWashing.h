#pragma once
// Whether a level-up's ticket is on screen and washed past the given share.
#include "game/flow/CoreController.h"

inline bool TicketWashedPast(const CoreController& core, float share) {
  const CleanController* dispatcher = core.cleanController.Get();
  return core.IsTransition() && dispatcher && !dispatcher->toClean.empty() && dispatcher->toClean.front() &&
         dispatcher->toClean.front()->CleanRatio() > share;
}
