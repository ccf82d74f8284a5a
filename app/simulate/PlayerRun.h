#pragma once
// Plays one simulated player through the real game, headless and without drawing, in this process:
// the bot plays sessions of the profile's length, the game is sent to the background for the
// profile's breaks (the clock moves on, so idle earnings count), until the play time is spent or
// the player stalls. The player's runtime keeps its record in settings.dataDir on a clock of its
// own; it still shares the process's random seeds: run one player per process.
#include <cstdint>
#include <functional>
#include <string>

#include "app/simulate/PlayerProfile.h"
#include "app/simulate/PlayerTimeline.h"

struct PlayerRunSettings {
  PlayerProfile profile;
  std::string variant;         // label of the definitions played
  std::string definitionFile;  // empty: the authored game definition
  std::string dataDir;         // an empty folder for this player's record
  double playHours = 4;
  uint64_t seed = 1;
  int player = 0;
  // Seconds of game time per frame: coarser than the screen's, the same game code.
  float frameSeconds = 1.0f / 30.0f;
};

// How long a player may go without a given kind of progress before it counts as stalled.
struct StallLimits {
  double noWallSeconds = 10 * 60;
  double noLevelSeconds = 90 * 60;
  double noPurchaseSeconds = 45 * 60;
};

// progress (when set) receives the play seconds done, now and then.
PlayerTimeline RunPlayer(const PlayerRunSettings& settings, const StallLimits& limits = {},
                         const std::function<void(double)>& progress = nullptr);
