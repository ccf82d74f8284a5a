/*
 * Condenses a texture's alpha into a minimum and a maximum per tile, kept row by row in two
 * parallel arrays. A full read sizes the arrays and visits each tile, and a partial one revisits
 * the tiles around a changed rectangle. Both end in ReadTile, which overwrites a tile's pair from
 * the pixels.
 */
#include "platform/render/AlphaTiles.h"

#include <algorithm>

namespace Engine {

void AlphaTiles::Rebuild(const Texture2D& texture) {
  // Rounds up so that a partial last tile counts: 33 texels give (33 + 31) / 32 = 2 columns.
  columns_ = (texture.width() + Size - 1) / Size;
  rows_ = (texture.height() + Size - 1) / Size;
  min_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 255);
  max_.assign(min_.size(), 0);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) ReadTile(texture, column, row);
  }
}

void AlphaTiles::Update(const Texture2D& texture, RectInt changed) {
  if (columns_ != (texture.width() + Size - 1) / Size || rows_ != (texture.height() + Size - 1) / Size) {
    Rebuild(texture);
    return;
  }
  // A tile reads one texel beyond its edges: a change next to it counts too.
  const int left = std::max(0, changed.x - 1) / Size, bottom = std::max(0, changed.y - 1) / Size;
  // x + width is already one past the change: texels 24 to 31 give 32 / 32 = 1, and tile 1 does
  // read texel 31.
  const int right = std::min(columns_ - 1, (changed.x + changed.width) / Size);
  const int top = std::min(rows_ - 1, (changed.y + changed.height) / Size);
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) ReadTile(texture, column, row);
  }
}

bool AlphaTiles::Opaque() const {
  // With no tiles read yet, all_of on the empty range would give true.
  return !min_.empty() && std::all_of(min_.begin(), min_.end(), [](uint8_t alpha) { return alpha == 255; });
}

void AlphaTiles::ReadTile(const Texture2D& texture, int column, int row) {
  const int stride = texture.BytesPerPixel();
  // Alpha is the last byte of a texel in either format.
  const uint8_t* pixels = texture.data() + (stride - 1);
  // Column 1 reads texels 31 to 64 (x1 is exclusive), cut short at the texture's border.
  const int x0 = std::max(0, column * Size - 1), x1 = std::min(texture.width(), (column + 1) * Size + 1);
  const int y0 = std::max(0, row * Size - 1), y1 = std::min(texture.height(), (row + 1) * Size + 1);
  uint8_t low = 255, high = 0;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* texel = pixels + (static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x0)) *
                                        static_cast<size_t>(stride);
    for (int x = x0; x < x1; ++x, texel += stride) {
      low = std::min(low, *texel);
      high = std::max(high, *texel);
    }
  }
  min_[Index(column, row)] = low;
  max_[Index(column, row)] = high;
}

}  // namespace Engine
