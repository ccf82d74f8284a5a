#include <gtest/gtest.h>

#include "game/cleaning/BrushSpans.h"

namespace {

// Brushes of several sizes take turns on one surface: each turn answers as a brush set up afresh,
// whether its spans were kept from an earlier turn or worked out again.
TEST(BrushSpans, BrushesTakingTurnsKeepTheirOwnSpans) {
  BrushSpans shared;
  for (const int64_t radius : {10, 3, 10, 7, 3, 40, 10, 0, 3, 4, 5, 6, 10, 5000, 3}) {
    SCOPED_TRACE(radius);
    shared.SetRadius(radius);
    BrushSpans fresh;
    fresh.SetRadius(radius);
    for (int64_t d = -radius - 1; d <= radius + 1; d += radius > 100 ? 97 : 1) {
      for (const int64_t limit : {radius, radius / 2}) ASSERT_EQ(shared.HalfSpan(d, limit), fresh.HalfSpan(d, limit)) << d;
    }
  }
}

}  // namespace
