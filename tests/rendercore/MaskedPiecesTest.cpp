#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/render/AlphaTiles.h"
#include "platform/render/MaskedPieces.h"

using namespace Engine;

namespace {

constexpr int Side = AlphaTiles::Size;

void Fill(Texture2D& texture, RectInt rect, uint8_t alpha) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::memset(texture.data() + static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(rect.x),
                alpha, static_cast<size_t>(rect.width));
  }
}

TEST(AlphaTiles, EachTileReadsOneTexelBeyondItsEdges) {
  // Two tiles and a bit across, one tile up.
  Texture2D mask(2 * Side + 6, Side, TextureFormat::Alpha8);
  AlphaTiles tiles;
  tiles.Rebuild(mask);
  ASSERT_EQ(tiles.columns(), 3);
  ASSERT_EQ(tiles.rows(), 1);
  struct Case {
    int x;
    uint8_t expectedMax[3];
  };
  // A texel on a tile's first column is within reach of filtering from the tile before.
  const Case cases[] = {{Side + 1, {0, 255, 0}}, {Side, {255, 255, 0}}, {Side - 1, {255, 255, 0}}, {2 * Side + 5, {0, 0, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Fill(mask, {c.x, 3, 1, 1}, 255);
    tiles.Update(mask, {c.x, 3, 1, 1});
    for (int column = 0; column < 3; ++column) EXPECT_EQ(tiles.MaxAlpha(column, 0), c.expectedMax[column]) << column;
    Fill(mask, {c.x, 3, 1, 1}, 0);
    tiles.Update(mask, {c.x, 3, 1, 1});
    for (int column = 0; column < 3; ++column) EXPECT_EQ(tiles.MaxAlpha(column, 0), 0) << column;
  }
}

TEST(AlphaTiles, OpaqueOnlyWhenEveryTexelIsFull) {
  Texture2D picture(40, 3, TextureFormat::RGBA32, "picture", uint8_t{255});
  AlphaTiles tiles;
  tiles.Rebuild(picture);
  EXPECT_TRUE(tiles.Opaque());
  picture.data()[(2 * 40 + 39) * 4 + 3] = 254;
  tiles.Update(picture, {39, 2, 1, 1});
  EXPECT_FALSE(tiles.Opaque());
  EXPECT_EQ(tiles.MinAlpha(1, 0), 254);
}

Quad Rectangle(Vec2 low, Vec2 high) {
  Quad quad;
  quad.corners = {low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
  return quad;
}

// A mask of 2 x 2 tiles over the world square (0, 0) to (2, 2).
class MaskedPiecesTest : public ::testing::Test {
 protected:
  MaskedPiecesTest() {
    shape.quad = Rectangle({0, 0}, {2, 2});
    shape.textureWidth = shape.textureHeight = 2 * Side;
  }
  void Retile() {
    tiles.Rebuild(texture);
    shape.tiles = &tiles;
  }
  Texture2D texture{2 * Side, 2 * Side, TextureFormat::Alpha8};
  AlphaTiles tiles;
  MaskShape shape;
};

TEST_F(MaskedPiecesTest, FullRowsNeedNoMaskPartRowsDoAndEmptyTilesAreLeftOut) {
  // The bottom row of tiles full (and the texel row above it, so that filtering finds it full too),
  // the top right tile partly, the top left empty.
  Fill(texture, {0, 0, 2 * Side, Side + 1}, 255);
  Fill(texture, {Side + 4, Side + 8, 2, 2}, 255);
  Retile();
  // The sprite covers the mask's right half and sticks out above it.
  Quad sprite = Rectangle({1, 0}, {2, 3});
  const std::vector<MaskedPiece> pieces = PiecesInsideMask(sprite, shape);
  ASSERT_EQ(pieces.size(), 2u);
  const MaskedPiece& full = pieces[0];
  EXPECT_TRUE(full.whollyInside);
  EXPECT_EQ(full.quad.corners[0], (Vec2{1, 0}));
  EXPECT_EQ(full.quad.corners[2], (Vec2{2, 1}));
  EXPECT_FLOAT_EQ(full.quad.v1, 1.0f / 3);
  const MaskedPiece& part = pieces[1];
  EXPECT_FALSE(part.whollyInside);
  // Only the top right tile, and not above the mask's shape.
  EXPECT_EQ(part.quad.corners[0], (Vec2{1, 1}));
  EXPECT_EQ(part.quad.corners[2], (Vec2{2, 2}));
  EXPECT_FLOAT_EQ(part.quad.v0, 1.0f / 3);
  EXPECT_FLOAT_EQ(part.quad.v1, 2.0f / 3);
  EXPECT_EQ(part.maskSt[0], (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(part.maskSt[2], (Vec2{1, 1}));
}

TEST_F(MaskedPiecesTest, AnEmptyMaskLeavesNothingToDraw) {
  Retile();
  EXPECT_TRUE(PiecesInsideMask(Rectangle({0, 0}, {2, 2}), shape).empty());
}

TEST_F(MaskedPiecesTest, WithoutTilesOrUprightShapesTheWholeSpriteIsOnePiece) {
  Fill(texture, {0, 0, 4, 4}, 255);
  Retile();
  Quad turned;
  turned.corners = {Vec2{1, 0}, Vec2{2, 1}, Vec2{1, 2}, Vec2{0, 1}};
  for (bool withTiles : {false, true}) {
    SCOPED_TRACE(withTiles);
    shape.tiles = withTiles ? &tiles : nullptr;
    const Quad& sprite = withTiles ? turned : Rectangle({0, 0}, {1, 1});
    const std::vector<MaskedPiece> pieces = PiecesInsideMask(sprite, shape);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces[0].whollyInside);
    EXPECT_EQ(pieces[0].quad.corners, sprite.corners);
    // Each corner where it falls in the mask's shape.
    EXPECT_EQ(pieces[0].maskSt[1], (Vec2{sprite.corners[1].x / 2, sprite.corners[1].y / 2}));
  }
}

TEST_F(MaskedPiecesTest, AMaskWithoutAreaHasNoInside) {
  Retile();
  shape.quad = Rectangle({0, 0}, {2, 0});
  EXPECT_TRUE(PiecesInsideMask(Rectangle({0, 0}, {1, 1}), shape).empty());
}

}  // namespace
