// The game played by its bot, black-box: headless runs of the executable on one data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/meta/SavedDataController.h"
#include "game/meta/SavedDataTUCategory.h"
#include "platform/core/Analytics.h"
#include "platform/core/UtcClock.h"
#include "support/ScratchRuntime.h"

namespace {

using Json = nlohmann::ordered_json;

struct AutoplayRun : ::testing::Test {
  ScratchRuntime folder;

  // Plays the given minutes of game time; returns the standard output.
  std::string Play(const std::string& minutes, const std::string& flags = "") {
    const std::string out = folder.File("out.txt");
    // Paths are quoted so that spaces in them survive the shell, while `flags` is left bare so
    // that it can hold several arguments. Errors go to a file of their own, which is shown if the
    // exit status is not 0.
    const std::string command = std::string("'") + SPOTLESS_EXECUTABLE + "' --headless --autoplay " + flags + " --minutes " + minutes +
                                " --data-dir '" + folder.Path().string() + "' > '" + out + "' 2> '" +
                                folder.File("err.txt") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.Read("err.txt");
    return folder.Read("out.txt");
  }

  Json Record() const { return Json::parse(folder.Read(SavedDataController::defaultDataPath)); }
  // Meant for use between runs: the game reads the changed record when it next starts.
  void Store(const Json& record) const { folder.Write(SavedDataController::defaultDataPath, record.dump()); }

  // The state the bot prints at the start ("start at ...") and in its summary (after "of game time: ").
  static std::string StartState(const std::string& out) { return Capture(out, R"(autoplay: start at ([^\n]*))"); }
  static std::string EndState(const std::string& out) {
    return Capture(out, R"(autoplay: after [0-9.]+ s of game time: ([^;]*);)");
  }
  static std::string Capture(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
  }
  // The count of an item type in the record's inventory (0 when absent).
  static int64_t StoredCount(const Json& record, int type) {
    const Json& keys = record["inventory"]["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i]["type"].get<int>() == type) return record["inventory"]["values"][i].get<int64_t>();
    }
    return 0;
  }
  static int Number(const std::string& state, const std::string& name) {
    return std::stoi(Capture(state, "(?:^| )" + name + "[ =]([0-9]+)"));
  }
};

constexpr int PlayerLevelType = static_cast<int>(SavedDataTUCategory::PLAYER_LEVEL);
constexpr int IdleLevelType = static_cast<int>(SavedDataTUCategory::IDLE_LEVEL);

// The idle stat's rate at a level of the authored definition.
double IdleRate(int level) {
  // The path is relative, so the tests have to run from the directory that holds assets.
  std::ifstream file("assets/definitions/core_game.json");
  const Json def = Json::parse(file);
  const Json& levels = def["idleLevels"]["levels"];
  if (level < static_cast<int>(levels.size())) return levels[static_cast<size_t>(level)]["value"].get<double>();
  // Past the table the rate grows by postDelta for each level. With three entries, level 2 is the
  // last one, level 3 adds one postDelta and level 4 adds two.
  return levels.back()["value"].get<double>() + (level - static_cast<int>(levels.size()) + 1) * def["idleLevels"]["postDelta"].get<double>();
}

}  // namespace

TEST_F(AutoplayRun, SecondRunStartsWhereTheFirstStoppedAndPaysTheHourAway) {
  const std::string first = Play("1");
  const std::string stopped = EndState(first);
  ASSERT_FALSE(stopped.empty()) << first;
  const Json afterFirst = Record();
  // Levels read as the screens show them, from 1: the record keeps them from 0.
  EXPECT_EQ(Number(stopped, "level"), StoredCount(afterFirst, PlayerLevelType) + 1) << first;
  EXPECT_EQ(Number(stopped, "IDLE_LEVEL"), StoredCount(afterFirst, IdleLevelType) + 1) << first;
  EXPECT_GE(Number(stopped, "level"), 2) << first;

  Json moved = afterFirst;
  const int64_t hour = 3600 * Engine::UtcClock::TicksPerSecond;
  const int64_t clockBefore = afterFirst["lastIdleGetTime"].get<int64_t>();
  moved["lastIdleGetTime"] = clockBefore - hour;
  Store(moved);

  const std::string second = Play("0.5");
  EXPECT_EQ(StartState(second), stopped);
  // The stickers found so far come first, in the same order.
  const Json& foundBefore = afterFirst["foundStickers"];
  const Json foundAfter = Record()["foundStickers"];
  ASSERT_GE(foundAfter.size(), foundBefore.size());
  EXPECT_EQ(Json(std::vector<Json>(foundAfter.begin(), foundAfter.begin() + static_cast<long>(foundBefore.size()))),
            foundBefore);

  // One hour and the few seconds of real time between the runs, at the saved idle level's rate.
  const std::string paid = Capture(second, R"(autoplay: idle earnings ([0-9]+) paid)");
  ASSERT_FALSE(paid.empty()) << second;
  const double rate = IdleRate(Number(stopped, "IDLE_LEVEL") - 1);
  EXPECT_GE(std::stoll(paid), static_cast<int64_t>(std::trunc(60 * rate)));
  EXPECT_LE(std::stoll(paid), static_cast<int64_t>(std::trunc(61 * rate)));
  EXPECT_LT(second.find("idle earnings"), second.find("autoplay: level")) << "offered at start";
  EXPECT_EQ(Number(second, "idle earnings paid"), std::stoi(paid)) << second;
  EXPECT_GT(Record()["lastIdleGetTime"].get<int64_t>(), clockBefore);
}

