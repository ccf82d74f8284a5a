/*
 * Checks the lookups of CoreGameDef on small hand-made tables, whose numbers can be worked out on
 * paper. A lookup goes from a stat type to its table, then to an authored entry or, past the end,
 * to the last entry plus a fixed step per further level. The fixture rebuilds the definition for
 * each test, so tests may change it freely. Later tests cover the range adjustment and validation
 * done at load, and the LevelsHandler, which takes its levels from the inventory and its values
 * from the definition passed to RefreshAll.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelsHandler.h"

namespace {

// Values and costs are separate lists that may differ in length, so each extends from its own last
// entry: values by postDelta, costs by postCostInc.
UpgradableSimpleFloat Table(SavedDataTUType type, std::vector<float> values, float postDelta,
                            std::vector<int32_t> costs, int32_t postCostInc) {
  UpgradableSimpleFloat table;
  table.Type = std::move(type);
  for (float value : values) table.levels.emplace_back(value);
  table.postDelta = postDelta;
  table.costs = std::move(costs);
  table.postCostInc = postCostInc;
  return table;
}

LevelDef Level(int32_t sections, std::vector<std::shared_ptr<const SurfaceDef>> surfaces = {}) {
  LevelDef level;
  level.sectionCount = sections;
  level.newSurfaces = std::move(surfaces);
  return level;
}

// For types that have a stat table only: GetLevel returns null for others, such as CURRENCY, and
// the result is used unchecked.
float ValueAt(const CoreGameDef& def, const SavedDataTUType& type, int level) {
  return std::dynamic_pointer_cast<const UpgradableFloat>(def.GetLevel(type, level))->value;
}

struct DefFixture : ::testing::Test {
  CoreGameDef def;
  DefFixture() {
    // Two values but three costs: the value is extended from level 2 on, the price from level 3
    // on.
    def.handCleanSizeLevels = Table(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, {1.0f, 1.5f}, 0.25f, {10, 25, 50}, 40);
    def.autoCleanSizeLevels = Table(SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL, {70}, 5, {100}, 0);
    def.autoCleanSpeedLevels = Table(SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL, {1.2f}, 0.1f, {100}, 10);
    def.autoCleanCountLevels = Table(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, {0, 1, 2}, 1, {80, 400}, 300);
    def.sectionRewardsLevels = Table(SavedDataTUType::SECTION_REWARDS_LEVEL, {12.9f}, 3, {30}, 15);
    def.idleLevels = Table(SavedDataTUType::IDLE_LEVEL, {5}, 2, {60}, 30);
    def.levels = {Level(3), Level(4)};
    def.postLevelSectionInc = 1;
    def.rewardLevels = {SavedDataTU(SavedDataTUType::CURRENCY, 100), SavedDataTU(SavedDataTUType::CURRENCY, 200)};
    def.postRewardInc = 150;
    // LEGENDARY is left out so that the lookup of a missing rarity can be tested.
    def.rarity = {{Rarity::COMMON, 60}, {Rarity::RARE, 25}};
  }
};

}  // namespace

TEST_F(DefFixture, StatTablesAreInHandlerOrder) {
  ASSERT_EQ(def.allStats.size(), 6u);
  // The addresses are compared, not the contents: allStats points at this definition's own tables.
  // The same positions are used for levelsHandlers in the handler test.
  EXPECT_EQ(def.allStats[0], &def.handCleanSizeLevels);
  EXPECT_EQ(def.allStats[3], &def.autoCleanCountLevels);
  EXPECT_EQ(def.allStats[5], &def.idleLevels);
}

TEST_F(DefFixture, PricesExtendPastTheTable) {
  const SavedDataTUType& hand = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
  EXPECT_EQ(def.GetLevelCost(hand, 2).count, 50);
  // One level past the last cost: 50 + 1 * 40. Level 5 is three past it: 50 + 3 * 40 = 170.
  EXPECT_EQ(def.GetLevelCost(hand, 3).count, 90);
  EXPECT_EQ(def.GetLevelCost(hand, 5).count, 170);
  EXPECT_EQ(def.GetLevelCost(hand, 0).type, SavedDataTUType::CURRENCY);
  // A type without a stat table costs zero CURRENCY; the lookup does not fail.
  const SavedDataTU none = def.GetLevelCost(SavedDataTUType::PLAYER_LEVEL, 3);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.type, SavedDataTUType::CURRENCY);
  // A single entry extends from itself: delta equals the level.
  EXPECT_EQ(def.GetLevelCost(SavedDataTUType::IDLE_LEVEL, 4).count, 60 + 4 * 30);
  // Far levels wrap in 32 bits instead of overflowing.
  EXPECT_EQ(def.GetLevelCost(SavedDataTUType::IDLE_LEVEL, std::numeric_limits<int>::max()).count,
            static_cast<int32_t>(60u + 2147483647u * 30u));
}

TEST_F(DefFixture, StatValuesExtendInSinglePrecision) {
  const SavedDataTUType& hand = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
  EXPECT_EQ(ValueAt(def, hand, 1), 1.5f);
  // Level 4 is three past the last value: 1.5 + 3 * 0.25.
  EXPECT_EQ(ValueAt(def, hand, 4), 2.25f);
  // The comparison is exact, so the code must multiply the step once in float; adding it
  // repeatedly or computing in double could round differently.
  EXPECT_EQ(ValueAt(def, SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL, 3), 1.2f + 0.1f * 3.0f);
  EXPECT_EQ(def.GetLevel(SavedDataTUType::CURRENCY, 0), nullptr);
  EXPECT_EQ(def.GetLevelsDef(SavedDataTUType(SavedDataTUCategory::IDLE_LEVEL, "")), &def.idleLevels);
  // The lookup compares the whole type: the right category with another second part finds no
  // table.
  EXPECT_EQ(def.GetLevelsDef(SavedDataTUType(SavedDataTUCategory::IDLE_LEVEL, "x")), nullptr);
}

TEST_F(DefFixture, LevelsAndRewardsExtendPastTheTable) {
  const LevelDef fifth = def.GetGlobalLevel(5);
  // The table ends at level 1 with 4 sections; four levels further at one section each makes 8.
  EXPECT_EQ(fifth.sectionCount, 8);
  EXPECT_TRUE(fifth.newSurfaces.empty());
  EXPECT_EQ(def.GetGlobalLevel(1).sectionCount, 4);

  // Makes the last entry's type differ from the first one's, to show that an extended reward takes
  // its type from the last. Its count is 200 + 2 * 150 = 500.
  def.rewardLevels[1].type = SavedDataTUType(SavedDataTUCategory::CURRENCY, "gold");
  const SavedDataTU reward = def.GetLevelReward(3);
  EXPECT_EQ(reward.count, 500);
  EXPECT_EQ(reward.type, def.rewardLevels[1].type);
}

TEST_F(DefFixture, OutOfContractLookupsStaySafe) {
  Engine::LogCapture log;
  // A negative level is answered with the first level's 3 sections.
  EXPECT_EQ(def.GetGlobalLevel(-2).sectionCount, 3);
  def.levels.clear();
  EXPECT_EQ(def.GetGlobalLevel(4).sectionCount, 0);
  EXPECT_TRUE(def.GetAllSurfacesUpToLevel(4).empty());
  // The three lookups above leave two errors in the log between them.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2u);
}

TEST_F(DefFixture, SurfacesUnlockByLevelAndCompareByIdentity) {
  const auto a = std::make_shared<const SurfaceDef>();
  const auto b = std::make_shared<const SurfaceDef>();
  // Built just like a but a separate object, so a comparison by content would wrongly treat the
  // two as one.
  const auto twinOfA = std::make_shared<const SurfaceDef>();
  def.levels = {Level(3, {a}), Level(3, {b}), Level(3, {a, twinOfA})};
  // The full list keeps level order and repeats: a is unlocked twice and appears twice.
  EXPECT_EQ(def.GetAllSurfacesUpToLevel(2), (std::vector<std::shared_ptr<const SurfaceDef>>{a, b, a, twinOfA}));
  EXPECT_EQ(def.GetAllSurfacesUpToLevel(1000000000).size(), 4u);
  // Covers levels 1 and 2, leaving out what level 0 had already unlocked: the second a is dropped,
  // while its twin stays.
  EXPECT_EQ(def.GetNewSurfaces(0, 2), (std::vector<std::shared_ptr<const SurfaceDef>>{b, twinOfA}));
  EXPECT_TRUE(def.GetNewSurfaces(2, 7).empty());
}

TEST_F(DefFixture, RarityWeights) {
  EXPECT_EQ(def.GetRarityWeigth(Rarity::RARE), 25);
  EXPECT_EQ(def.GetRarityWeigth(Rarity::LEGENDARY), 0);
}

TEST_F(DefFixture, ValidationNamesEveryRefusedField) {
  Engine::AssetValidation check;
  def.BringIntoRange(check);  // as loading does
  def.Validate(check);
  // The fixture gives no level a surface, yet only levels[0] is named: later levels may unlock
  // nothing. Problems are joined into one string in a fixed order.
  EXPECT_EQ(check.Describe(),
            "field 'levels[0].newSurfaces': must unlock at least one surface; "
            "field 'stickersCount': must hold at least one entry");

  CoreGameDef empty;
  empty.useDebug = true;
  // Sets this one type so that the last check can show a correct type is not reported, while the
  // same table's missing costs still are.
  empty.idleLevels.Type = SavedDataTUType::IDLE_LEVEL;
  Engine::AssetValidation emptyCheck;
  empty.Validate(emptyCheck);
  const std::string text = emptyCheck.Describe();
  for (const char* field : {"'levels'", "'rewardLevels'", "'rarity'", "'debugSurfaces'", "'idleLevels.costs'",
                            "'handCleanSizeLevels.Type': must be the HAND_CLEAN_SIZE_LEVEL type"}) {
    EXPECT_NE(text.find(field), std::string::npos) << field;
  }
  EXPECT_EQ(text.find("'idleLevels.Type'"), std::string::npos);
}

// A cleaner count that keeps growing is capped where it reaches the most the crew takes; what no
// cap can mend (a count authored too high, growth past the limit from the first level) is refused.
TEST_F(DefFixture, TheCleanerCountIsCappedOrRefused) {
  // One authored cleaner table and what loading makes of it. A maxLevel of -1 means no cap, and
  // cappedAt matters only where no refusal is expected.
  struct Case {
    const char* name;
    std::vector<float> values;
    float postDelta;
    int32_t maxLevel;
    int32_t cappedAt;      // maxLevel after loading
    const char* refusal;   // the start of the refusal, or empty
  };
  // The first two caps both stop at 32 cleaners: 2 + (32 - 2) * 1 and 2 + (12 - 2) * 3. In the
  // last row level 0 has 30 and level 1 would already have 35.
  const Case cases[] = {
      {"no cap, one more per level", {0, 1, 2}, 1, -1, 32, ""},
      {"no cap, three more per level", {0, 1, 2}, 3, -1, 12, ""},
      {"a cap past the limit", {0, 1, 2}, 1, 1000, 32, ""},
      {"a cap within it stays", {0, 1, 2}, 1, 6, 6, ""},
      {"no growth needs no cap", {0, 1, 2}, 0, -1, -1, ""},
      {"an authored count too high", {0, 1, 40}, 1, -1, -1, "field 'autoCleanCountLevels.levels[2].value'"},
      {"past the limit from level 1", {30}, 5, -1, -1, "field 'autoCleanCountLevels.maxLevel'"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Rebuilt for each case, because BringIntoRange writes the cap into the definition that all
    // the cases share.
    def.autoCleanCountLevels =
        Table(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, test.values, test.postDelta, {80, 400}, 300);
    def.autoCleanCountLevels.maxLevel = test.maxLevel;
    Engine::AssetValidation check;
    def.BringIntoRange(check);
    def.Validate(check);
    const std::string problems = check.Describe();
    if (*test.refusal) {
      EXPECT_NE(problems.find(test.refusal), std::string::npos) << problems;
      continue;
    }
    // Searches for the table's name instead of expecting no problems, since the fixture's missing
    // surfaces and sticker counts are still reported. An adjusted cap is listed under Adjustments,
    // not as a problem.
    EXPECT_EQ(problems.find("autoCleanCountLevels"), std::string::npos) << problems;
    EXPECT_EQ(def.autoCleanCountLevels.maxLevel, test.cappedAt);
    EXPECT_EQ(check.Adjustments().size(), test.cappedAt == test.maxLevel ? 0u : 1u);
    EXPECT_LE(ValueAt(def, SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, def.autoCleanCountLevels.HighestLevel()),
              CoreGameDef::mostAutoCleaners);
  }
}

TEST_F(DefFixture, HandlersFollowTheInventory) {
  LevelsHandler handlers(def);
  ASSERT_EQ(handlers.levelsHandlers.size(), 6u);
  for (const auto& handler : handlers.levelsHandlers) {
    // Until the first RefreshAll a handler stands at level 0 without a definition, so its levelDef
    // must not be read yet.
    EXPECT_EQ(handler->levelIdx, 0);
    EXPECT_EQ(handler->BaseDef(), nullptr);
  }
  EXPECT_EQ(handlers.GetLevel(SavedDataTUType::CURRENCY), nullptr);
  EXPECT_EQ(handlers.GetTypedLevel(def.autoCleanCountLevels), handlers.levelsHandlers[3].get());

  SavedDataInventory inventory;
  handlers.RefreshAll(def, inventory);
  // The inventory is still empty, so the stats resolve to level 0. The fraction shows that the
  // handler does not round.
  EXPECT_EQ(handlers.GetTypedLevel(def.sectionRewardsLevels)->levelDef->value, 12.9f);
  EXPECT_EQ(handlers.GetTypedLevel(def.handCleanSizeLevels)->levelDef->value, 1.0f);

  inventory.SetCount(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 7);
  handlers.RefreshAll(def, inventory);
  const LevelHandler<UpgradableFloat>* count = handlers.GetTypedLevel(def.autoCleanCountLevels);
  EXPECT_EQ(count->levelIdx, 7);
  // Level 7 is past the three authored values: 2 + (7 - 2) * 1.
  EXPECT_EQ(count->levelDef->value, 7.0f);

  // A second definition with the same stat types is served by the same handlers.
  CoreGameDef other;
  other.autoCleanCountLevels = Table(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, {0}, 10, {1}, 1);
  handlers.RefreshAll(other, inventory);
  EXPECT_EQ(handlers.GetTypedLevel(other.autoCleanCountLevels), count);
  // The inventory still says level 7, now read from the other table: 0 + 7 * 10.
  EXPECT_EQ(count->levelDef->value, 70.0f);
  // The old definition's table serves here just as a key to the handler. The refresh has cleared
  // the earlier value, so callers must expect null.
  EXPECT_EQ(handlers.GetTypedLevel(def.idleLevels)->levelDef, nullptr);  // other has no idle table
}
