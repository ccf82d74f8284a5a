#pragma once
// The per-pixel clean state of one surface: Width x Height pixels, (x, y) with y from the bottom,
// linear index x + y * Width. Holds the clean bits row by row, the alpha bytes the mask texture
// shows (255 dirty, 0 clean, in texture order), and a column-major mirror of the dirty bits with
// per-column dirty counts so that searches along columns skip clean ground a word at a time.
#include <cstdint>
#include <span>
#include <vector>

#include "game/cleaning/BrushSpans.h"

// A rectangle of pixels; empty when width or height is 0.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  // Grows to cover other as well.
  void Include(const PixelRect& other);
};

class CleanMask {
 public:
  static constexpr uint8_t kDirtyAlpha = 255;
  static constexpr uint8_t kCleanAlpha = 0;

  struct Stamp {
    int cleaned = 0;
    PixelRect changed;
  };

  struct SquareCount {
    int counted = 0;
    int cleaned = 0;
  };

  // Every pixel dirty. Returns false (and holds an empty grid) when the size is not positive or
  // has more pixels than an int counts.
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

  std::span<const uint8_t> Alpha() const { return alpha_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int cleanCount_ = 0;
  int64_t wordsPerRow_ = 0;
  int64_t wordsPerColumn_ = 0;
  std::vector<uint64_t> cleanRows_;
  std::vector<uint64_t> dirtyColumns_;
  std::vector<int> columnDirtyCounts_;
  std::vector<uint64_t> columnsWithDirt_;
  std::vector<uint8_t> alpha_;
  BrushSpans spans_;
};
