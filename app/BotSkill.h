#pragma once
// How a bot player plays: how fast its finger moves, how often a stroke misses the wall, and
// whether it watches rewarded videos (doubled level-ups and idle earnings, free upgrades).
#include <cstdint>

struct BotSkill {
  // World units per second of game time; the default is a brisk swipe.
  float fingerSpeed = 14.0f;
  // Share of the rows swept with the finger off the glass: the dirt they leave is mopped up later.
  float missRate = 0.0f;
  bool watchesVideos = false;
};

// Currency the bot received, by where it came from.
struct BotEarnings {
  int64_t walls = 0;
  int64_t stickers = 0;
  int64_t levels = 0;
  int64_t idle = 0;
  // The extra half of a doubled level-up or idle payment.
  int64_t doubles = 0;
};
