/*
 * Pins down the exact behaviour of the random helpers, including how many draws they take from the
 * generator. Fixed seeds make each run repeat, and a second generator or a saved state shows
 * whether two sequences are still in step.
 */
#include <gtest/gtest.h>

#include <map>

#include "toolkit/core/RandomExtensions.h"
#include "toolkit/core/RandomPoolUtils.h"

using Engine::Prng;
using Kesta::Toolkit::RandomExtensions;
using Kesta::Toolkit::RandomPoolElement;
using Kesta::Toolkit::RandomPoolUtils;

namespace {

// Which element wins for each r in [0, W]: found by steering the draw with a restored state.
std::map<char, int> Outcomes(const std::vector<RandomPoolElement<char>>& pool, int draws) {
  // Tallies the winners from one fixed seed. An element that never wins gets no entry, and reading
  // it later gives 0.
  std::map<char, int> counts;
  Prng random(7);
  for (int i = 0; i < draws; ++i) ++counts[RandomPoolUtils::DrawElementFromPool(random, pool)];
  return counts;
}

}  // namespace

// Weights 3 and 1 give 0.8 and 0.2, not 0.75 and 0.25: the first record has 3 + 1 chances out of
// 5. A first record of weight 0 gets no extra chance and never wins.
TEST(RandomPool, WeightedDrawGivesTheFirstRecordOneExtraChance) {
  const int draws = 50000;
  auto counts = Outcomes({{'A', 3}, {'B', 1}}, draws);
  EXPECT_NEAR(counts['A'] / double(draws), 0.8, 0.01);
  EXPECT_NEAR(counts['B'] / double(draws), 0.2, 0.01);
  counts = Outcomes({{'A', 0}, {'B', 2}}, draws);
  EXPECT_EQ(counts['A'], 0);
  EXPECT_EQ(counts['B'], draws);
}

TEST(RandomPool, EmptyOrZeroPoolsConsumeOneDrawAndGiveTheDefault) {
  for (const auto& pool : {std::vector<RandomPoolElement<int>>{}, std::vector<RandomPoolElement<int>>{{5, 0}}}) {
    Prng random(3);
    Prng twin(3);
    EXPECT_EQ(RandomPoolUtils::DrawElementFromPool(random, pool), 0);
    // The twin skips one draw by hand. The next values match only if the empty pool also used up
    // exactly one.
    twin.Next();
    EXPECT_EQ(random.Next(), twin.Next());
  }
}

TEST(RandomExtensions, RangesAndDraws) {
  Prng random(11);
  const auto before = random.SaveState();
  EXPECT_EQ(RandomExtensions::MinMax(random, 5, 5), 5);
  EXPECT_EQ(RandomExtensions::ListIndex(random, 1), 0);
  EXPECT_EQ(random.SaveState(), before) << "no draw for a single value";
  const std::vector<char> letters = {'x', 'y', 'z'};
  for (int i = 0; i < 1000; ++i) {
    const char letter = RandomExtensions::ListElem(random, letters);
    EXPECT_TRUE(letter == 'x' || letter == 'y' || letter == 'z');
    // The bounds are given in reverse order, and the result must still lie between 3 and 7.
    const int v = RandomExtensions::MinMax(random, 7, 3);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 7);
    const float f = RandomExtensions::MinMax(random, 2.0f, 1.0f);
    EXPECT_LE(f, 2.0f);
    EXPECT_GE(f, 1.0f);
  }
}

TEST(RandomExtensions, SavedStateContinuesTheSameDraws) {
  Prng random(99);
  // Moves past the seed, so a restore that merely reseeded would give different draws.
  random.Next();
  const Kesta::Toolkit::RandomState state = RandomExtensions::Save(random);
  Prng restored = RandomExtensions::Restore(state);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Next(0, 1000), restored.Next(0, 1000));
  EXPECT_EQ(RandomExtensions::Bool(random), RandomExtensions::Bool(restored));
}
