/*
 * Bakes the characters from space to tilde of the first font that opens into one alpha texture,
 * then turns strings into quads that sample it. Layout gives nothing until Load has succeeded. The
 * face itself is dropped when Load ends, since the texture and the glyph table hold all that
 * Layout reads.
 */
#include "platform/render/OverlayFont.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/AtlasTexture.h"

namespace Engine {

bool OverlayFont::Load(const std::vector<FontFile>& candidates, float pixelHeight) {
  std::unique_ptr<FontFace> face;
  for (const FontFile& file : candidates) {
    if ((face = FontFace::Load(file.path, file.faceIndex))) break;
  }
  if (!face) {
    Log::Warning("The overlay has no font (first looked for '{0}'); it stays empty",
                 candidates.empty() ? std::string() : candidates.front().path);
    return false;
  }
  AtlasTexture atlas(TextureFormat::Alpha8, AtlasSize, AtlasSize, AtlasSize, "OverlayFont");
  Texture2D& texture = *atlas.texture();
  // Only the glyphs' boxes are written below, so the texels between them keep this zero.
  std::memset(texture.data(), 0, texture.ByteSize());
  // Advances come in pixels at the base size of 40, so a pixel height of 20 halves them.
  const float toPixels = pixelHeight / FontFace::BaseSize;
  glyphs_.assign(CharCount, Glyph{});
  for (int i = 0; i < CharCount; ++i) {
    const uint32_t index = face->GlyphOf(static_cast<char32_t>(FirstChar + i));
    Glyph& glyph = glyphs_[static_cast<size_t>(i)];
    // Set before the drawing can fail: a space has no bitmap but must still move the pen.
    glyph.advance = face->Advance(index) * toPixels;
    CoverageBitmap bitmap;
    int x = 0, y = 0;
    if (!face->RenderCoverage(index, pixelHeight, bitmap) || bitmap.width == 0 ||
        !atlas.Reserve(bitmap.width, bitmap.height, x, y)) {
      continue;
    }
    // Bitmaps hold rows top-down; textures bottom-up.
    for (int row = 0; row < bitmap.height; ++row) {
      // A 10-row bitmap placed at y = 30 has its row 0 copied to texture row 39 and its row 9 to
      // row 30.
      std::memcpy(texture.data() + static_cast<size_t>(y + bitmap.height - 1 - row) * AtlasSize + static_cast<size_t>(x),
                  bitmap.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.width),
                  static_cast<size_t>(bitmap.width));
    }
    glyph = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + bitmap.width),
             static_cast<float>(y + bitmap.height), static_cast<float>(bitmap.left), static_cast<float>(bitmap.top),
             glyph.advance};
  }
  atlas_ = atlas.texture();
  atlas_->MarkAllChanged();
  pixelHeight_ = pixelHeight;
  return true;
}

float OverlayFont::Layout(const std::string& text, float x, float baseline, Color32 color, std::vector<Quad>& out) const {
  const float start = x;
  if (!loaded()) return 0;
  const float size = AtlasSize;
  for (const char c : text) {
    // The cast keeps bytes above 127 positive: 'A' (65) gives index 33, while a UTF-8 byte such as
    // 195 gives 163 and is skipped without moving the pen.
    const int index = static_cast<unsigned char>(c) - FirstChar;
    if (index < 0 || index >= CharCount) continue;
    const Glyph& glyph = glyphs_[static_cast<size_t>(index)];
    if (glyph.x1 > glyph.x0) {
      const float left = x + glyph.left;
      const float right = left + (glyph.x1 - glyph.x0);
      const float top = baseline + glyph.top;
      const float bottom = top - (glyph.y1 - glyph.y0);
      Quad quad;
      quad.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
      quad.u0 = glyph.x0 / size;
      quad.u1 = glyph.x1 / size;
      quad.v0 = glyph.y0 / size;
      quad.v1 = glyph.y1 / size;
      quad.color = color;
      out.push_back(quad);
    }
    x += glyph.advance;
  }
  return x - start;
}

}  // namespace Engine
