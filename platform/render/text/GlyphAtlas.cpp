/*
 * Keeps one atlas entry per face id and glyph, drawn when first asked for or handed in already
 * drawn through Insert. Both ways end in Place, which copies the bitmap into the shared texture
 * and marks the changed area.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <cstring>

#include "platform/core/Log.h"

namespace Engine {

GlyphAtlas::GlyphAtlas()
    : atlas_(std::make_unique<AtlasTexture>(TextureFormat::Alpha8, Width, 256, MaxHeight, "GlyphAtlas")) {}

const AtlasGlyph& GlyphAtlas::Glyph(FontFace& face, uint32_t glyph) {
  const uint64_t key = Key(face.id(), glyph);
  const auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  SdfBitmap bitmap;
  // The result can be ignored: a failed drawing leaves the bitmap blank, and the blank is stored,
  // so the glyph is not tried again.
  face.RenderSdf(glyph, Spread, bitmap);
  ++renderedOnDemand_;
  return Place(key, bitmap);
}

void GlyphAtlas::Insert(int faceId, uint32_t glyph, const SdfBitmap& bitmap) {
  const uint64_t key = Key(faceId, glyph);
  // A glyph already in the atlas stays as it is, so a second bitmap for it takes no space.
  if (!glyphs_.contains(key)) Place(key, bitmap);
}

const AtlasGlyph& GlyphAtlas::Place(uint64_t key, const SdfBitmap& bitmap) {
  AtlasGlyph placed;
  int x = 0, y = 0;
  if (bitmap.width <= 0 || bitmap.height <= 0) {
    // A blank: nothing to draw.
  } else if (atlas_->Reserve(bitmap.width, bitmap.height, x, y)) {
    // Bitmaps hold rows top-down; textures bottom-up.
    Texture2D& texture = *atlas_->texture();
    for (int row = 0; row < bitmap.height; ++row) {
      std::memcpy(texture.data() + static_cast<size_t>(y + bitmap.height - 1 - row) * Width + static_cast<size_t>(x),
                  bitmap.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.width),
                  static_cast<size_t>(bitmap.width));
    }
    texture.MarkChanged({x, y, bitmap.width, bitmap.height});
    placed = {x, y, bitmap.width, bitmap.height, static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
  } else if (!warnedFull_) {
    Log::Error("The glyph atlas is full at {0} x {1} pixels; later glyphs are left blank", Width, atlas_->maxHeight());
    warnedFull_ = true;
  }
  // Reached by blanks and by glyphs that found no room too; their empty entry keeps later lookups
  // from drawing them again.
  return glyphs_.emplace(key, placed).first->second;
}

}  // namespace Engine
