/*
 * Keeps two views of the same pixels: clean bits by row, which stamps write and counts read, and
 * dirty bits by column, which serve the searches. A stamp sets row bits and alpha bytes, then
 * flags the 64 x 64 blocks inside its changed box. A search walks the column view and, on meeting
 * dirt in a flagged block, rebuilds that block from the rows and looks again. The column view may
 * therefore show too much dirt but never too little. Searches are const yet write this cache, so
 * two threads must not search one mask at once.
 */
#include "game/cleaning/CleanMask.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "game/cleaning/BitRange.h"
#include "platform/core/FrameProfile.h"

namespace {

// In place: bit c of word r becomes bit r of word c.
void Transpose64(uint64_t a[64]) {
  // Swaps ever smaller squares of bits: 32 x 32 first, then 16 x 16, down to single bits. m
  // selects the low j bits of each group of 2j, so it becomes 0x0000FFFF0000FFFF once j is 16.
  uint64_t m = 0x00000000FFFFFFFFull;
  for (int j = 32; j != 0; j >>= 1, m ^= m << j) {
    // Visits only the k with bit j clear, so each pair k and k | j is swapped once: for j = 32, k
    // runs from 0 to 31, then (31 | 32) + 1 = 64 ends the loop.
    for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
      const uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
      a[k | j] ^= t;
      a[k] ^= t << j;
    }
  }
}

// Rounds up: 64 bits take one word, 65 take two and 0 take none.
int64_t Words(int64_t bits) { return (bits + 63) / 64; }

// Searches start one step from a pixel of the grid: only other values pay for a division.
int64_t Wrap(int64_t value, int64_t n) {
  if (value >= 0 && value < n) return value;
  if (value < 0 && value >= -n) return value + n;
  if (value >= n && value < 2 * n) return value - n;
  // The remainder takes the sign of value: for n = 10, -23 leaves -3, which becomes 7.
  const int64_t r = value % n;
  return r < 0 ? r + n : r;
}

int64_t Abs(int64_t value) { return value < 0 ? -value : value; }

}  // namespace

// Members are listed by hand: one added to the class but not here would start from its default in
// the copy.
CleanMask::CleanMask(const CleanMask& other)
    : width_(other.width_),
      height_(other.height_),
      cleanCount_(other.cleanCount_),
      wordsPerRow_(other.wordsPerRow_),
      wordsPerColumn_(other.wordsPerColumn_),
      cleanRows_(other.cleanRows_),
      dirtyColumns_(other.dirtyColumns_),
      columnDirtyCounts_(other.columnDirtyCounts_),
      summaryWordsPerColumn_(other.summaryWordsPerColumn_),
      columnWordsWithDirt_(other.columnWordsWithDirt_),
      columnsWithDirt_(other.columnsWithDirt_),
      staleBlocks_(other.staleBlocks_),
      texture_(std::make_shared<Engine::Texture2D>(*other.texture_)),
      spans_(other.spans_) {}

