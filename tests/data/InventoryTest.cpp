/*
 * Checks the inventory's counts per type: rewards raise them, costs are tested and then taken off,
 * and both stop at the 64-bit limits. Entries are keyed by category and id together, compared by
 * value. A type without an entry reads as zero, and a refused payment changes nothing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "game/meta/SavedDataInventory.h"
#include "game/meta/SavedDataTU.h"
#include "game/meta/SavedDataTUList.h"

namespace {

const SavedDataTUType& CURRENCY = SavedDataTUType::CURRENCY;

SavedDataTU Currency(int64_t count) { return SavedDataTU(CURRENCY, count); }

}  // namespace

TEST(Inventory, FreshInventoryHoldsOnlyFreeCosts) {
  SavedDataInventory inventory;
  EXPECT_EQ(inventory.GetCount(SavedDataTUType::PLAYER_LEVEL), 0);
  EXPECT_FALSE(inventory.HasCost(Currency(10)));
  EXPECT_TRUE(inventory.HasCost(Currency(0)));
  EXPECT_TRUE(inventory.PayCost(Currency(0)));
  // Reading a count, testing a cost and paying zero must not create an entry as a side effect.
  EXPECT_FALSE(inventory.ContainsKey(CURRENCY));
}

TEST(Inventory, ZeroEntryRefusesPositiveCost) {
  SavedDataInventory inventory;
  inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 0);
  EXPECT_TRUE(inventory.ContainsKey(SavedDataTUType::PLAYER_LEVEL));
  // An entry that exists with count zero is treated like a missing one: presence alone covers no
  // cost.
  EXPECT_FALSE(inventory.HasCost(SavedDataTU(SavedDataTUType::PLAYER_LEVEL, 1)));
}

TEST(Inventory, RewardsAndPaymentsFollowTheBalance) {
  SavedDataInventory inventory;
  inventory.AddReward(CURRENCY, 5);
  inventory.AddReward(Currency(5));
  EXPECT_EQ(inventory.GetCount(CURRENCY), 10);
  inventory.AddReward(CURRENCY, -3);
  EXPECT_EQ(inventory.GetCount(CURRENCY), 7);
  EXPECT_TRUE(inventory.PayCost(Currency(7)));
  EXPECT_EQ(inventory.GetCount(CURRENCY), 0);
  EXPECT_FALSE(inventory.PayCost(Currency(1)));
  // The refused payment left the balance alone, with nothing taken in part and no negative count.
  EXPECT_EQ(inventory.GetCount(CURRENCY), 0);

  SavedDataTUList rewards;
  // CURRENCY appears twice and both amounts are added, 0 + 2 + 3 = 5, so a later entry does not
  // replace an earlier one.
  rewards.content = {Currency(2), SavedDataTU(SavedDataTUCategory::IDLE_LEVEL, "", 1), Currency(3)};
  inventory.AddRewards(rewards);
  EXPECT_EQ(inventory.GetCount(CURRENCY), 5);
  EXPECT_EQ(inventory.GetCount(SavedDataTUType::IDLE_LEVEL), 1);
}

TEST(Inventory, TypesAreComparedByValue) {
  SavedDataInventory inventory;
  inventory.AddReward(SavedDataTUType(SavedDataTUCategory::CURRENCY, ""), 4);
  inventory.AddReward(SavedDataTUType(SavedDataTUCategory::CURRENCY, "x"), 9);
  EXPECT_EQ(inventory.GetCount(CURRENCY), 4);
  EXPECT_EQ(inventory.GetCount(SavedDataTUType(SavedDataTUCategory::CURRENCY, "x")), 9);
  EXPECT_EQ(inventory.Count(), 2u);

  EXPECT_NE(SavedDataTUType(SavedDataTUCategory::CURRENCY, "x"), SavedDataTUType(SavedDataTUCategory::CURRENCY, "X"));
  EXPECT_NE(SavedDataTUType::PLAYER_LEVEL, SavedDataTUType::CURRENT_SECTION_IDX);
  const std::unordered_set<SavedDataTUType> set{SavedDataTUType::IDLE_LEVEL, {SavedDataTUCategory::IDLE_LEVEL, ""}};
  // The two equal keys collapse into one only if the hash agrees with equality; a field added to
  // one must be considered in the other.
  EXPECT_EQ(set.size(), 1u);
}

TEST(Inventory, NamesCategories) {
  EXPECT_EQ(SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL.ToString(), "AUTO_CLEAN_SPEED_LEVEL");
  // The text names the category alone and leaves out the id, so it cannot serve as a unique key. A
  // value without a name prints as its number.
  EXPECT_EQ(SavedDataTUType(SavedDataTUCategory::CURRENCY, "gems").ToString(), "CURRENCY");
  EXPECT_EQ(SavedDataTUType(static_cast<SavedDataTUCategory>(55), "").ToString(), "55");
}

TEST(Inventory, CountsStayAtTheLimitsInsteadOfOverflowing) {
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  SavedDataInventory inventory;
  inventory.SetCount(CURRENCY, max - 1);
  // max - 1 + 5 would overflow, so the count stops at max; likewise min + 1 - 5 stops at min
  // below.
  inventory.AddReward(CURRENCY, 5);
  EXPECT_EQ(inventory.GetCount(CURRENCY), max);
  inventory.AddReward(CURRENCY, max);
  EXPECT_EQ(inventory.GetCount(CURRENCY), max);
  inventory.SetCount(CURRENCY, min + 1);
  inventory.AddReward(CURRENCY, -5);
  EXPECT_EQ(inventory.GetCount(CURRENCY), min);

  inventory.SetCount(CURRENCY, 0);
  EXPECT_TRUE(inventory.PayCost(Currency(min + 1)));  // a negative cost is held and raises the count
  // 0 - (min + 1) is exactly max, the largest result that still fits. Paying -1 from max below
  // would go one further and is held there.
  EXPECT_EQ(inventory.GetCount(CURRENCY), max);
  inventory.SetCount(CURRENCY, max);
  EXPECT_TRUE(inventory.PayCost(Currency(-1)));
  EXPECT_EQ(inventory.GetCount(CURRENCY), max);
}
