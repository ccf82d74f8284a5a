/*
 * Checks weighted draws from a pool, the small range and list helpers, and that saved or seeded
 * generators repeat their draws. The weighted tests do not sample: SteeredTo finds a generator for
 * each possible draw, and WinnerOfEachDraw lists who wins it, so the exact share of every record
 * can be read from a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/core/RandomExtensions.h"
#include "toolkit/core/RandomPoolUtils.h"

using Engine::Prng;
using Kesta::Toolkit::RandomExtensions;
using Kesta::Toolkit::RandomPoolElement;
using Kesta::Toolkit::RandomPoolUtils;

namespace {

// A generator whose next draw in [0, bound) is r: a state found by trying seeds, restored for the draw.
Prng SteeredTo(int r, int bound) {
  // The loop has no upper limit, so r must lie in [0, bound) or it never ends. The trial draw uses
  // up one step of its generator, which is why the state is saved first and a fresh generator is
  // built from it for the caller.
  for (uint64_t seed = 1;; ++seed) {
    const std::vector<uint8_t> state = Prng(seed).SaveState();
    if (Prng::FromState(state)->Next(0, bound) == r) return *Prng::FromState(state);
  }
}

// The element drawn for each r from 0 to W, in order.
std::string WinnerOfEachDraw(const std::vector<RandomPoolElement<char>>& pool) {
  int total = 0;
  for (const RandomPoolElement<char>& record : pool) total += record.weight;
  std::string winners;
  // Runs up to and including the total, since the draw covers W + 1 values. Weights 3 and 1 give r
  // from 0 to 4.
  for (int r = 0; r <= total; ++r) {
    Prng random = SteeredTo(r, total + 1);
    winners += RandomPoolUtils::DrawElementFromPool(random, pool);
  }
  return winners;
}

}  // namespace

TEST(RandomPool, WeightedDrawGivesTheFirstRecordOneExtraChance) {
  // A record wins when the running sum of weights reaches r. With A 3 and B 1, A takes r = 0 to 3
  // and B only r = 4, so the extra value 0 goes to the first record. Records of weight 0 never
  // win, even at r = 0. A negative weight lowers the total: -1 and 2 leave r = 0 and 1, both B's.
  const struct {
    std::vector<RandomPoolElement<char>> pool;
    std::string winners;  // for r = 0, 1, ... W
  } cases[] = {
      {{{'A', 3}, {'B', 1}}, "AAAAB"},
      {{{'A', 0}, {'B', 2}}, "BBB"},
      {{{'A', 1}, {'B', 1}, {'C', 1}}, "AABC"},
      {{{'A', 2}, {'B', 0}, {'C', 1}}, "AAAC"},
      {{{'A', -1}, {'B', 2}}, "BB"},
  };
  for (const auto& c : cases) EXPECT_EQ(WinnerOfEachDraw(c.pool), c.winners) << c.winners;
}

TEST(RandomPool, EmptyOrZeroPoolsConsumeOneDrawAndGiveTheDefault) {
  for (const auto& pool : {std::vector<RandomPoolElement<int>>{}, std::vector<RandomPoolElement<int>>{{5, 0}}}) {
    Prng random(3);
    // Starts from the same seed and takes one step by hand. If the next values agree, the pool
    // used exactly one draw.
    Prng twin(3);
    EXPECT_EQ(RandomPoolUtils::DrawElementFromPool(random, pool), 0);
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
    // The bounds are given in reverse, and the result must still fall between them, both ends
    // included.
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
  // Moves the generator off its seed, so the test would fail if only the seed were saved.
  random.Next();
  const Kesta::Toolkit::RandomState state = RandomExtensions::Save(random);
  Prng restored = RandomExtensions::Restore(state);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Next(0, 1000), restored.Next(0, 1000));
  EXPECT_EQ(RandomExtensions::Bool(random), RandomExtensions::Bool(restored));
}

// The engine's shared range follows the seeding too, whatever drew from it earlier in the process.
TEST(EngineRandom, ASeededRunRepeatsItsRangesAfterEarlierDraws) {
  const auto seededRanges = [] {
    Engine::Prng::SeedClockDraws(42);
    std::vector<int> ranges;
    for (int i = 0; i < 8; ++i) ranges.push_back(Engine::Random::Range(0, 1000));
    return ranges;
  };
  // Moves the shared generator to some other position first. Without reseeding, the two runs would
  // continue one sequence and differ.
  Engine::Random::Range(0, 1000);
  const std::vector<int> first = seededRanges();
  Engine::Random::Range(0, 1000);
  EXPECT_EQ(seededRanges(), first);
}
