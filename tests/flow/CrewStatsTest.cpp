/*
 * Checks how CrewStats::Read turns the float tables of a definition into the crew's sizes, speed
 * and count. The fixture gives each table a single level, ReadAt puts one value into the four
 * cleaning tables, refreshes a new LevelsHandler against the inventory and reads the stats. One
 * test feeds values that an int cannot hold, the other leaves out the refresh so that the read has
 * no current level to go by.
 */
#include "game/flow/CrewStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace {

class CrewStatsTest : public ::testing::Test {
 protected:
  CrewStatsTest() {
    Table(def.handCleanSizeLevels, SavedDataTUType::HAND_CLEAN_SIZE_LEVEL);
    Table(def.autoCleanSizeLevels, SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL);
    Table(def.autoCleanSpeedLevels, SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL);
    Table(def.autoCleanCountLevels, SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL);
    Table(def.sectionRewardsLevels, SavedDataTUType::SECTION_REWARDS_LEVEL);
    Table(def.idleLevels, SavedDataTUType::IDLE_LEVEL);
  }

  static void Table(UpgradableSimpleFloat& table, const SavedDataTUType& type) {
    table.Type = type;
    table.costs = {10};
    table.levels = {UpgradableFloat(1)};
  }

  // Every stat of the crew at this value.
  CrewStats ReadAt(float value, bool autoOn) {
    for (UpgradableSimpleFloat* table : {&def.handCleanSizeLevels, &def.autoCleanSizeLevels, &def.autoCleanSpeedLevels,
                                         &def.autoCleanCountLevels}) {
      table->levels = {UpgradableFloat(value)};
    }
    // Built and refreshed after the tables change, so the levels it picks hold the new value.
    LevelsHandler levels(def);
    levels.RefreshAll(def, inventory);
    return CrewStats::Read(def, levels, autoOn);
  }

  CoreGameDef def;
  SavedDataInventory inventory;
};

}  // namespace

// Sizes and counts come from float tables: nothing a table holds may make an undefined int, and
// the crew is never negative.
TEST_F(CrewStatsTest, TableValuesOutsideTheIntRangeAreClampedAndTheCountIsNeverNegative) {
  constexpr int Max = std::numeric_limits<int>::max();
  constexpr int Min = std::numeric_limits<int>::min();
  struct Case {
    float value;
    bool autoOn;
    int size;
    int count;
  };
  // NaN reads as 0, and 3e9 and -3e9 stop at the int limits. -2.5 and 7.9 lose their fraction
  // towards zero, giving -2 and 7. The count also stops at 0 from below, and the last case expects
  // a count of 0 from 7.9 because the automatic cleaning is off.
  for (const Case& c : {Case{std::nanf(""), true, 0, 0}, Case{3e9f, true, Max, Max}, Case{-3e9f, true, Min, 0},
                        Case{-2.5f, true, -2, 0}, Case{7.9f, false, 7, 0}}) {
    const CrewStats stats = ReadAt(c.value, c.autoOn);
    EXPECT_EQ(stats.handSize, c.size) << c.value;
    EXPECT_EQ(stats.autoSize, c.size) << c.value;
    EXPECT_EQ(stats.autoCount, c.count) << c.value << (c.autoOn ? " on" : " off");
  }
}

TEST_F(CrewStatsTest, AStatWithoutACurrentLevelTakesItsFirstLevelAndSaysSo) {
  def.autoCleanSpeedLevels.levels = {UpgradableFloat(2.5f), UpgradableFloat(4)};
  // Never refreshed: no handler has a level yet.
  const LevelsHandler levels(def);
  // Open before the read, which is when the warning is logged.
  Engine::LogCapture log;
  const CrewStats stats = CrewStats::Read(def, levels, true);
  EXPECT_EQ(stats.autoSpeed, 2.5f);
  EXPECT_EQ(stats.handSize, 1);
  EXPECT_EQ(stats.autoCount, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                           "No current level for the stat " + SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL.ToString() +
                               "; its first level is used"));
}
