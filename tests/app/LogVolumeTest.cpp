// Five minutes of play keep the log short: what repeats every frame, also with a changing number
// in it (a frame time), is written once and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "app/AutoplayBot.h"
#include "tests/app/AssembledGame.h"

TEST(LogVolume, FiveMinutesOfPlayAtUnevenFrameTimesWriteUnderAHundredLines) {
  AssembledGame game;
  const std::string path = game.data.File("spotless.log");
  ASSERT_TRUE(Engine::Log::SetFile(path, 1 << 20));
  AutoplayBot bot(game.scene, game.app, nullptr);
  // A window's frames are never evenly spaced.
  std::mt19937 jitter(5);
  std::uniform_real_distribution<float> frameSeconds(0.012f, 0.022f);
  while (game.scene.time().time < 5 * 60) {
    const float delta = frameSeconds(jitter);
    game.runner.Frame(delta, bot.NextPointer(delta));
  }
  Engine::Log::ReportRepeats();
  Engine::Log::CloseFile();
  const std::string log = game.data.Read("spotless.log");
  EXPECT_GE(bot.wallsCleaned, 10) << "the bot played";
  EXPECT_LT(std::count(log.begin(), log.end(), '\n'), 100) << log;
}
