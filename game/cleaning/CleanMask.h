#pragma once
// The per-pixel clean state of one surface: Width x Height pixels, (x, y) with y from the bottom,
// linear index x + y * Width. Holds the clean bits row by row, the alpha-only mask texture whose
// bytes it writes (255 dirty, 0 clean) and marks where they changed, and a column-major mirror of
// the dirty bits with per-column dirty counts so that searches along columns skip clean ground a
// word at a time. Stamps only flag the 64 x 64 blocks they touched; a search brings up to date
// (one bit transpose each) only the flagged blocks it walks through.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/cleaning/BrushSpans.h"
#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

class CleanMask {
 public:
  static constexpr uint8_t kDirtyAlpha = 255;
  static constexpr uint8_t kCleanAlpha = 0;

  struct Stamp {
    int cleaned = 0;
    Engine::RectInt changed;
  };

  struct SquareCount {
    int counted = 0;
    int cleaned = 0;
  };

  CleanMask() = default;
  // Copies own their texture: a copied surface never draws into the original's mask.
  CleanMask(const CleanMask& other);
  CleanMask& operator=(const CleanMask& other);
  CleanMask(CleanMask&&) = default;
  CleanMask& operator=(CleanMask&&) = default;

  // Every pixel dirty, in a new texture unless the mask is still untouched at that size. Returns
  // false (and holds an empty grid) when the size is not positive or has more pixels than an int
  // counts.
  bool Reset(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int PixelsCount() const { return width_ * height_; }
  int CleanCount() const { return cleanCount_; }

  // False for pixels off the grid.
  bool IsPixelClean(int x, int y) const;

  // Cleans the pixels (x, y) of the grid with |x - cx| <= halfWidth, |y - cy| <= radius and
  // (x - cx)^2 + (y - cy)^2 <= radius^2 in single precision.
  Stamp CleanDisc(int64_t cx, int64_t cy, int64_t halfWidth, int64_t radius);

  // Pixels of the grid in the square of half side r around (cx, cy), and the clean ones among them.
  SquareCount CountSquare(int64_t cx, int64_t cy, int64_t r) const;

  // Dirty pixels with x in [min(x1, x2), max(x1, x2)) and y likewise, bounds clamped to the grid.
  int CountDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;

  // The first dirty pixel met when visiting columns sx + dx, sx + 2dx, ... (wrapping, sx last) and
  // in each of them rows sy + dy, sy + 2dy, ... (wrapping, sy last). dx and dy are +1 or -1.
  bool FindFirstDirty(int sx, int sy, int dx, int dy, int& foundX, int& foundY) const;

  const std::shared_ptr<Engine::Texture2D>& Texture() const { return texture_; }
  std::span<const uint8_t> Alpha() const { return {texture_->data(), texture_->ByteSize()}; }

 private:
  int width_ = 0;
  int height_ = 0;
  int cleanCount_ = 0;
  int64_t wordsPerRow_ = 0;
  int64_t wordsPerColumn_ = 0;
  // Brings the mirror's columns of one block up to date with its rows.
  void SyncBlock(int64_t bx, int64_t by) const;
  // First dirty row met from start in direction step along column x, wrapping; -1 if none. Brings
  // up to date only the flagged blocks the walk meets.
  int64_t FindInColumn(int64_t x, int64_t start, int step) const;
  // The same on the mirror as it stands.
  int64_t FindInMirror(int64_t x, int64_t start, int step) const;

  std::vector<uint64_t> cleanRows_;
  // The mirror is a cache of the rows: searches, which do not change the state, refresh it.
  mutable std::vector<uint64_t> dirtyColumns_;
  mutable std::vector<int> columnDirtyCounts_;
  // Per column, one bit per mirror word that still holds dirt.
  int64_t summaryWordsPerColumn_ = 0;
  mutable std::vector<uint64_t> columnWordsWithDirt_;
  mutable std::vector<uint64_t> columnsWithDirt_;
  // One bit per 64 x 64 block (bx + by * wordsPerRow_) whose rows changed since the mirror saw them.
  mutable std::vector<uint64_t> staleBlocks_;
  std::shared_ptr<Engine::Texture2D> texture_ = std::make_shared<Engine::Texture2D>(0, 0, Engine::TextureFormat::Alpha8);
  BrushSpans spans_;
};
