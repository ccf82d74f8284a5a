#pragma once
// The upgrade offered for a rewarded video to a player who has long been unable to buy any: the
// wait, measured in game time, and the stat drawn when it is over. Withdrawn as soon as anything
// becomes affordable.
#include <optional>
#include <vector>

#include "game/meta/SavedDataTUType.h"

class FreeUpgradeOffer {
 public:
  std::optional<SavedDataTUType> currentFreeUpgrade;
  // Game time at which nothing was first affordable; -1 while not waiting.
  double noUpgradeTime = -1;

  bool IsOffered(const SavedDataTUType& type) const { return currentFreeUpgrade && *currentFreeUpgrade == type; }
  // Something can be bought: the wait stops and any offer goes. Whether there was one.
  bool Withdraw();
  // Nothing can be bought at game time `now`: the wait runs (from now, if it was not running)
  // while no offer is out. Whether it has lasted longer than `delay`.
  bool Wait(double now, double delay);
  // Ends the wait by offering one of `candidates` at random; with none, the wait starts over.
  // Whether an offer was made.
  bool Draw(const std::vector<SavedDataTUType>& candidates);
  // The offered stat was upgraded.
  void Taken() { currentFreeUpgrade.reset(); }
};
