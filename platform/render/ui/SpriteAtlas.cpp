/*
 * Turns a sprite into the texture and coordinates it is drawn with. Find keeps one record for each
 * source texture: the first sighting tries to give the picture a place in the atlas and copies it
 * there with repeated edges, and a later change of version copies it again. OpacityOf then scans
 * the alpha once for each pairing of rectangle and borders and remembers the answer in that
 * record. Coordinates are divided by the texture's size at the time of the call, so they hold only
 * while that size does.
 */
#include "platform/render/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// Each picture's edge pixels repeat this far around it, so filtering at its border never picks up a
// neighbour.
constexpr int Pad = 2;
constexpr int WhiteSize = 4;

// Whether the texels of the rectangle, and the neighbours filtering blends in at its edges, all
// have full alpha. The picture lies at (x, y) in the texture; texels outside it repeat its edge.
bool AllOpaque(const Texture2D& texture, int x, int y, Vec2 pictureSize, Rect part) {
  // An empty part counts as not opaque, as when the borders take up the sprite's whole width and
  // leave no centre.
  if (part.width <= 0 || part.height <= 0) return false;
  const int width = static_cast<int>(pictureSize.x), height = static_cast<int>(pictureSize.y);
  // Filtering at an edge reads one texel further out. A part with x = 4 and width = 8 covers
  // columns 4 to 11, and columns 3 to 12 are checked. Clamping to the picture is enough because
  // the texels outside it repeat its edge.
  const int x0 = std::clamp(static_cast<int>(std::floor(part.x)) - 1, 0, width - 1);
  const int x1 = std::clamp(static_cast<int>(std::ceil(part.x + part.width)), 0, width - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(part.y)) - 1, 0, height - 1);
  const int y1 = std::clamp(static_cast<int>(std::ceil(part.y + part.height)), 0, height - 1);
  const uint8_t* pixels = texture.data();
  for (int row = y0; row <= y1; ++row) {
    const uint8_t* line = pixels + (static_cast<size_t>(y + row) * static_cast<size_t>(texture.width()) +
                                    static_cast<size_t>(x)) * 4;
    for (int column = x0; column <= x1; ++column) {
      if (line[static_cast<size_t>(column) * 4 + 3] != 255) return false;
    }
  }
  return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : atlas_(TextureFormat::RGBA32, 1024, 512, 2048, "InterfaceAtlas") {
  atlas_.Reserve(WhiteSize, WhiteSize, whiteX_, whiteY_);
  Texture2D& texture = *atlas_.texture();
  for (int y = 0; y < WhiteSize; ++y) {
    // Every byte of the spot becomes 255, so its colour is white and its alpha full.
    std::memset(texture.data() + (static_cast<size_t>(whiteY_ + y) * texture.width() + whiteX_) * 4, 255,
                WhiteSize * 4);
  }
}

TextureRegion SpriteAtlas::White() const {
  const auto width = static_cast<float>(atlas_.texture()->width());
  const auto height = static_cast<float>(atlas_.texture()->height());
  // Both corners of the region are the spot's centre, so every vertex samples the same point. With
  // two texels of white on each side, filtering never reaches another picture. At whiteX_ = 0 in a
  // texture 1024 wide, u is 2 / 1024.
  const float u = (static_cast<float>(whiteX_) + WhiteSize * 0.5f) / width;
  const float v = (static_cast<float>(whiteY_) + WhiteSize * 0.5f) / height;
  return {atlas_.texture(), u, v, u, v, true, true};
}

// The reference points into packed.opacity, so it is good only until that list next grows or is
// cleared.
const SpriteAtlas::Opacity& SpriteAtlas::OpacityOf(Packed& packed, const Sprite& sprite) const {
  const Rect& r = sprite.rect();
  const SpriteBorder& b = sprite.border;
  for (const Opacity& known : packed.opacity) {
    // The borders are part of the key because they decide the centre: two sprites with the same
    // rectangle but different borders need separate answers.
    if (known.rect == r && known.border == b) return known;
  }
  Opacity found{r, b};
  const Texture2D& source = *sprite.texture();
  // A large picture whose pixels were let go stays "not opaque" rather than being read again.
  const bool inAtlas = packed.x >= 0;
  // A packed picture is read from the atlas, since its own pixels may have been released. The scan
  // steps four bytes a texel, so other formats keep both flags false.
  if (source.format() == TextureFormat::RGBA32 && (inAtlas || source.HasPixels())) {
    const Texture2D& texture = inAtlas ? *atlas_.texture() : source;
    const int x = inAtlas ? packed.x : 0, y = inAtlas ? packed.y : 0;
    const Vec2 size{static_cast<float>(source.width()), static_cast<float>(source.height())};
    // A fully opaque rectangle settles the centre without a second scan. Otherwise a sprite 30
    // wide with left and right borders of 10 has columns 10 to 19 as its centre, and columns 9 to
    // 20 are checked.
    found.opaque = AllOpaque(texture, x, y, size, r);
    found.opaqueCenter =
        found.opaque ||
        AllOpaque(texture, x, y, size, {r.x + b.left, r.y + b.bottom, r.width - b.left - b.right, r.height - b.bottom - b.top});
  }
  packed.opacity.push_back(found);
  return packed.opacity.back();
}

