#pragma once
// What one simulated player went through, in seconds of play (time away does not count): a sample
// each minute, the moment of each level and city reached and of each upgrade, and how it ended.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BotSkill.h"

struct TimelineSample {
  double playSeconds = 0;
  int level = 0;
  int cities = 0;
  int64_t currency = 0;
  BotEarnings earned;
  // The six upgrade stats' levels, in the definition's order.
  std::array<int, 6> upgrades{};
  int stickersFound = 0;
};

struct PlayerTimeline {
  std::string profile;
  std::string variant;  // the set of definitions played
  int player = 0;
  double playSeconds = 0;
  int albumSize = 0;
  int wallsCleaned = 0;
  std::vector<double> levelTimes;  // index: player level reached
  std::vector<std::pair<std::string, double>> cityTimes;
  std::vector<double> upgradeTimes;
  double albumCompleteTime = -1;  // -1: not complete
  std::vector<TimelineSample> samples;
  bool stalled = false;
  int stallLevel = 0;
  std::string stallReason;
  // The definitions could not be loaded at all (the stall's reason says why).
  bool unplayable = false;
};

nlohmann::json ToJson(const PlayerTimeline& timeline);
PlayerTimeline TimelineFromJson(const nlohmann::json& json);
