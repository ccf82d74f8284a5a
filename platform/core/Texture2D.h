#pragma once
// Pixels in memory. Writers mark what they changed; a backend uploads the changed rectangle once
// per frame. For the game every change counts as a whole upload.
// A picture's texture knows its size from the start and reads its pixels from its file when
// they are first needed (through the picture loader, which may read them ahead of time).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

struct PictureLoading;

enum class TextureFormat { Alpha8, RGBA32 };

class Texture2D {
 public:
  // Gives a picture's pixels, rows bottom-up; throws when they cannot be read.
  using PixelSource = std::function<std::vector<uint8_t>()>;

  // Every byte starts as fill.
  Texture2D(int width, int height, TextureFormat format, std::string name = {}, uint8_t fill = 0);
  // A picture whose pixels come from source when first needed, through the loader of loading
  // (read on the spot when it has none).
  Texture2D(int width, int height, TextureFormat format, std::string name, PixelSource source,
            std::weak_ptr<const PictureLoading> loading = {});

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  std::string name;

  // Rows from the bottom up, as uploaded; a picture's are read first if they are not in memory.
  uint8_t* data() {
    EnsurePixels();
    return data_.data();
  }
  const uint8_t* data() const {
    EnsurePixels();
    return data_.data();
  }
  size_t ByteSize() const {
    return static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel());
  }

  // Memory the pixels take now: nothing for a picture whose pixels were let go.
  size_t HeldBytes() const { return data_.capacity(); }
  // False only for a picture whose pixels are not in memory now.
  bool HasPixels() const { return !source_ || loaded_; }
  // True from a release until the pixels are read again: the copy they went to (the GPU's) still
  // shows them, so read-ahead hints skip the picture.
  bool Released() const { return released_; }
  const PixelSource& Source() const { return source_; }
  const std::weak_ptr<const PictureLoading>& Loading() const { return loading_; }
  // The pixels a loader read; any other size than the texture's reads as transparent.
  void AdoptPixels(std::vector<uint8_t> pixels) const;
  // Lets go of a picture's pixels once they are copied elsewhere (its GPU copy); they are read
  // again if ever needed.
  void ReleasePixels();
  // A picture's file changed (it arrived after being read as nothing): its pixels are read again
  // when next needed, and every copy of them counts as changed.
  void ReadAgain();
  // A hint that finds the pixels released is kept, with its order, for when their copy goes.
  void KeepHintForWhenCopyGoes(uint64_t order) {
    if (released_) hintWhenCopyGoes_ = order;
  }
  // The copy a release counted on is gone: hints read the picture again. The order of a hint that
  // came meanwhile (0 when none): the caller gives it again, so the picture is read before it is
  // next drawn.
  uint64_t DropCopy() {
    released_ = false;
    return std::exchange(hintWhenCopyGoes_, 0);
  }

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

  void EnsurePixels() const;

  int width_;
  int height_;
  TextureFormat format_;
  // A picture's pixels are a cache of its file: filling it does not change the texture.
  mutable std::vector<uint8_t> data_;
  PixelSource source_;
  std::weak_ptr<const PictureLoading> loading_;
  mutable bool loaded_ = false;
  mutable bool released_ = false;
  uint64_t hintWhenCopyGoes_ = 0;
  RectInt changed_;
  std::vector<RectInt> changedRects_;  // overlapping or touching changes merged
  uint64_t version_ = 0;
};

}  // namespace Engine
