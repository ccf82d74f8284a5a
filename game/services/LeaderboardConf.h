#pragma once
// The game's leaderboards and their ids on one social platform.
#include <cstdint>
#include <string>
#include <vector>

enum class LeaderboardAppId : int32_t { DEFAULT = 0 };

const char* ToString(LeaderboardAppId id);

struct LeaderboardConf {
  LeaderboardAppId appId = LeaderboardAppId::DEFAULT;
  std::string plateformId;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("appId", self.appId);
    visit("plateformId", self.plateformId);
  }
};

// A definition asset per platform.
struct SocialPlatformConf {
  // The asset's name, for messages; set by whoever loads it.
  std::string name;
  std::vector<LeaderboardConf> leaderboards;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("leaderboards", self.leaderboards);
  }
};