TEST_F(AutoplayRun, AnalyticsFileHoldsTheRunsEventsInOrder) {
  const std::string out = Play("1");
  std::istringstream lines(folder.Read(Engine::AnalyticsFile::fileName));
  std::vector<std::string> names;
  // Each line is a JSON document of its own, so the file is parsed line by line and not as a
  // whole.
  for (std::string line; std::getline(lines, line);) names.push_back(Json::parse(line)["name"].get<std::string>());

  const std::regex wall(R"(Lvl_(\d+):Wall_(\d+):WallCleaned)");
  const std::regex stickerAt(R"(Lvl_\d+:Wall_\d+:StickerCleaned)");
  const std::regex upgrade(R"(UpgradeStat:(HAND_CLEAN_SIZE_LEVEL|AUTO_CLEAN_SPEED_LEVEL|AUTO_CLEAN_SIZE_LEVEL|AUTO_CLEAN_COUNT_LEVEL|SECTION_REWARDS_LEVEL|IDLE_LEVEL))");
  const std::regex levelUp(R"(LevelUp:Lvl(\d+))");
  int walls = 0, upgrades = 0, level = 0, nextSection = 0;
  // Replays the log against the expected level and section. A valid stretch is Lvl_0:Wall_0,
  // Lvl_0:Wall_1, LevelUp:Lvl1, Lvl_1:Wall_0, with upgrades and sticker pairs in between. The
  // folder starts empty, so counting begins at level 0 and section 0.
  for (size_t i = 0; i < names.size(); ++i) {
    std::smatch match;
    if (std::regex_match(names[i], match, wall)) {
      // Walls of a level come in order, each paid at the level in force.
      EXPECT_EQ(std::stoi(match[1]), level) << i;
      EXPECT_EQ(std::stoi(match[2]), nextSection++) << i;
      ++walls;
    } else if (names[i] == "StickerCleaned") {
      ASSERT_LT(i + 1, names.size());
      EXPECT_TRUE(std::regex_match(names[i + 1], stickerAt)) << names[i + 1];
      // A sticker is reported as two entries in a row. The second is consumed here, as on its own
      // it would reach the last branch and fail as an unknown upgrade.
      ++i;
    } else if (std::regex_match(names[i], match, levelUp)) {
      // Levels must rise one at a time, and the sections of the new level count from 0 again.
      EXPECT_EQ(std::stoi(match[1]), ++level);
      nextSection = 0;
    } else {
      // Whatever is left has to be an upgrade of a listed stat, so an event with an unexpected
      // name fails the test.
      EXPECT_TRUE(std::regex_match(names[i], upgrade)) << names[i];
      ++upgrades;
    }
  }
  // The bot keeps its own totals, so they check the log for lost or doubled events.
  EXPECT_EQ(walls, Number(out, "walls cleaned"));
  EXPECT_EQ(level, Number(out, "levels reached"));
  EXPECT_EQ(upgrades, Number(out, "upgrades bought"));
  EXPECT_GE(level, 1);
}

TEST_F(AutoplayRun, VideosAreNeverOfferedWhenTheAdServiceFailsAndArePaidWhenItServes) {
  // Twelve minutes: each clean wall is celebrated for a moment before the camera moves on.
  const std::string failing = Play("12", "--watch-videos --ads failing");
  ASSERT_NE(Capture(failing, R"((videos watched [0-9]+))"), "") << failing;
  EXPECT_EQ(std::stoi(Capture(failing, R"(videos watched ([0-9]+))")), 0) << failing;
  EXPECT_EQ(std::stoi(Capture(failing, R"(doubled earnings ([0-9]+))")), 0) << failing;
  EXPECT_GE(Number(EndState(failing), "level"), 6) << failing;

  const std::string ready = Play("10", "--watch-videos --ads ready");
  EXPECT_GT(std::stoi(Capture(ready, R"(videos watched ([0-9]+))")), 0) << ready;
  EXPECT_GT(std::stoi(Capture(ready, R"(doubled earnings ([0-9]+))")), 0) << ready;
}

// The bot plays only through the pointer and the interface's buttons (the level-up button, the
// popups' collect, the upgrades panel), so twelve minutes of it are twelve minutes of the screens
// (each clean wall celebrated for a moment).
TEST_F(AutoplayRun, TwelveMinutesThroughTheButtonsReachLevelFive) {
  const std::string out = Play("12");
  EXPECT_GE(Number(out, "levels reached"), 5) << out;
  EXPECT_GE(Number(out, "upgrades bought"), 5) << out;
  std::istringstream lines(folder.Read(Engine::AnalyticsFile::fileName));
  int levelUps = 0, upgrades = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string name = Json::parse(line)["name"].get<std::string>();
    levelUps += name.starts_with("LevelUp:") ? 1 : 0;
    upgrades += name.starts_with("UpgradeStat:") ? 1 : 0;
  }
  EXPECT_EQ(levelUps, Number(out, "levels reached"));
  EXPECT_EQ(upgrades, Number(out, "upgrades bought"));
}
