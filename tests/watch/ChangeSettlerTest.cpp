/*
 * Checks how a ChangeSettler turns bursts of file touches into single reports. Each name falls due
 * 150 ms after its last touch, or 1000 ms after its first if that is sooner, and TakeSettled then
 * hands it over once. Times are passed in by hand, so no test sleeps.
 */
#include "platform/core/ChangeSettler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::ChangeSettler;
using std::chrono::milliseconds;

namespace {

const ChangeSettler::Clock::time_point Start{};

ChangeSettler::Clock::time_point At(int ms) { return Start + milliseconds(ms); }

}  // namespace

TEST(ChangeSettlerTest, AFileSettlesOnceQuietAfterItsLastTouch) {
  ChangeSettler settler(milliseconds(150), milliseconds(1000));
  settler.Touch("a.json", At(0));
  settler.Touch("a.json", At(100));
  EXPECT_TRUE(settler.TakeSettled(At(249)).empty());
  EXPECT_EQ(settler.NextDue(), At(250));
  EXPECT_EQ(settler.TakeSettled(At(250)), std::vector<std::string>{"a.json"});
  EXPECT_TRUE(settler.TakeSettled(At(2000)).empty());
  EXPECT_FALSE(settler.NextDue().has_value());
}

TEST(ChangeSettlerTest, AHundredSavesInASecondSettleOnce) {
  ChangeSettler settler(milliseconds(150), milliseconds(1000));
  int settled = 0;
  for (int save = 0; save < 100; ++save) {
    // The last save is at 99 * 9 = 891 ms, inside the 1000 ms limit, and gaps of 9 ms stay below
    // 150, so nothing settles within the loop.
    settler.Touch("core_game.json", At(save * 9));
    settled += static_cast<int>(settler.TakeSettled(At(save * 9)).size());
  }
  settled += static_cast<int>(settler.TakeSettled(At(5000)).size());
  EXPECT_EQ(settled, 1);
}

TEST(ChangeSettlerTest, ASteadyStreamOfWritesStillSettlesAfterTheLongestWait) {
  ChangeSettler settler(milliseconds(150), milliseconds(1000));
  std::vector<int> settledAt;
  for (int t = 0; t <= 2500; t += 50) {
    // Touching before taking puts the touch at 1000 in the first wait; the next wait runs from
    // 1050 to 2050.
    settler.Touch("log.json", At(t));
    if (!settler.TakeSettled(At(t)).empty()) settledAt.push_back(t);
  }
  // A file touched again after it settled starts a wait of its own.
  EXPECT_EQ(settledAt, (std::vector<int>{1000, 2050}));
}

TEST(ChangeSettlerTest, FilesSettleEachOnItsOwnInTheOrderFirstTouched) {
  ChangeSettler settler(milliseconds(150), milliseconds(1000));
  settler.Touch("b.png", At(0));
  settler.Touch("a.json", At(10));
  settler.Touch("c.wav", At(400));
  EXPECT_EQ(settler.NextDue(), At(150));
  // b.png is due at 150 and a.json at 160; the first touch decides their order, not the name.
  EXPECT_EQ(settler.TakeSettled(At(200)), (std::vector<std::string>{"b.png", "a.json"}));
  EXPECT_EQ(settler.NextDue(), At(550));
  EXPECT_EQ(settler.TakeSettled(At(600)), std::vector<std::string>{"c.wav"});
}
