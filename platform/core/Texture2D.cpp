/*
 * Holds a pixel buffer, filled at construction or read from a source on first use, and a record of
 * what changed in it. For a picture, EnsurePixels has a loader finish the reading, AdoptPixels
 * stores the result, and ReleasePixels or ReadAgain empties the buffer so that the next access
 * reads again. Changes are kept both as one enclosing rectangle and as a short list of separate
 * ones, and taking either clears both.
 */
#include "platform/core/Texture2D.h"

#include <algorithm>

#include "platform/core/PictureLoader.h"

namespace Engine {

// Negative sizes become 0. The buffer's size uses width_, height_ and format_, so these must stay
// declared before data_.
Texture2D::Texture2D(int width, int height, TextureFormat format, std::string textureName, uint8_t fill)
    : name(std::move(textureName)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()), fill) {
  MarkAllChanged();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string textureName, PixelSource source,
                     std::weak_ptr<const PictureLoading> loading)
    : name(std::move(textureName)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      source_(std::move(source)),
      loading_(std::move(loading)) {
  MarkAllChanged();
}

void Texture2D::EnsurePixels() const {
  if (HasPixels()) return;
  if (PictureLoader* loader = PictureLoader::Of(*this)) {
    loader->Finish(*this);
  } else {
    LazyPictureLoader().Finish(*this);
  }
}

// A wrong size is replaced by zeros, so the buffer matches ByteSize and data() can be indexed over
// the whole texture. It still counts as loaded, so a bad picture is not read again at every
// access.
void Texture2D::AdoptPixels(std::vector<uint8_t> pixels) const {
  if (pixels.size() == ByteSize()) {
    data_ = std::move(pixels);
  } else {
    data_.assign(ByteSize(), 0);
  }
  loaded_ = true;
  released_ = false;
}

void Texture2D::ReleasePixels() {
  // Without a source the pixels could not be read back, so they stay.
  if (!source_) return;
  // A swap, not "= {}": assigning an empty list keeps the buffer, and every picture ever drawn
  // stayed in memory next to its GPU copy.
  std::vector<uint8_t>().swap(data_);
  loaded_ = false;
  released_ = true;
}

void Texture2D::ReadAgain() {
  if (!source_) return;
  std::vector<uint8_t>().swap(data_);
  loaded_ = false;
  // Unlike after a release, the copy made elsewhere is out of date too, so hints must not skip the
  // picture.
  released_ = false;
  MarkAllChanged();
}

void Texture2D::MarkChanged(RectInt rect) {
  const int x0 = std::max(rect.x, 0);
  const int y0 = std::max(rect.y, 0);
  // An x of -5 with width 10 is clipped to 0..5, a width of 5.
  const int x1 = std::min(rect.x + rect.width, width_);
  const int y1 = std::min(rect.y + rect.height, height_);
  // Counts even a change that lies wholly outside the texture.
  ++version_;
  if (x1 <= x0 || y1 <= y0) return;
  const RectInt added{x0, y0, x1 - x0, y1 - y0};
  changed_ = RectInt::Union(changed_, added);
  AddChangedRect(added);
}

void Texture2D::AddChangedRect(RectInt added) {
  // Absorb every rectangle the new one overlaps or touches; a grown one may reach further ones.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < changedRects_.size(); ++i) {
      if (Touch(changedRects_[i], added)) {
        added = RectInt::Union(added, changedRects_[i]);
        changedRects_.erase(changedRects_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        // The erase shifted the list and the new rectangle grew, so the scan starts over.
        break;
      }
    }
  }
  if (changedRects_.size() < MaxChangedRects) {
    changedRects_.push_back(added);
    return;
  }
  // Too many: join the new one to the rectangle it grows least.
  size_t best = 0;
  // -1 means no candidate yet.
  long long bestGrowth = -1;
  for (size_t i = 0; i < changedRects_.size(); ++i) {
    const RectInt joined = RectInt::Union(changedRects_[i], added);
    const long long growth = Area(joined) - Area(changedRects_[i]);
    if (bestGrowth < 0 || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  const RectInt joined = RectInt::Union(changedRects_[best], added);
  // With the list at its limit of 8, this leaves 7, so the call below has room and does not get
  // here again.
  changedRects_.erase(changedRects_.begin() + static_cast<std::ptrdiff_t>(best));
  // The join may now overlap others: adding it again merges them.
  AddChangedRect(joined);
}

bool Texture2D::Touch(const RectInt& a, const RectInt& b) {
  // With <=, shared edges count: x 0 with width 10 touches a rectangle starting at x 10.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

long long Texture2D::Area(const RectInt& rect) {
  // Widened before multiplying, so a large area does not overflow int.
  return static_cast<long long>(rect.width) * static_cast<long long>(rect.height);
}

RectInt Texture2D::TakeChangedRect() {
  const RectInt taken = changed_;
  changed_ = {};
  changedRects_.clear();
  return taken;
}

std::vector<RectInt> Texture2D::TakeChangedRects() {
  std::vector<RectInt> taken;
  taken.swap(changedRects_);
  changed_ = {};
  return taken;
}

}  // namespace Engine
