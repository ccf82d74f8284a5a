// The fast mask against the plain loops, on many random grids, brushes and queries.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/cleaning/CleanMask.h"
#include "platform/core/Prng.h"
#include "bench/support/ReferenceMask.h"

namespace {

// Holds the fast mask and the plain one, which must receive the same calls in the same order to
// stay comparable. The ASSERT macros leave only the helper they stand in, so after a mismatch the
// calling test goes on with its next step.
class MaskPair {
 public:
  MaskPair(int width, int height) {
    fast.Reset(width, height);
    reference.Reset(width, height);
  }

  // Stamps both; checks count, every bit and alpha byte, and that the changed rectangle holds every change.
  void Stamp(int64_t cx, int64_t cy, int64_t w, int64_t h, const std::string& what) {
    // A copy, because the stamp changes the alpha bytes in place and the loop below needs the old
    // ones to tell which pixels changed.
    const std::vector<uint8_t> before(fast.Alpha().begin(), fast.Alpha().end());
    const CleanMask::Stamp stamp = fast.CleanDisc(cx, cy, w, h);
    ASSERT_EQ(stamp.cleaned, reference.CleanDisc(cx, cy, w, h)) << what;
    ASSERT_EQ(fast.CleanCount(), reference.CleanCount()) << what;
    const int width = fast.Width();
    for (int y = 0; y < fast.Height(); ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = static_cast<size_t>(x + y * width);
        ASSERT_EQ(fast.IsPixelClean(x, y), reference.IsPixelClean(x, y)) << what << " at " << x << "," << y;
        ASSERT_EQ(fast.Alpha()[i], reference.Texture()[i]) << what << " at " << x << "," << y;
        if (fast.Alpha()[i] != before[i]) {
          const Engine::RectInt& r = stamp.changed;
          // The rectangle is half open: x = r.x + r.width is already outside. It may be larger
          // than needed; what is checked is that no changed pixel falls outside it.
          ASSERT_TRUE(x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) << what << " outside the rectangle";
        }
      }
    }
    ASSERT_EQ(stamp.changed.Empty(), stamp.cleaned == 0) << what;
  }

  void CompareQueries(Engine::Prng& random, const std::string& what) {
    const int w = fast.Width();
    const int h = fast.Height();
    for (int i = 0; i < 8; ++i) {
      const int sx = random.Next(0, w);
      const int sy = random.Next(0, h);
      const int dx = random.Next(0, 2) ? 1 : -1;
      const int dy = random.Next(0, 2) ? 1 : -1;
      int fx = -1, fy = -1, rx = -1, ry = -1;
      const bool found = fast.FindFirstDirty(sx, sy, dx, dy, fx, fy);
      ASSERT_EQ(found, reference.FindFirstDirty(sx, sy, dx, dy, rx, ry)) << what;
      // The positions are compared after a find alone; what a failed search leaves in them is not
      // checked.
      if (found) {
        ASSERT_TRUE(fx == rx && fy == ry) << what << " search " << sx << "," << sy << " " << dx << "," << dy;
      }

      // The corners are drawn independently, so x1 may be greater than x2 and either may lie
      // outside the grid: swapped bounds and clipping are compared too.
      const int64_t x1 = random.Next(-10, w + 10), x2 = random.Next(-10, w + 10);
      const int64_t y1 = random.Next(-10, h + 10), y2 = random.Next(-10, h + 10);
      ASSERT_EQ(fast.CountDirty(x1, y1, x2, y2), reference.CountDirty(x1, y1, x2, y2)) << what;

      // Centres off the grid and negative radii are drawn on purpose, so squares that hold no
      // pixel are compared as well.
      const int64_t cx = random.Next(-20, w + 20), cy = random.Next(-20, h + 20), r = random.Next(-2, 30);
      const CleanMask::SquareCount square = fast.CountSquare(cx, cy, r);
      int counted = 0, cleaned = 0;
      reference.CountSquare(cx, cy, r, counted, cleaned);
      ASSERT_EQ(square.counted, counted) << what;
      ASSERT_EQ(square.cleaned, cleaned) << what;
    }
  }

  CleanMask fast;
  ReferenceMask reference;
};

// Mostly brushes of the game's sizes, now and then degenerate or far too large ones.
int64_t DrawBrushSize(Engine::Prng& random) {
  switch (random.Next(0, 10)) {
    case 0: return random.Next(-3, 3);
    case 1: return random.Next(4000, 9000);
    // The square of this size, about 4.6e18, still fits int64_t but not int.
    case 2: return INT_MAX;
    default: return random.Next(0, 60);
  }
}

}  // namespace

