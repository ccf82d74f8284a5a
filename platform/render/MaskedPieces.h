#pragma once
// A sprite shown only inside one mask, cut into the pieces worth drawing: each piece carries the
// sprite's texture coordinates and the mask's (s, t), 0 to 1 across the mask's shape, so that one
// pass can sample both. When the two lie upright to each other and the mask's alpha tiles are
// known, only the runs of tiles where the mask is above its cut-off come out, and those where it is
// above everywhere say so (they need no mask at all); otherwise the whole sprite comes out as one
// piece and the drawing tests each texel.
#include <array>
#include <vector>

#include "platform/render/AlphaTiles.h"
#include "platform/render/Quad.h"

namespace Engine {

struct MaskedPiece {
  Quad quad;
  std::array<Vec2, 4> maskSt;
  bool whollyInside = false;  // the mask is above its cut-off all over the piece
};

struct MaskShape {
  Quad quad;  // the mask sprite's corners and texture coordinates
  int textureWidth = 1, textureHeight = 1;
  const AlphaTiles* tiles = nullptr;
  float alphaCutoff = 0;
};

std::vector<MaskedPiece> PiecesInsideMask(const Quad& sprite, const MaskShape& mask);

}  // namespace Engine
