/*
 * Packs glyph boxes into a texture, shelf by shelf. Reserve must come first, as it picks the place
 * and may replace the texture; Write then copies pixels there. Growth keeps pixel positions but
 * changes the height, so normalised coordinates made earlier go stale, which generation() reveals.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

constexpr int Gap = 1;  // empty pixels between boxes, so filtering never bleeds

}  // namespace

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture2D>(Width, FirstHeight, TextureFormat::Alpha8, "GlyphAtlas")) {
  texture_->MarkAllChanged();
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
  if (width + Gap > Width) return false;
  // With the pen at 1000, a box 30 wide needs 1031 of 1024 pixels, so a new shelf opens above the
  // tallest box of this one.
  if (shelfX_ + width + Gap > Width) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  while (shelfY_ + std::max(shelfHeight_, height + Gap) > texture_->height()) {
    if (!Grow()) return false;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + Gap;
  shelfHeight_ = std::max(shelfHeight_, height + Gap);
  return true;
}

void GlyphAtlas::Write(int x, int y, int width, int height, const unsigned char* topDownRows) {
  // The texture holds rows bottom-up.
  for (int row = 0; row < height; ++row) {
    std::memcpy(texture_->data() + static_cast<size_t>(y + height - 1 - row) * Width + static_cast<size_t>(x),
                topDownRows + static_cast<size_t>(row) * static_cast<size_t>(width), static_cast<size_t>(width));
  }
  texture_->MarkChanged({x, y, width, height});
}

bool GlyphAtlas::Grow() {
  // Doubling from 256 reaches 4096 after four steps; the next is refused.
  const int height = texture_->height() * 2;
  if (height > MaxHeight) return false;
  auto grown = std::make_shared<Texture2D>(Width, height, TextureFormat::Alpha8, texture_->name);
  // Rows are bottom-up, so the old atlas is the start of the new one.
  std::memcpy(grown->data(), texture_->data(), texture_->ByteSize());
  grown->MarkAllChanged();
  texture_ = std::move(grown);
  ++generation_;
  return true;
}

}  // namespace Engine
