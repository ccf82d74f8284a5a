#pragma once
// The plain loops a cleanable surface is defined by: a bit per pixel for its clean state, an RGBA
// colour mirror converted whole into the alpha texture after every stamp (the whole upload),
// pixel-by-pixel scans and walks, rows outside and columns inside.
// Kept as the yardstick for the fast mask in tests and benchmarks.
#include <algorithm>
#include <cstdint>
#include <vector>

class ReferenceMask {
 public:
  static constexpr uint32_t kDirty = 0xFFFFFFFFu;  // RGBA (255, 255, 255, 255)
  static constexpr uint32_t kCleaned = 0x00FFFFFFu;  // RGBA (255, 255, 255, 0)

  void Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    cleanState_.assign(n, false);
    pixels_.assign(n, kDirty);
    // A new texture of the size: its bytes are all written by the upload.
    texture_.resize(n);
    cleanPixelsCount_ = 0;
    Upload();
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int CleanCount() const { return cleanPixelsCount_; }
  bool IsPixelClean(int x, int y) const { return cleanState_[Index(x, y)]; }
  const std::vector<uint8_t>& Texture() const { return texture_; }

  // The brush loop over the bounding box, then the whole-mask upload (tests that only set up
  // a state may skip it).
  int CleanDisc(int64_t cx, int64_t cy, int64_t w, int64_t h, bool upload = true) {
    int count = 0;
    const float fh = static_cast<float>(h);
    for (int64_t y = std::max<int64_t>(cy - h, 0); y <= std::min<int64_t>(cy + h, height_ - 1); ++y) {
      for (int64_t x = std::max<int64_t>(cx - w, 0); x <= std::min<int64_t>(cx + w, width_ - 1); ++x) {
        const float fx = static_cast<float>(x - cx);
        const float fy = static_cast<float>(y - cy);
        const size_t i = Index(static_cast<int>(x), static_cast<int>(y));
        if (fx * fx + fy * fy <= fh * fh && !cleanState_[i]) {
          cleanState_[i] = true;
          pixels_[i] = kCleaned;
          ++cleanPixelsCount_;
          ++count;
        }
      }
    }
    if (upload) Upload();
    return count;
  }

  void CountSquare(int64_t cx, int64_t cy, int64_t r, int& counted, int& cleaned) const {
    counted = 0;
    cleaned = 0;
    for (int64_t y = cy - r; y <= cy + r; ++y) {
      for (int64_t x = cx - r; x <= cx + r; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        ++counted;
        if (IsPixelClean(static_cast<int>(x), static_cast<int>(y))) ++cleaned;
      }
    }
  }

  int CountDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
    const int64_t xLow = std::clamp<int64_t>(std::min(x1, x2), 0, width_);
    const int64_t xHigh = std::clamp<int64_t>(std::max(x1, x2), 0, width_);
    const int64_t yLow = std::clamp<int64_t>(std::min(y1, y2), 0, height_);
    const int64_t yHigh = std::clamp<int64_t>(std::max(y1, y2), 0, height_);
    int count = 0;
    for (int64_t y = yLow; y < yHigh; ++y) {
      for (int64_t x = xLow; x < xHigh; ++x) {
        if (!IsPixelClean(static_cast<int>(x), static_cast<int>(y))) ++count;
      }
    }
    return count;
  }

  // Column after column from sx + dx, each column from sy + dy, wrapping; the start comes last.
  bool FindFirstDirty(int sx, int sy, int dx, int dy, int& foundX, int& foundY) const {
    int x = sx;
    for (int i = 0; i < width_; ++i) {
      x = Step(x, dx, width_);
      int y = sy;
      for (int j = 0; j < height_; ++j) {
        y = Step(y, dy, height_);
        if (!IsPixelClean(x, y)) {
          foundX = x;
          foundY = y;
          return true;
        }
      }
    }
    return false;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_); }

  // One step of a walk that wraps around the grid (start values lie on it).
  static int Step(int value, int step, int n) {
    value += step;
    if (value >= n) return 0;
    if (value < 0) return n - 1;
    return value;
  }

  // A whole upload: every colour converted into the alpha texture.
  void Upload() {
    for (size_t i = 0; i < pixels_.size(); ++i) texture_[i] = static_cast<uint8_t>(pixels_[i] >> 24);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<bool> cleanState_;
  std::vector<uint32_t> pixels_;
  std::vector<uint8_t> texture_;
  int cleanPixelsCount_ = 0;
};
