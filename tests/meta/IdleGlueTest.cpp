/*
 * Runs idle earnings through the whole app: the offer at start, a watched video that doubles it,
 * then the payment with its events. Without a ready video the doubling answers false at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"

using Kesta::Toolkit::Ads::AdResult;
using Strings = std::vector<std::string>;

TEST_F(AppFixture, IdleEarningsOfAnHourAreOfferedAtStartAndPaidDoubled) {
  def->idleLevels.levels = {UpgradableFloat(2.5f)};
  // Set before StartApp, which works out the offer: 60 minutes at 2.5 give 150, doubled to 300.
  Data().lastIdleGetTime = Now - 3600 * Engine::UtcClock::TicksPerSecond;
  StartApp();
  ASSERT_TRUE(idle->ShouldGiveIdleRewards());
  EXPECT_EQ(idle->GetPendingIdleRewards().count, 150);
  EXPECT_TRUE(app->CanDoubleIdle());
  bool doubled = false;
  app->DoubleIdleRewards([&doubled](bool ok) { doubled = ok; });
  provider->Deliver(AdResult::Finished);
  EXPECT_TRUE(doubled);
  events.clear();
  idle->ApplyPendingIdleRewards();
  EXPECT_EQ(app->GetCurrencies(), 300);
  EXPECT_EQ(events, (Strings{"currencies", "gain 300"}));
  EXPECT_EQ(Data().lastIdleGetTime, Now);
}

TEST_F(AppFixture, FailedIdleDoublingReportsFalse) {
  provider->ready = false;
  StartApp();
  EXPECT_FALSE(app->CanDoubleIdle());
  bool answer = true;
  app->DoubleIdleRewards([&answer](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
}
