#pragma once
// The whole persisted player record; fields are written in this order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/SavedDataInventory.h"
#include "toolkit/achievements/AchievementsData.h"

class SavedData {
 public:
  SavedDataInventory inventory;
  std::string currentSkin;
  Kesta::Toolkit::Achievements::AchievementsData achievements;
  // UTC ticks (100 ns since 0001-01-01) of the last idle collection; -1 for never.
  int64_t lastIdleGetTime = -1;
  std::vector<std::string> foundStickers;
  bool autoCleanersEnabled = true;
  bool vibrationEnabled = true;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("inventory", self.inventory);
    visit("currentSkin", self.currentSkin);
    visit("achievements", self.achievements);
    visit("lastIdleGetTime", self.lastIdleGetTime);
    visit("foundStickers", self.foundStickers);
    visit("autoCleanersEnabled", self.autoCleanersEnabled);
    visit("vibrationEnabled", self.vibrationEnabled);
  }
};