TextureRegion SpriteAtlas::Find(const Sprite& sprite) {
  const std::shared_ptr<Texture2D>& source = sprite.texture();
  // The key is a bare address, which a new texture can reuse after an old one is destroyed. The
  // weak pointer tells them apart: once expired it locks to null, so the record is made afresh.
  Packed& packed = packed_[source.get()];
  const bool known = packed.source.lock() == source;
  if (!known) {
    packed = Packed{source, source->version(), -1, -1, {}};
    const bool small = source->width() > 0 && source->height() > 0 && source->width() <= MaxPackedSize &&
                       source->height() <= MaxPackedSize;
    int x = 0, y = 0;
    // Reserve comes last in the condition, so a picture that is too large or in another format
    // takes up no room. If it fails, the position stays at -1.
    if (small && source->format() == TextureFormat::RGBA32 &&
        atlas_.Reserve(source->width() + 2 * Pad, source->height() + 2 * Pad, x, y)) {
      // The stored position is that of the picture itself, inside its padding; Copy writes up to
      // Pad texels before it.
      packed.x = x + Pad;
      packed.y = y + Pad;
      Copy(*source, packed.x, packed.y);
      // A picture never changes: the atlas's copy is enough, and its file can give the pixels again.
      if (source->Source()) source->ReleasePixels();
    }
  } else if (packed.version != source->version()) {
    // New pixels may have different alpha, so the remembered opacity is dropped along with the old
    // version.
    packed.version = source->version();
    packed.opacity.clear();
    if (packed.x >= 0) Copy(*source, packed.x, packed.y);
  }
  const Rect& rect = sprite.rect();
  const Opacity& opacity = OpacityOf(packed, sprite);
  if (packed.x < 0) {
    // The lower limit of 1 keeps a texture without size from dividing by zero.
    const auto width = static_cast<float>(std::max(1, source->width()));
    const auto height = static_cast<float>(std::max(1, source->height()));
    return {source,          rect.x / width,         rect.y / height, (rect.x + rect.width) / width,
            (rect.y + rect.height) / height, opacity.opaque, opacity.opaqueCenter};
  }
  const auto width = static_cast<float>(atlas_.texture()->width());
  const auto height = static_cast<float>(atlas_.texture()->height());
  // The sprite's rectangle is relative to its picture. A picture at 102 with rect.x = 10 and a
  // width of 20 spans 112 to 132 in the atlas.
  const float x = static_cast<float>(packed.x) + rect.x;
  const float y = static_cast<float>(packed.y) + rect.y;
  return {atlas_.texture(), x / width, y / height, (x + rect.width) / width, (y + rect.height) / height,
          opacity.opaque,   opacity.opaqueCenter};
}

// Needs the source's pixels in memory at four bytes a texel, and a place with Pad texels free on
// all sides.
void SpriteAtlas::Copy(const Texture2D& source, int x, int y) {
  Texture2D& atlas = *atlas_.texture();
  const int width = source.width();
  const int height = source.height();
  for (int row = -Pad; row < height + Pad; ++row) {
    // Rows above and below the picture read its first or last row, so the padding includes the
    // corners.
    const int from = std::clamp(row, 0, height - 1);
    const uint8_t* in = source.data() + static_cast<size_t>(from) * static_cast<size_t>(width) * 4;
    uint8_t* out = atlas.data() + (static_cast<size_t>(y + row) * static_cast<size_t>(atlas.width()) + static_cast<size_t>(x)) * 4;
    std::memcpy(out, in, static_cast<size_t>(width) * 4);
    for (int pad = 1; pad <= Pad; ++pad) {
      std::memcpy(out - pad * 4, in, 4);
      std::memcpy(out + (width - 1 + pad) * 4, in + (width - 1) * 4, 4);
    }
  }
  // The changed area includes the padding, which was rewritten too.
  atlas.MarkChanged({x - Pad, y - Pad, width + 2 * Pad, height + 2 * Pad});
}

}  // namespace Engine
