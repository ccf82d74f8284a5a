/*
 * Cuts a masked sprite's quad into pieces, leaving out mask tiles whose alpha is nowhere above the
 * cut-off. The sprite's corners are first expressed in the mask's own coordinates (s, t); each
 * tile row is then matched to a band of the sprite, and runs of like tiles along it to spans of
 * that band. Each piece carries its share of the corners, texture coordinates and mask
 * coordinates. When the tiles cannot be used, the whole sprite comes back as a single piece.
 */
#include "platform/render/MaskedPieces.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Where world points fall in the mask's shape: (0, 0) at its first corner, (1, 1) at the third.
class MaskFrame {
 public:
  explicit MaskFrame(const Quad& mask)
      : origin_(mask.corners[0]), x_(mask.corners[1] - mask.corners[0]), y_(mask.corners[3] - mask.corners[0]),
        determinant_(x_.x * y_.y - x_.y * y_.x) {}
  bool Flat() const { return std::fabs(determinant_) < 1e-12f; }
  // Solves point = origin + s * x + t * y by Cramer's rule, so Flat() must be ruled out first.
  // With x = (2, 0), y = (0, 4) and d = (1, 1), the determinant is 8, s = 4 / 8 = 0.5 and t = 2 /
  // 8 = 0.25.
  Vec2 St(Vec2 point) const {
    const Vec2 d = point - origin_;
    return {(d.x * y_.y - d.y * y_.x) / determinant_, (x_.x * d.y - x_.y * d.x) / determinant_};
  }

 private:
  Vec2 origin_, x_, y_;
  float determinant_;
};

// The sprite's quad at (a, b), 0 to 1 along its first and last edges.
struct SpriteFrame {
  // Borrowed, so the quad must outlive the frame; pieces copy what they need from it.
  const Quad& quad;
  std::array<Vec2, 4> st;
  Vec2 At(float a, float b) const {
    // Corner 2 is not read: the quad is taken to be a parallelogram.
    return quad.corners[0] + (quad.corners[1] - quad.corners[0]) * a + (quad.corners[3] - quad.corners[0]) * b;
  }
  Vec2 StAt(float a, float b) const { return st[0] + (st[1] - st[0]) * a + (st[3] - st[0]) * b; }
  MaskedPiece Piece(float a0, float a1, float b0, float b1) const {
    MaskedPiece piece;
    piece.quad.corners = {At(a0, b0), At(a1, b0), At(a1, b1), At(a0, b1)};
    piece.quad.u0 = quad.u0 + (quad.u1 - quad.u0) * a0;
    piece.quad.u1 = quad.u0 + (quad.u1 - quad.u0) * a1;
    piece.quad.v0 = quad.v0 + (quad.v1 - quad.v0) * b0;
    piece.quad.v1 = quad.v0 + (quad.v1 - quad.v0) * b1;
    piece.quad.color = quad.color;
    piece.maskSt = {StAt(a0, b0), StAt(a1, b0), StAt(a1, b1), StAt(a0, b1)};
    return piece;
  }
};

// The part of [from, to] (either way round) within [low, high], as shares 0 to 1 of the way.
bool Overlap(float from, float to, float low, float high, float& first, float& last) {
  // A zero length has no shares and would divide by zero below.
  if (from == to) return false;
  first = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
  last = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
  // A mirrored range gives its shares backwards: from 1 to 0 within [0.25, 0.5] they are 0.75 and
  // 0.5, returned as 0.5 and 0.75.
  if (first > last) std::swap(first, last);
  return last > first;
}

}  // namespace

std::vector<MaskedPiece> PiecesInsideMask(const Quad& sprite, const MaskShape& mask) {
  const MaskFrame frame(mask.quad);
  if (frame.Flat()) return {};
  const SpriteFrame whole{sprite, {frame.St(sprite.corners[0]), frame.St(sprite.corners[1]),
                                   frame.St(sprite.corners[2]), frame.St(sprite.corners[3])}};
  const Vec2 along = whole.st[1] - whole.st[0], up = whole.st[3] - whole.st[0];
  constexpr float Slack = 1e-4f;
  // Tiles map to straight-edged parts of the sprite only when its edges run along the mask's.
  // Mirroring passes this test; a quarter turn does not.
  const bool upright = std::fabs(along.y) <= Slack * std::fabs(along.x) && std::fabs(up.x) <= Slack * std::fabs(up.y);
  const float maskWidth = mask.quad.u1 - mask.quad.u0, maskHeight = mask.quad.v1 - mask.quad.v0;
  if (!mask.tiles || !upright || maskWidth == 0 || maskHeight == 0) return {whole.Piece(0, 1, 0, 1)};

  // A tile edge at texel x (or y) lies at this s (or t).
  auto sOf = [&](float x) { return (x / static_cast<float>(mask.textureWidth) - mask.quad.u0) / maskWidth; };
  // Texels become texture coordinates, then a share of the mask's quad: at height 256 with v from
  // 0.25 to 0.75, y = 96 gives (0.375 - 0.25) / 0.5 = 0.25.
  auto tOf = [&](float y) { return (y / static_cast<float>(mask.textureHeight) - mask.quad.v0) / maskHeight; };
  const AlphaTiles& tiles = *mask.tiles;
  const float size = static_cast<float>(AlphaTiles::Size);
  std::vector<MaskedPiece> pieces;
  for (int row = 0; row < tiles.rows(); ++row) {
    float b0 = 0, b1 = 0;
    const float t0 = tOf(static_cast<float>(row) * size), t1 = tOf(static_cast<float>(row + 1) * size);
    if (!Overlap(whole.st[0].y, whole.st[3].y, std::max(0.0f, std::min(t0, t1)), std::min(1.0f, std::max(t0, t1)), b0, b1)) {
      continue;
    }
    // Each tile is hidden (nothing above the cut-off), shown all over, or shown in part.
    auto kind = [&](int column) {
      // The comparison is strict: at a cut-off of 0.5, alpha 128 passes (0.502) and 127 does not
      // (0.498).
      const auto above = [&](uint8_t alpha) { return static_cast<float>(alpha) / 255.0f > mask.alphaCutoff; };
      if (!above(tiles.MaxAlpha(column, row))) return 0;
      return above(tiles.MinAlpha(column, row)) ? 2 : 1;
    };
    for (int column = 0; column < tiles.columns();) {
      // Neighbours of one kind merge into one piece: kinds 0, 1, 1, 2 give a piece for columns 1
      // and 2 and another for column 3. Afterwards column is one past the run, so it marks the
      // run's far edge.
      const int first = column, runKind = kind(column);
      while (column < tiles.columns() && kind(column) == runKind) ++column;
      if (runKind == 0) continue;
      const float s0 = sOf(static_cast<float>(first) * size), s1 = sOf(static_cast<float>(column) * size);
      float a0 = 0, a1 = 0;
      if (Overlap(whole.st[0].x, whole.st[1].x, std::max(0.0f, std::min(s0, s1)), std::min(1.0f, std::max(s0, s1)), a0, a1)) {
        pieces.push_back(whole.Piece(a0, a1, b0, b1));
        pieces.back().whollyInside = runKind == 2;
      }
    }
  }
  return pieces;
}

}  // namespace Engine