CleanMask& CleanMask::operator=(const CleanMask& other) {
  if (this != &other) {
    // Copying before moving leaves this mask as it was if the copy throws. The texture is a new
    // object afterwards, so holders of the earlier pointer keep the earlier picture.
    CleanMask copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool CleanMask::Reset(int width, int height) {
  const Engine::ProfileScope profile(Engine::ProfileArea::Mask);
  // Widened before multiplying, since an int product could overflow: 50000 x 50000 is 2.5 billion
  // pixels, above INT_MAX, and is refused.
  const bool valid = width > 0 && height > 0 && static_cast<int64_t>(width) * height <= INT_MAX;
  // A mask nobody has cleaned is already what a reset would make. A section's mask is set up when
  // the section is built and again when it becomes the one being cleaned: the second costs nothing.
  if (valid && width == width_ && height == height_ && cleanCount_ == 0) return true;
  width_ = valid ? width : 0;
  height_ = valid ? height : 0;
  cleanCount_ = 0;
  wordsPerRow_ = Words(width_);
  wordsPerColumn_ = Words(height_);
  cleanRows_.assign(static_cast<size_t>(wordsPerRow_ * height_), 0);
  dirtyColumns_.assign(static_cast<size_t>(wordsPerColumn_ * width_), 0);
  // Bits past the top row stay clear: at height 100 a column has two words and the second uses 36
  // bits. A set bit there would be found as a row off the grid.
  for (int64_t x = 0; x < width_; ++x) BitRange::Set(dirtyColumns_.data() + x * wordsPerColumn_, 0, height_ - 1);
  columnDirtyCounts_.assign(static_cast<size_t>(width_), height_);
  summaryWordsPerColumn_ = Words(wordsPerColumn_);
  columnWordsWithDirt_.assign(static_cast<size_t>(summaryWordsPerColumn_ * width_), 0);
  for (int64_t x = 0; x < width_; ++x) {
    BitRange::Set(columnWordsWithDirt_.data() + x * summaryWordsPerColumn_, 0, wordsPerColumn_ - 1);
  }
  columnsWithDirt_.assign(static_cast<size_t>(Words(width_)), 0);
  if (width_ > 0) BitRange::Set(columnsWithDirt_.data(), 0, width_ - 1);
  staleBlocks_.assign(static_cast<size_t>(Words(wordsPerRow_ * wordsPerColumn_)), 0);
  // A new object, so whoever shows the mask must fetch Texture() again after a reset.
  texture_ = std::make_shared<Engine::Texture2D>(width_, height_, Engine::TextureFormat::Alpha8, std::string{}, kDirtyAlpha);
  return valid;
}

bool CleanMask::IsPixelClean(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return (cleanRows_[static_cast<size_t>(y * wordsPerRow_ + (x >> 6))] >> (x & 63)) & 1;
}

CleanMask::Stamp CleanMask::CleanDisc(int64_t cx, int64_t cy, int64_t halfWidth, int64_t radius) {
  const Engine::ProfileScope profile(Engine::ProfileArea::Mask);
  Stamp stamp;
  if (radius < 0 || halfWidth < 0) return stamp;
  const int64_t y0 = std::max<int64_t>(0, cy - radius);
  const int64_t y1 = std::min<int64_t>(height_ - 1, cy + radius);
  const int64_t x0 = std::max<int64_t>(0, cx - halfWidth);
  const int64_t x1 = std::min<int64_t>(width_ - 1, cx + halfWidth);
  if (y0 > y1 || x0 > x1) return stamp;
  spans_.SetRadius(radius);
  uint8_t* const alpha = texture_->data();

  // Row spans give the count and the alpha bytes; the blocks they touched wait for the mirror.
  const int64_t rowLimit = std::max(Abs(x0 - cx), Abs(x1 - cx));
  int64_t cleaned = 0;
  // The changed box starts inside out, so the first row that cleans something sets all four sides.
  int64_t left = x1 + 1;
  int64_t right = x0 - 1;
  int64_t bottom = y1 + 1;
  int64_t top = y0 - 1;
  for (int64_t y = y0; y <= y1; ++y) {
    // With radius 5, the row 3 above the centre gets k = 4, as 16 + 9 = 25 still fits.
    const int64_t k = spans_.HalfSpan(y - cy, rowLimit);
    if (k < 0) continue;
    const int64_t a = std::max(x0, cx - k);
    const int64_t b = std::min(x1, cx + k);
    // Happens when the centre is off the grid: with cx = -5 and k = 4 the span ends at column -1,
    // left of x0 = 0.
    if (a > b) continue;
    const int64_t fresh = BitRange::Set(cleanRows_.data() + y * wordsPerRow_, a, b);
    // A row that was already clean neither grows the changed box nor flags a block.
    if (fresh == 0) continue;
    std::memset(alpha + y * width_ + a, kCleanAlpha, static_cast<size_t>(b - a + 1));
    cleaned += fresh;
    left = std::min(left, a);
    right = std::max(right, b);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  if (cleaned == 0) return stamp;
  // Flags every block the box overlaps, even one the disc itself missed; that costs a needless
  // rebuild at most. An unflagged block with changed rows would make searches return clean pixels.
  for (int64_t by = bottom >> 6; by <= top >> 6; ++by) {
    BitRange::Set(staleBlocks_.data(), by * wordsPerRow_ + (left >> 6), by * wordsPerRow_ + (right >> 6));
  }

  cleanCount_ += static_cast<int>(cleaned);
  stamp.cleaned = static_cast<int>(cleaned);
  stamp.changed = Engine::RectInt{static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left + 1),
                                  static_cast<int>(top - bottom + 1)};
  texture_->MarkChanged(stamp.changed);
  return stamp;
}

// Clips the square to the grid, so r = 2 around (0, 0) counts 3 x 3 = 9 pixels. A square wholly
// off the grid has counted == 0, which callers must check before dividing.
CleanMask::SquareCount CleanMask::CountSquare(int64_t cx, int64_t cy, int64_t r) const {
  SquareCount square;
  if (r < 0) return square;
  const int64_t x0 = std::max<int64_t>(0, cx - r);
  const int64_t x1 = std::min<int64_t>(width_ - 1, cx + r);
  const int64_t y0 = std::max<int64_t>(0, cy - r);
  const int64_t y1 = std::min<int64_t>(height_ - 1, cy + r);
  if (x0 > x1 || y0 > y1) return square;
  int64_t cleaned = 0;
  for (int64_t y = y0; y <= y1; ++y) cleaned += BitRange::Count(cleanRows_.data() + y * wordsPerRow_, x0, x1);
  square.counted = static_cast<int>((x1 - x0 + 1) * (y1 - y0 + 1));
  square.cleaned = static_cast<int>(cleaned);
  return square;
}

int CleanMask::CountDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
  const Engine::ProfileScope profile(Engine::ProfileArea::Mask);
  const int64_t xLow = std::clamp<int64_t>(std::min(x1, x2), 0, width_);
  const int64_t xHigh = std::clamp<int64_t>(std::max(x1, x2), 0, width_);
  const int64_t yLow = std::clamp<int64_t>(std::min(y1, y2), 0, height_);
  const int64_t yHigh = std::clamp<int64_t>(std::max(y1, y2), 0, height_);
  if (xLow >= xHigh || yLow >= yHigh) return 0;
  int64_t dirty = 0;
  for (int64_t y = yLow; y < yHigh; ++y) {
    // Count takes an inclusive end, hence xHigh - 1; the early return above guarantees at least
    // one column. Corners 5 and 2 cover columns 2 to 4.
    dirty += (xHigh - xLow) - BitRange::Count(cleanRows_.data() + y * wordsPerRow_, xLow, xHigh - 1);
  }
  return static_cast<int>(dirty);
}

bool CleanMask::FindFirstDirty(int sx, int sy, int dx, int dy, int& foundX, int& foundY) const {
  const Engine::ProfileScope profile(Engine::ProfileArea::Mask);
  if (width_ == 0 || height_ == 0) return false;
  const int columnStep = dx < 0 ? -1 : 1;
  const int rowStep = dy < 0 ? -1 : 1;
  // Starting one step on makes the start column the last one visited: with width 10, sx = 9 and
  // step +1 begin at column 0.
  const int64_t startColumn = Wrap(int64_t{sx} + columnStep, width_);
  const int64_t startRow = Wrap(int64_t{sy} + rowStep, height_);
  // The mirror only ever holds more dirt than the rows (stamps only clean), so a column it calls
  // clean is clean; one it calls dirty is checked block by block and loses its bit if it was not.
  for (;;) {
    const int64_t x = BitRange::FindCircular(columnsWithDirt_.data(), width_, startColumn, columnStep);
    if (x < 0) return false;
    const int64_t y = FindInColumn(x, startRow, rowStep);
    // No endless loop: FindInColumn gives -1 only once the column's dirty count has reached 0, and
    // SyncBlock then cleared its bit in columnsWithDirt_.
    if (y < 0) continue;
    foundX = static_cast<int>(x);
    foundY = static_cast<int>(y);
    return true;
  }
}

void CleanMask::SyncBlock(int64_t bx, int64_t by) const {
  BitRange::Clear(staleBlocks_.data(), by * wordsPerRow_ + bx, by * wordsPerRow_ + bx);
  uint64_t block[64];
  const int64_t y0 = by * 64;
  for (int64_t i = 0; i < 64; ++i) {
    // Rows past the top count as clean, so they never show up as dirt.
    block[i] = y0 + i < height_ ? cleanRows_[static_cast<size_t>((y0 + i) * wordsPerRow_ + bx)] : ~uint64_t{0};
  }
  Transpose64(block);
  // The last block of a row may be partial: at width 100, block 1 has 36 columns.
  const int64_t columns = std::min<int64_t>(64, width_ - bx * 64);
  for (int64_t c = 0; c < columns; ++c) {
    const int64_t x = bx * 64 + c;
    uint64_t& word = dirtyColumns_[static_cast<size_t>(x * wordsPerColumn_ + by)];
    const uint64_t dirty = ~block[c];
    // Dirt only disappears between resets, so equal counts mean equal words and there is nothing
    // more to update.
    const int64_t gone = BitRange::Popcount(word) - BitRange::Popcount(dirty);
    word = dirty;
    if (gone == 0) continue;
    // This bit must fall with the word's last dirt: FindInMirror takes a set bit as proof that the
    // word is not zero.
    if (dirty == 0) BitRange::Clear(columnWordsWithDirt_.data() + x * summaryWordsPerColumn_, by, by);
    int& count = columnDirtyCounts_[static_cast<size_t>(x)];
    count -= static_cast<int>(gone);
    if (count == 0) BitRange::Clear(columnsWithDirt_.data(), x, x);
  }
}

int64_t CleanMask::FindInColumn(int64_t x, int64_t start, int step) const {
  const int64_t bx = x >> 6;
  for (;;) {
    const int64_t y = FindInMirror(x, start, step);
    if (y < 0) return -1;
    const int64_t block = (y >> 6) * wordsPerRow_ + bx;
    if (((staleBlocks_[static_cast<size_t>(block >> 6)] >> (block & 63)) & 1) == 0) return y;
    // Each round clears one flag in this column, so the loop ends. The walk restarts from the same
    // row because the dirt it met may be gone.
    SyncBlock(bx, y >> 6);
  }
}

// The word holding start first, then the other words with dirt through the summary, then the
// start word's other side last. Returns the row of the first dirty bit met, or -1.
int64_t CleanMask::FindInMirror(int64_t x, int64_t start, int step) const {
  const uint64_t* words = dirtyColumns_.data() + x * wordsPerColumn_;
  const uint64_t* summary = columnWordsWithDirt_.data() + x * summaryWordsPerColumn_;
  const int64_t w0 = start >> 6;
  if (step > 0) {
    // Keeps the rows from start upwards: start = 70 is word 1, bits 6 to 63.
    const uint64_t here = words[w0] & (~uint64_t{0} << (start & 63));
    if (here != 0) return (w0 << 6) + std::countr_zero(here);
    int64_t w = BitRange::FindLowest(summary, w0 + 1, wordsPerColumn_ - 1);
    // Includes w0 again for the rows below start; its upper part was just found empty, so its
    // lowest bit is the right one.
    if (w < 0) w = BitRange::FindLowest(summary, 0, w0);
    return w < 0 ? -1 : (w << 6) + std::countr_zero(words[w]);
  }
  const uint64_t here = words[w0] & BitRange::WordMask(0, start & 63);
  if (here != 0) return (w0 << 6) + 63 - std::countl_zero(here);
  // For w0 = 0 the range is empty and FindHighest gives -1, which leads to the wrapped search.
  int64_t w = BitRange::FindHighest(summary, 0, w0 - 1);
  if (w < 0) w = BitRange::FindHighest(summary, w0, wordsPerColumn_ - 1);
  return w < 0 ? -1 : (w << 6) + 63 - std::countl_zero(words[w]);
}
