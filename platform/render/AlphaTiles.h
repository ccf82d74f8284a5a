#pragma once
// The least and greatest alpha of each square tile of a texture, kept up to date as rectangles of
// it change: a drawing that shows only where a mask is above its cut-off can leave out the tiles
// where it is nowhere above, and tell an opaque picture from one that lets anything through.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

namespace Engine {

class AlphaTiles {
 public:
  static constexpr int Size = 32;  // texels a side

  void Rebuild(const Texture2D& texture);
  // Only the tiles the rectangle touches are read again.
  void Update(const Texture2D& texture, RectInt changed);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Over the tile and one texel around it: as far as filtering a texel inside it reaches.
  uint8_t MinAlpha(int column, int row) const { return min_[Index(column, row)]; }
  uint8_t MaxAlpha(int column, int row) const { return max_[Index(column, row)]; }
  // Every texel fully opaque.
  bool Opaque() const;

 private:
  size_t Index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  void ReadTile(const Texture2D& texture, int column, int row);

  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> min_, max_;
};

}  // namespace Engine
