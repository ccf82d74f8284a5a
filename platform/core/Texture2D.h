#pragma once
// Pixels in memory. Writers mark what they changed; a backend uploads the changed rectangle once
// per frame. For the game every change counts as a whole upload.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

enum class TextureFormat { Alpha8, RGBA32 };

class Texture2D {
 public:
  // Every byte starts as fill.
  Texture2D(int width, int height, TextureFormat format, std::string name = {}, uint8_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  std::string name;

  // Rows from the bottom up, as uploaded.
  uint8_t* data() { return data_.data(); }
  const uint8_t* data() const { return data_.data(); }
  size_t ByteSize() const { return data_.size(); }

  // Marks a rectangle (clipped to the texture) or everything as changed.
  void MarkChanged(RectInt rect);
  void MarkAllChanged() { MarkChanged({0, 0, width_, height_}); }
  // Changes since the last take (empty when none); counts every change since creation.
  RectInt TakeChangedRect();
  // The same changes as a few separate rectangles, so that scattered brush stamps do not make
  // one rectangle over most of the texture. Taking either takes both.
  std::vector<RectInt> TakeChangedRects();
  const RectInt& PendingChangedRect() const { return changed_; }
  static constexpr size_t MaxChangedRects = 8;
  uint64_t version() const { return version_; }

 private:
  void AddChangedRect(RectInt added);
  static bool Touch(const RectInt& a, const RectInt& b);
  static long long Area(const RectInt& rect);

  int width_;
  int height_;
  TextureFormat format_;
  std::vector<uint8_t> data_;
  RectInt changed_;
  std::vector<RectInt> changedRects_;  // overlapping or touching changes merged
  uint64_t version_ = 0;
};

}  // namespace Engine
