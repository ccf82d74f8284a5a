/*
 * Checks how time away turns into currency, on a saved record in a scratch folder and a clock that
 * moves when the test moves it. A test sets the last collection moment and the clock, and the
 * first SetConf then weighs the time between them; later offers come from a pause and resume. An
 * offer is announced by ShouldGiveIdleRewards, read with GetPendingIdleRewards, optionally
 * doubled, and paid by ApplyPendingIdleRewards. The later tests cover clocks that run backwards,
 * resuming before any configuration and a missing record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "game/meta/IdleController.h"
#include "game/meta/SavedDataController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/UtcClock.h"
#include "support/ScratchRuntime.h"

namespace {

constexpr int64_t Start = 639000000000000000;  // some day in 2025
constexpr int64_t Second = Engine::UtcClock::TicksPerSecond;

class Idle : public ::testing::Test {
 protected:
  Idle() {
    folder.runtime.SetUtcClock(clock);
    record = &scene.CreateObject("record").AddComponent<SavedDataController>();
    idle = &scene.CreateObject("idle").AddComponent<IdleController>();
    idle->savedDataController = record;
    // Sums every payment event, so a reward paid twice shows up as a larger total.
    idle->onRewardsGivenEvent.AddListener([this](const SavedDataTU& reward) { paid += reward.count; });
  }

  // The player last collected `seconds` ago.
  void AwayFor(double seconds) {
    // Call this before the first SetConf, which compares the two moments. Negative seconds put the
    // clock before the stored moment, as when a player sets the device's time back.
    record->SavedData().lastIdleGetTime = Start;
    clock->Set(Start + static_cast<int64_t>(seconds * Second));
  }

  // After the first configuration, coming back from a pause is what makes the controller look at
  // the elapsed time again.
  void Resume() {
    scene.SetApplicationPaused(true);
    scene.SetApplicationPaused(false);
  }

  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  std::shared_ptr<Engine::ManualUtcClock> clock = std::make_shared<Engine::ManualUtcClock>(Start);
  SavedDataController* record = nullptr;
  IdleController* idle = nullptr;
  int64_t paid = 0;
};

// One row of the table: time away, limits and speed, with the rate in currency per minute.
struct AmountCase {
  const char* name;
  double awaySeconds;
  float rate;
  double minSeconds;
  double maxSeconds;
  int speed;
  int64_t offered;  // 0: no offer
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const AmountCase& c, std::ostream* out) { *out << c.name; }

class IdleAmounts : public Idle, public ::testing::WithParamInterface<AmountCase> {};

}  // namespace

TEST_P(IdleAmounts, OfferAtStart) {
  const AmountCase& c = GetParam();
  AwayFor(c.awaySeconds);
  idle->SetIdleSpeed(c.speed);
  idle->SetConf(IdleConf{c.minSeconds, c.maxSeconds, c.rate});
  // The offer is checked before the reward is read, because reading it ends the announcement.
  ASSERT_EQ(idle->ShouldGiveIdleRewards(), c.offered > 0);
  if (c.offered > 0) {
    EXPECT_EQ(idle->GetPendingIdleRewards().count, c.offered);
  }
}

// Ninety seconds at 10 a minute give 1.5 * 10 = 15, while at 0.5 they give 0.75, which truncates
// to 0 and makes no offer. Speed multiplies the time before the maximum is applied: three hours at
// speed 2 still count as 7200 seconds, or 120 at 1 a minute. The last row stops at the 32-bit
// maximum although counts are 64-bit.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdleAmounts,
    ::testing::Values(AmountCase{"NinetySecondsAtTenPerMinute", 90, 10, 60, 7200, 1, 15},
                      AmountCase{"FiveHoursPaidAsTheTwoHourMaximum", 5 * 3600, 1, 60, 7200, 1, 120},
                      AmountCase{"ShorterThanTheMinimum", 59, 10, 60, 7200, 1, 0},
                      AmountCase{"FractionTruncatesToNothing", 90, 0.5f, 60, 7200, 1, 0},
                      AmountCase{"ClockSetBack", -3600, 10, 60, 7200, 1, 0},
                      AmountCase{"DoubleSpeedCountsTwice", 60, 10, 60, 7200, 2, 20},
                      AmountCase{"DoubleSpeedStillCapped", 3 * 3600, 1, 60, 7200, 2, 120},
                      AmountCase{"HugeRateStopsAtTheIntegerRange", 7200, 1e30f, 60, 7200, 1, 2147483647}),
    [](const ::testing::TestParamInfo<AmountCase>& param) { return std::string(param.param.name); });

TEST_F(Idle, NewPlayerStartsTheClockWithoutAnOffer) {
  idle->SetConf(IdleConf{60, 7200, 10});
  EXPECT_EQ(record->SavedData().lastIdleGetTime, Start);
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  // The starting moment must reach the file as well as memory, or time away would be lost when the
  // game closes.
  EXPECT_NE(folder.Read(SavedDataController::defaultDataPath).find(std::to_string(Start)), std::string::npos);
}

TEST_F(Idle, OnlyTheFirstConfigurationOffers) {
  idle->SetConf(IdleConf{60, 7200, 10});
  clock->AddSeconds(600);
  // The second call replaces the rate without making an offer. The resume then pays all 600
  // seconds at the new rate: 10 minutes * 20 = 200.
  idle->SetConf(IdleConf{60, 7200, 20});
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  Resume();
  ASSERT_TRUE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(idle->GetPendingIdleRewards().count, 200);
}

TEST_F(Idle, PaymentCountsFromTheOfferAndDoublesOnce) {
  AwayFor(600);
  idle->SetConf(IdleConf{60, 7200, 10});
  const int64_t offeredAt = clock->NowTicks();
  EXPECT_EQ(idle->GetPendingIdleRewards().count, 100);
  // Reading the reward takes the offer, so a caller that polls does not open it twice.
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  idle->DoubleRewards();
  idle->DoubleRewards();
  clock->AddSeconds(30);  // the player reads the popup
  idle->ApplyPendingIdleRewards();
  EXPECT_EQ(paid, 200);
  EXPECT_EQ(record->SavedData().inventory.GetCount(SavedDataTUType::CURRENCY), 200);
  // The saved moment is that of the offer, not of the payment, so the 30 seconds spent reading
  // count towards the next offer.
  EXPECT_EQ(record->SavedData().lastIdleGetTime, offeredAt);
  idle->ApplyPendingIdleRewards();
  EXPECT_EQ(paid, 200);
  // Within the minimum since the offer: no new one.
  Resume();
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  // Now 30 + 60 = 90 seconds have passed since the offer, above the minimum of 60.
  clock->AddSeconds(60);
  Resume();
  EXPECT_TRUE(idle->ShouldGiveIdleRewards());
}

// A stored moment after now is taken as now, so idle time counts again at once: a clock that once
// ran five years ahead, or the largest value a hand-edited record can hold.
class IdleFutureMoment : public Idle, public ::testing::WithParamInterface<int64_t> {};

TEST_P(IdleFutureMoment, IsTakenAsNowWithAWarning) {
  record->SavedData().lastIdleGetTime = GetParam();
  Engine::LogCapture log;
  idle->SetConf(IdleConf{60, 7200, 10});
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(record->SavedData().lastIdleGetTime, Start);
  EXPECT_NE(folder.Read(SavedDataController::defaultDataPath).find(std::to_string(Start)), std::string::npos);
  const std::vector<std::string> warned = log.Messages(Engine::LogLevel::Warning);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0], "The last idle collection, " + Engine::UtcClock::IsoText(GetParam()) +
                           ", lies after the clock's time, " + Engine::UtcClock::IsoText(Start) +
                           ": idle time is counted from now");
  // Ten minutes from the corrected moment pay 10 * 10 = 100, which shows that the stored future
  // time no longer holds earnings back.
  clock->AddSeconds(600);
  Resume();
  ASSERT_TRUE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(idle->GetPendingIdleRewards().count, 100);
}

// The seconds multiply to 157,680,000, which fits an int, before Second widens the product to 64
// bits.
INSTANTIATE_TEST_SUITE_P(Stored, IdleFutureMoment,
                         ::testing::Values(Start + 5 * 365 * 86400 * Second, std::numeric_limits<int64_t>::max()),
                         [](const ::testing::TestParamInfo<int64_t>& param) {
                           return param.index == 0 ? std::string("FiveYearsAhead") : std::string("LargestValue");
                         });

// The first resume finds the stored moment an hour ahead and moves it back to now. Without that,
// the 90 seconds that follow would still lie before it and pay nothing instead of 15.
TEST_F(Idle, AClockSetBackDuringPlayCountsFromTheNextResume) {
  AwayFor(0);
  idle->SetConf(IdleConf{60, 7200, 10});
  clock->AddSeconds(-3600);
  Resume();
  EXPECT_EQ(record->SavedData().lastIdleGetTime, clock->NowTicks());
  clock->AddSeconds(90);
  Resume();
  ASSERT_TRUE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(idle->GetPendingIdleRewards().count, 15);
}

TEST_F(Idle, ResumeWithoutAConfigurationOffersNothing) {
  // An hour is well past the minimum used elsewhere, so the missing configuration is what prevents
  // the offer.
  AwayFor(3600);
  Resume();
  EXPECT_FALSE(idle->ShouldGiveIdleRewards());
}

TEST_F(Idle, WithoutTheRecordsOwnerNothingIsOfferedAndTheFaultIsLoggedOnce) {
  Engine::LogCapture log;
  idle->savedDataController = nullptr;
  idle->SetConf({60, 7200, 10});
  // Asks repeatedly, as a game loop would, to show that the error is not logged again on each
  // call.
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
            std::vector<std::string>{"IdleController has no SavedDataController; no idle earnings are counted"});
}
