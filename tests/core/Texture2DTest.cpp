/*
 * Checks how a texture collects the rectangles changed since the last upload, and how it holds its
 * pixel memory. Marked areas are clipped, merged when they touch and joined when there are too
 * many, and taking them empties the list. A picture with a reader can drop its pixels and fetch
 * them again, while pixels without a source are kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Texture2D.h"

using Engine::RectInt;

namespace {

std::vector<RectInt> Sorted(std::vector<RectInt> rects) {
  // The order of the taken rectangles is not part of what is tested, so they are sorted by x, then
  // y.
  std::sort(rects.begin(), rects.end(), [](const RectInt& a, const RectInt& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return rects;
}

TEST(Texture2DChanges, KeepsApartStampsApartAndMergesTouchingOnes) {
  Engine::Texture2D texture(100, 100, Engine::TextureFormat::Alpha8);
  EXPECT_EQ(texture.TakeChangedRects(), (std::vector<RectInt>{{0, 0, 100, 100}})) << "new pixels go up whole";

  texture.MarkChanged({10, 10, 5, 5});
  texture.MarkChanged({80, 80, 5, 5});
  texture.MarkChanged({15, 12, 5, 5});   // touches the first
  texture.MarkChanged({95, 95, 10, 10});  // clipped
  texture.MarkChanged({200, 0, 5, 5});    // outside: counts as a change, uploads nothing
  // The union runs from the first stamp at 10 to the clipped edge at 100, so it is 90 wide and
  // high.
  EXPECT_EQ(texture.PendingChangedRect(), (RectInt{10, 10, 90, 90}));
  // The touching stamps span x 10 to 20 and y 10 to 17, hence 10 x 7.
  EXPECT_EQ(Sorted(texture.TakeChangedRects()),
            (std::vector<RectInt>{{10, 10, 10, 7}, {80, 80, 5, 5}, {95, 95, 5, 5}}));
  EXPECT_TRUE(texture.TakeChangedRects().empty());
  EXPECT_TRUE(texture.PendingChangedRect().Empty()) << "taking the list takes the union too";
}

TEST(Texture2DChanges, JoinsTheClosestWhenThereAreTooMany) {
  Engine::Texture2D texture(1000, 10, Engine::TextureFormat::Alpha8);
  // Drops the whole-texture rectangle of a new texture, which would otherwise cover every stamp.
  texture.TakeChangedRect();
  const int count = static_cast<int>(Engine::Texture2D::MaxChangedRects) + 1;
  for (int i = 0; i < count; ++i) texture.MarkChanged({i * 100, 0, 2, 2});
  texture.MarkChanged({903, 0, 2, 2});  // nearest to the one at 900
  const std::vector<RectInt> rects = Sorted(texture.TakeChangedRects());
  ASSERT_EQ(rects.size(), Engine::Texture2D::MaxChangedRects);
  long long covered = 0;
  for (const RectInt& rect : rects) covered += static_cast<long long>(rect.width) * rect.height;
  // Each stamp has 4 pixels. The slack of 400 is two rows of 200, enough to bridge two gaps of 98
  // between neighbours but not a join across the whole width.
  EXPECT_LE(covered, 2 * 2 * (count + 1) + 2 * 200) << "joins stay small";
  for (int i = 0; i < count; ++i) {
    const bool inside = std::any_of(rects.begin(), rects.end(), [&](const RectInt& r) {
      return r.x <= i * 100 && i * 100 + 2 <= r.x + r.width;
    });
    EXPECT_TRUE(inside) << "stamp " << i << " is still uploaded";
  }
}

}  // namespace

TEST(Texture2DPixels, ALetGoPictureGivesItsMemoryBackAndReadsAgainWhenNeeded) {
  int reads = 0;
  Engine::Texture2D picture(64, 32, Engine::TextureFormat::RGBA32, "wall", [&reads] {
    ++reads;
    return std::vector<uint8_t>(64 * 32 * 4, 7);
  });
  // Creating the picture does not call the reader; the first data() does.
  EXPECT_EQ(picture.HeldBytes(), 0u);
  EXPECT_EQ(picture.data()[0], 7);
  EXPECT_EQ(picture.HeldBytes(), picture.ByteSize());
  picture.ReleasePixels();
  EXPECT_EQ(picture.HeldBytes(), 0u);
  EXPECT_TRUE(picture.Released());
  EXPECT_EQ(picture.data()[0], 7);
  EXPECT_EQ(reads, 2);

  // Pixels the game made have no file to come back from: they stay.
  Engine::Texture2D mask(8, 8, Engine::TextureFormat::Alpha8, "mask", uint8_t{255});
  mask.ReleasePixels();
  EXPECT_EQ(mask.HeldBytes(), mask.ByteSize());
}
