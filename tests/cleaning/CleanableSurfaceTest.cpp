/*
 * Drives a CleanableSurface through stamps, searches, rebuilds and broken pictures, and compares
 * the results with pixel counts worked out by hand. Brushes are placed in world units but sized in
 * pixels, and half their height is the radius of the disc they clean. A stamp changes the mask and
 * its texture at once, while the surface declares itself cleaned in CheckCleaned, so the tests
 * stamp first and check afterwards. Setup and Recreate start the mask over, except that an
 * untouched mask is kept by Recreate.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "tests/cleaning/CleaningFixture.h"

using Engine::Vec3;

namespace {

struct StampCase {
  const char* what;
  int width, height;  // brush
  int cx, cy;         // centre pixel on a 100 x 100 surface
  int expected;
};

class SurfaceTest : public CleaningFixture {};

}  // namespace

TEST_F(SurfaceTest, BrushStampsCleanTheCutDiscInsideTheGrid) {
  // The columns of the radius 5 disc hold 11 pixels at the centre, then 9, 9, 9, 7 and 1 to each
  // side: 11 + 2 x 35 = 81. At the left edge one side is cut off, leaving 46. The width limits the
  // columns: half of 2 is 1, so three remain. Half of 1 is cut to 0, the centre pixel.
  const StampCase cases[] = {
      {"10 x 10 at the centre: the disc of radius 5", 10, 10, 50, 50, 81},
      {"2 x 10: three columns of that disc", 2, 10, 50, 50, 11 + 9 + 9},
      {"overlapping the left edge: the centre column and the right half", 10, 10, 0, 50, 11 + 9 + 9 + 9 + 7 + 1},
      {"size 0: the centre pixel", 0, 0, 50, 50, 1},
      {"size 1 x 1: the centre pixel", 1, 1, 50, 50, 1},
      {"size 2 x 2: a plus of five", 2, 2, 50, 50, 5},
      {"negative size: nothing", -4, -4, 50, 50, 0},
  };
  for (const StampCase& c : cases) {
    CleanableSurface& surface = MakeSurface(100, 100);
    EXPECT_EQ(surface.TryCleanPos(At(surface, c.cx, c.cy), c.width, c.height), c.expected) << c.what;
    // The result counts newly cleaned pixels, so the same stamp again gives 0 and leaves the ratio
    // as it was.
    EXPECT_EQ(surface.TryCleanPos(At(surface, c.cx, c.cy), c.width, c.height), 0) << c.what << ", again";
    EXPECT_FLOAT_EQ(surface.CleanRatio(), static_cast<float>(c.expected) / 10000.0f) << c.what;
  }
}

TEST_F(SurfaceTest, StampCleansExactlyTheDiscPixelsAndWritesTheirAlpha) {
  CleanableSurface& surface = MakeSurface(100, 100);
  // Takes away what building the surface recorded, so that the rectangle read at the end covers
  // the stamp alone.
  surface.tex()->TakeChangedRect();
  surface.TryCleanPos(At(surface, 50, 50), 2, 10);
  for (int y = 40; y <= 60; ++y) {
    for (int x = 40; x <= 60; ++x) {
      const int dx = x - 50, dy = y - 50;
      // Half the width of 2 allows one column to each side, and half the height of 10 gives the
      // radius, 5 x 5 = 25.
      const bool inside = std::abs(dx) <= 1 && dx * dx + dy * dy <= 25;
      EXPECT_EQ(surface.IsPixelClean(x, y), inside) << x << "," << y;
      EXPECT_EQ(surface.tex()->data()[x + y * 100], inside ? 0 : 255) << x << "," << y;
    }
  }
  // Columns 49 to 51 and rows 45 to 55: the tight box around the three columns.
  EXPECT_EQ(surface.tex()->TakeChangedRect(), (Engine::RectInt{49, 45, 3, 11}));
}

TEST_F(SurfaceTest, BrushOffTheGridChangesNothing) {
  CleanableSurface& surface = MakeSurface(100, 100);
  surface.tex()->TakeChangedRect();
  const uint64_t version = surface.tex()->version();
  // Pixel -7 truncates to -6, whose brush ends at column -1; from row 106 the brush reaches down
  // to 101, above the last row, 99. The others are huge, infinite or not a number, where a plain
  // cast to int would be undefined.
  const Vec3 far[] = {At(surface, -7, 50), At(surface, 50, 106), {1e30f, 0, 0}, {-1e30f, -1e30f, 0},
                      {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}};
  for (const Vec3& pos : far) {
    EXPECT_FALSE(surface.Contains(pos, 10, 10));
    EXPECT_EQ(surface.TryCleanPos(pos, 10, 10), 0);
  }
  // An unchanged version shows that a stamp which misses does not mark the texture as changed.
  EXPECT_EQ(surface.tex()->version(), version);
  // Pixel -6 truncates to -5, whose brush reaches column 0.
  EXPECT_EQ(surface.TryCleanPos(At(surface, -6, 50), 10, 10), 1);
  EXPECT_TRUE(surface.Contains({1e30f, 0, 0}, 1e38f, 1e38f));
}

TEST_F(SurfaceTest, MapsWorldToPixelsAroundItsOrigin) {
  CleanableSurface& surface = MakeSurface(100, 60, 1, Vec3{2, 3, 0});
  int px = 0, py = 0;
  surface.WorlToPixel(Vec3{2, 3, 0}, px, py);
  EXPECT_EQ(px, 50);
  EXPECT_EQ(py, 30);
  // Just left of and below the grid truncate to column and row 0.
  surface.WorlToPixel(Vec3{2 - 0.505f, 3 - 0.305f, 0}, px, py);
  // -0.505 units are -50.5 pixels, and adding half the width gives -0.5. Truncation makes that 0,
  // where rounding down would give -1.
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  const Engine::Vec2 corner = surface.PixelToWorldPos(0, 0);
  // At 100 pixels to the unit the surface is 1 x 0.6 units around (2, 3), so its lower left corner
  // is at 2 - 0.5 and 3 - 0.3.
  EXPECT_FLOAT_EQ(corner.x, 1.5f);
  EXPECT_FLOAT_EQ(corner.y, 2.7f);
  surface.WorlToPixel(Vec3{1e20f, -1e20f, 0}, px, py);
  // Positions beyond the range of int stop at its limits instead of overflowing.
  EXPECT_EQ(px, std::numeric_limits<int>::max());
  EXPECT_EQ(py, std::numeric_limits<int>::min());
}

// A game wall (768 x 1152) where the second section rests: the row of a lane or a sticker spot
// maps back to itself, as in the engine's single-precision sum. Summed in double, 85 of its rows
// came back one row low.
TEST_F(SurfaceTest, LaneRowsMapBackToTheirOwnRow) {
  CleanableSurface& surface = MakeSurface(768, 1152, 1, Vec3{8.5f, -0.4f, 0});
  int px = 0, py = 0;
  // PixelToWorldPos gives the lower edge of a row, right on the border with the row below, so the
  // slightest loss in the sum would truncate to row - 1. That is why each row is tried.
  for (int row = 0; row < surface.Height(); ++row) {
    surface.WorlToPixel(Vec3(surface.PixelToWorldPos(0, row), 0), px, py);
    EXPECT_EQ(py, row);
  }
}

TEST_F(SurfaceTest, MaskSpriteCoversTheDirtPicture) {
  CleanableSurface& surface = MakeSurface(30, 20);
  ASSERT_TRUE(surface.sprite());
  EXPECT_EQ(surface.sprite()->name, "MaskSprite");
  EXPECT_EQ(surface.sprite()->rect(), (Engine::Rect{0, 0, 30, 20}));
  EXPECT_EQ(surface.sprite()->pivot(), (Engine::Vec2{0.5f, 0.5f}));
  // The sprite and the surface share one texture object, so alpha written by a stamp shows in the
  // mask without a new sprite.
  EXPECT_EQ(surface.sprite()->texture(), surface.tex());
  EXPECT_EQ(surface.mask->sprite, surface.sprite());
  EXPECT_EQ(surface.tex()->format(), Engine::TextureFormat::Alpha8);
  EXPECT_EQ(surface.tex()->data()[0], CleanableSurface::DirtyColor32.a);
}

TEST_F(SurfaceTest, DeclaresItselfCleanedOnceAtTheThreshold) {
  CleanableSurface& surface = MakeSurface(20, 20, 0.95f);
  int raised = 0;
  surface.onCleaned.AddListener([&] { ++raised; });
  // CleanAllBut leaves dirty the pixels for which the function returns true, here the 20 of row
  // 19.
  CleanAllBut(surface, [](int, int y) { return y >= 19; });  // 380 of 400
  CleanAllBut(surface, [](int x, int y) { return y != 19 || x >= 0; });
  // One pixel more makes 381 of 400.
  surface.TryCleanPos(At(surface, 0, 19), 0, 0);
  surface.CheckCleaned();
  EXPECT_EQ(raised, 1) << "0.9525 reached";

  CleanableSurface& exact = MakeSurface(20, 20, 0.95f);
  exact.onCleaned.AddListener([&] { ++raised; });
  CleanAllBut(exact, [](int x, int y) { return y == 19 || (y == 18 && x == 0); });  // 379 of 400
  exact.CheckCleaned();
  EXPECT_FALSE(exact.Cleaned);
  // Brings the count to 380 of 400, exactly the threshold: reaching it is enough, and the stamp
  // alone does not yet declare the surface cleaned.
  exact.TryCleanPos(At(exact, 0, 18), 0, 0);
  EXPECT_FLOAT_EQ(exact.CleanRatio(), 0.95f);
  exact.CheckCleaned();
  EXPECT_TRUE(exact.Cleaned);
  EXPECT_EQ(raised, 2);
  // Once declared, the ratio reads 1 although the 20 pixels of row 19 are still dirty.
  EXPECT_EQ(exact.CleanRatio(), 1.0f);
  EXPECT_FALSE(exact.dirtSprite->gameObject().activeSelf());
  EXPECT_FALSE(exact.IsPixelClean(5, 19)) << "the bits of still-dirty pixels stay";
  exact.CheckCleaned();
  EXPECT_EQ(raised, 2);
  // Stamps after the declaration still clean bits but never push the ratio past 1.
  EXPECT_GT(exact.TryCleanPos(At(exact, 10, 19), 4, 4), 0);
  EXPECT_EQ(exact.CleanRatio(), 1.0f);
}

TEST_F(SurfaceTest, SetupOfAReusedCleanedSurfaceMakesItDirtyAndVisibleAgain) {
  CleanableSurface& surface = MakeSurface(10, 10, 0.5f);
  // A radius of 10 around (5, 5) covers the whole 10 x 10 grid.
  surface.TryCleanPos(At(surface, 5, 5), 20, 20);
  surface.CheckCleaned();
  ASSERT_TRUE(surface.Cleaned);
  surface.Setup(Def(12, 8), 0.5f);
  EXPECT_FALSE(surface.Cleaned);
  EXPECT_TRUE(surface.dirtSprite->gameObject().activeSelf());
  EXPECT_EQ(surface.Width(), 12);
  EXPECT_EQ(surface.Height(), 8);
  EXPECT_EQ(surface.CleanRatio(), 0.0f);
  EXPECT_FALSE(surface.IsPixelClean(5, 5));
}

// A section's mask is rebuilt when it is built and again when it becomes the one being cleaned:
// the second rebuild of a mask nobody cleaned keeps it as it is; any cleaning makes it start anew.
TEST_F(SurfaceTest, RebuildingAnUntouchedMaskKeepsItAndACleanedOneStartsAnew) {
  CleanableSurface& surface = MakeSurface(64, 32);
  // Holding on to the old texture keeps its address in use, so a new texture cannot be mistaken
  // for it when the pointers are compared.
  const std::shared_ptr<Engine::Texture2D> built = surface.tex();
  surface.Recreate();
  EXPECT_EQ(surface.tex(), built);
  EXPECT_EQ(surface.mask->sprite->texture(), built);

  surface.TryCleanPos(At(surface, 10, 10), 4, 4);
  surface.Recreate();
  EXPECT_NE(surface.tex(), built);
  EXPECT_EQ(surface.CleanRatio(), 0.0f);
  EXPECT_FALSE(surface.IsPixelClean(10, 10));
  EXPECT_TRUE(std::all_of(surface.tex()->data(), surface.tex()->data() + surface.tex()->ByteSize(),
                          [](uint8_t alpha) { return alpha == CleanableSurface::DirtyColor32.a; }));

  const std::shared_ptr<Engine::Texture2D> fresh = surface.tex();
  // Nobody cleaned this mask either, but the new picture has another size, so it cannot be kept.
  surface.Setup(Def(32, 32), 1);
  EXPECT_NE(surface.tex(), fresh);
  EXPECT_EQ(surface.Width(), 32);
}

struct SquareCase {
  const char* what;
  int radius;
  Vec3 offset;  // world offset from pixel (50, 50)
  float fullCleanPercent;
  bool expected;
};

TEST_F(SurfaceTest, CircleTestLooksAtTheClippedSquare) {
  // The square reaches radius / 2 pixels to each side in whole numbers: 5 gives 2 and a 5 x 5
  // square, 6 gives 3 and a 7 x 7 one. With 25 clean pixels the latter is at 25 / 49, about 0.51,
  // which passes 0.5 but not 0.6. A square without pixels is false even when the share asked for
  // is 0.
  const SquareCase cases[] = {
      {"radius 5: the 5 x 5 square", 5, {}, 1, true},
      {"radius 6: a 7 x 7 square, 24 of 49 dirty", 6, {}, 0.6f, false},
      {"radius 6: 25 of 49 is enough for 0.5", 6, {}, 0.5f, true},
      {"radius 1: the centre pixel only", 1, {}, 1, true},
      {"radius 0: the centre pixel only", 0, {}, 1, true},
      {"far outside: no pixel, false", 5, {100, 0, 0}, 0, false},
      {"negative radius: no pixel, false", -5, {}, 0, false},
  };
  for (const SquareCase& c : cases) {
    CleanableSurface& surface = MakeSurface(100, 100, c.fullCleanPercent);
    // Leaves a clean 5 x 5 square around (50, 50) in a dirty surface.
    CleanAllBut(surface, [](int x, int y) { return std::abs(x - 50) > 2 || std::abs(y - 50) > 2; });
    const Vec3 centre = At(surface, 50, 50) + c.offset;
    EXPECT_EQ(surface.IsCircleCleaned(centre, c.radius), c.expected) << c.what;
  }
  CleanableSurface& small = MakeSurface(10, 10, 0.5f);
  small.TryCleanPos(At(small, 5, 5), 4, 4);
  EXPECT_FALSE(small.IsCircleCleaned(At(small, 5, 5), 1000)) << "radius beyond the surface: the whole grid, 13 of 100";
  small.TryCleanPos(At(small, 5, 5), 100, 100);
  EXPECT_TRUE(small.IsCircleCleaned(At(small, 5, 5), 1000));
}

TEST_F(SurfaceTest, CountsDirtInClampedHalfOpenBoxes) {
  CleanableSurface& surface = MakeSurface(40, 30);
  EXPECT_EQ(surface.CountDirtyPixelsInZones(-5, -5, 45, 35), 1200);
  EXPECT_EQ(surface.CountDirtyPixelsInZones(3, 0, 3, 30), 0);
  EXPECT_EQ(surface.CountDirtyPixelsInZones(40, 30, 0, 0), 1200) << "bounds in either order";
  // The distance between these bounds does not fit an int, so they have to be clamped before any
  // subtraction; what remains is one row of 40.
  EXPECT_EQ(surface.CountDirtyPixelsInZones(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 1), 40);
  surface.TryCleanPos(At(surface, 10, 10), 2, 2);
  // The box holds columns and rows 9 to 11, nine pixels, of which the plus-shaped stamp cleaned
  // five.
  EXPECT_EQ(surface.CountDirtyPixelsInZones(9, 9, 12, 12), 9 - 5);
}

TEST_F(SurfaceTest, RandomSearchFindsTheLastDirtPixelAndFailsOnACleanGrid) {
  CleanableSurface& surface = MakeSurface(30, 20);
  Engine::Prng random(3);
  CleanAllBut(surface, [](int x, int y) { return x == 7 && y == 13; });
  // The generator moves on between the searches, yet with one dirty pixel left each of them must
  // end there.
  for (int i = 0; i < 5; ++i) {
    int x = -1, y = -1;
    ASSERT_TRUE(surface.GetFirstNonEmptyPixelRandom(random, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 13);
  }
  surface.TryCleanPos(At(surface, 7, 13), 0, 0);
  int x = -1, y = -1;
  EXPECT_FALSE(surface.GetFirstNonEmptyPixelRandom(random, x, y));
}

TEST_F(SurfaceTest, MissingOrEmptyDirtPictureGivesAnEmptyMaskAndALogLine) {
  // Has to exist before the first surface, whose error is logged while it is being set up.
  Engine::LogCapture log;
  CleanableSurface& empty = MakeSurface(0, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CleanableSurface Surface: dirt picture dirt of 0x0 pixels cannot make a clean mask"));
  CleanableSurface& missing = MakeSurface(10, 10);
  missing.Setup(std::make_shared<SurfaceDef>(), 1);
  missing.dirtSprite->sprite = nullptr;
  missing.Recreate();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CleanableSurface Surface has no dirt picture: its clean mask is empty"));
  for (CleanableSurface* surface : {&empty, &missing}) {
    EXPECT_EQ(surface->Width(), 0);
    EXPECT_FALSE(surface->Contains(Vec3{}, 1e6f, 1e6f));
    EXPECT_EQ(surface->TryCleanPos(Vec3{}, 100, 100), 0);
    EXPECT_FALSE(surface->IsCircleCleaned(Vec3{}, 100));
    EXPECT_EQ(surface->CountDirtyPixelsInZones(-1, -1, 1, 1), 0);
    Engine::Prng random(1);
    int x = 0, y = 0;
    EXPECT_FALSE(surface->GetFirstNonEmptyPixelRandom(random, x, y));
    // With no pixels the share cleaned would be 0 / 0; an empty surface must not pass as cleaned.
    surface->CheckCleaned();
    EXPECT_FALSE(surface->Cleaned);
  }
}