TEST(CleanMaskDifferential, StampsAndQueriesMatchThePlainLoops) {
  // The fixed seed repeats the same cases on each run. Adding or removing a draw anywhere below,
  // CompareQueries included, shifts all the cases after it.
  Engine::Prng random(20261223);
  for (int grid = 0; grid < 120; ++grid) {
    const int shape = random.Next(0, 4);
    // Shape 0 forces a single column and shape 1 a single row, so the thinnest grids come up
    // regularly instead of by luck.
    const int width = shape == 0 ? 1 : random.Next(1, 140);
    const int height = shape == 1 ? 1 : random.Next(1, 140);
    MaskPair pair(width, height);
    const int stamps = random.Next(1, 40);
    for (int s = 0; s < stamps; ++s) {
      const int64_t w = DrawBrushSize(random);
      const int64_t h = random.Next(0, 3) == 0 ? w : DrawBrushSize(random);
      int64_t cx = random.Next(-70, width + 70);
      // For a huge brush the next step replaces this: with h = 5000, cy lands near -5000, so that
      // cy + h, the disc's top row, falls within about 5 rows of the grid.
      int64_t cy = random.Next(-70, height + 70);
      // Huge brushes mostly sit far away so that only their rim crosses the grid.
      if (h > 1000 && h < INT_MAX && random.Next(0, 2) == 0) cy = -h + random.Next(-5, height + 5);
      // At the limits of int, adding a brush size to the centre would overflow int; the
      // coordinates are 64 bits wide.
      if (random.Next(0, 25) == 0) cx = random.Next(0, 2) ? INT_MAX : INT_MIN;
      const std::string what = "grid " + std::to_string(width) + "x" + std::to_string(height) + " brush " +
                               std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(cx) + "," +
                               std::to_string(cy);
      pair.Stamp(cx, cy, w, h, what);
      pair.CompareQueries(random, what);
    }
  }
}

TEST(CleanMaskDifferential, SearchesOnSparseDirtMatchThePlainWalk) {
  Engine::Prng random(7);
  // A chance of 0 keeps no pixel, since no draw is below 0, so those grids test the failing
  // search. At 0.0005 a 200 x 200 grid keeps about 20 pixels.
  const double keepChances[] = {0.0, 0.0005, 0.01, 0.2};
  for (int grid = 0; grid < 60; ++grid) {
    const int width = random.Next(1, 200);
    // The periods 3 and 4 share no factor, so tall grids meet every chance: grids 0, 3, 6 and 9
    // take chances 0, 3, 2 and 1.
    const int height = grid % 3 == 0 ? random.Next(1, 700) : random.Next(1, 200);
    const double keepChance = keepChances[grid % 4];
    CleanMask fast;
    ReferenceMask reference;
    fast.Reset(width, height);
    reference.Reset(width, height);
    int kept = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (random.NextDouble() < keepChance) {
          ++kept;
          continue;
        }
        // A brush of size 0 cleans just its centre pixel, which leaves exactly the kept pixels
        // dirty.
        fast.CleanDisc(x, y, 0, 0);
        reference.CleanDisc(x, y, 0, 0, false);
      }
    }
    for (int i = 0; i < 50; ++i) {
      const int sx = random.Next(0, width), sy = random.Next(0, height);
      const int dx = random.Next(0, 2) ? 1 : -1, dy = random.Next(0, 2) ? 1 : -1;
      int fx = -1, fy = -1, rx = -1, ry = -1;
      const bool found = fast.FindFirstDirty(sx, sy, dx, dy, fx, fy);
      ASSERT_EQ(found, reference.FindFirstDirty(sx, sy, dx, dy, rx, ry));
      // The count of kept pixels is a second witness: it would catch both masks being wrong in the
      // same way.
      ASSERT_EQ(found, kept > 0);
      if (found) {
        ASSERT_TRUE(fx == rx && fy == ry) << width << "x" << height << " from " << sx << "," << sy;
      }
    }
  }
}

// Searches catch up only on the blocks they walk through: many stamps between searches leave a
// mirror partly behind, which a copy carries over, and every answer must still be the plain walk's.
TEST(CleanMaskDifferential, SearchesAfterManyStampsMatchThePlainWalk) {
  Engine::Prng random(1224);
  for (int grid = 0; grid < 6; ++grid) {
    MaskPair pair(random.Next(200, 500), random.Next(200, 500));
    for (int s = 0; s < 300; ++s) {
      const int64_t r = random.Next(0, 25);
      const int64_t cx = random.Next(-40, pair.fast.Width() + 40), cy = random.Next(-40, pair.fast.Height() + 40);
      pair.fast.CleanDisc(cx, cy, r, r);
      // The false is passed where the test does not read reference.Texture(); MaskPair::Stamp,
      // which compares it, leaves the argument out.
      pair.reference.CleanDisc(cx, cy, r, r, false);
      if (s % 25 == 0) pair.CompareQueries(random, "after stamp " + std::to_string(s));
      // Holds at s = 50, 150 and 250, right after the pair itself was queried. The copy is then
      // dropped while the original goes on being stamped.
      if (s % 100 == 50) {
        MaskPair copy = pair;
        copy.CompareQueries(random, "a copy after stamp " + std::to_string(s));
      }
    }
    pair.CompareQueries(random, "at the end");
  }
}
