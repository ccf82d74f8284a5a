/*
 * Packs boxes left to right on the current shelf and opens a new shelf above it when the row is
 * full. Reserve only hands out positions; filling in the pixels is up to the caller. When height
 * runs out it calls Grow, which swaps the texture and raises generation_, so holders of the old
 * texture or of coordinates computed from its height must refresh them.
 */
#include "platform/render/AtlasTexture.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

constexpr int Gap = 1;  // empty pixels between boxes, so filtering never bleeds

}  // namespace

AtlasTexture::AtlasTexture(TextureFormat format, int width, int firstHeight, int maxHeight, std::string name)
    : texture_(std::make_shared<Texture2D>(width, firstHeight, format, std::move(name))), maxHeight_(maxHeight) {
  texture_->MarkAllChanged();
}

bool AtlasTexture::Reserve(int width, int height, int& x, int& y) {
  // A box wider than a whole row would not fit after growing either, since only the height grows.
  if (width + Gap > texture_->width()) return false;
  if (shelfX_ + width + Gap > texture_->width()) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Tests the height the shelf would have with this box in it, and may double more than once for a
  // tall one.
  while (shelfY_ + std::max(shelfHeight_, height + Gap) > texture_->height()) {
    if (!Grow()) return false;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + Gap;
  shelfHeight_ = std::max(shelfHeight_, height + Gap);
  return true;
}

bool AtlasTexture::Grow() {
  const int height = texture_->height() * 2;
  // Doubling never goes past the limit: from 256 with a limit of 1000 it reaches 512 and then
  // refuses 1024.
  if (height > maxHeight_) return false;
  auto grown = std::make_shared<Texture2D>(texture_->width(), height, texture_->format(), texture_->name);
  // Rows are bottom-up, so the old atlas is the start of the new one.
  std::memcpy(grown->data(), texture_->data(), texture_->ByteSize());
  grown->MarkAllChanged();
  texture_ = std::move(grown);
  ++generation_;
  return true;
}

}  // namespace Engine
