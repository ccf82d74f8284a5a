/*
 * Turns a leaderboard id into text for log messages.
 */
#include "game/services/LeaderboardConf.h"

const char* ToString(LeaderboardAppId id) {
  switch (id) {
    case LeaderboardAppId::DEFAULT:
      return "DEFAULT";
  }
  return "UNKNOWN";
}
