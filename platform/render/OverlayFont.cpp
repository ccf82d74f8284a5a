/*
 * Bakes a range of characters into one bitmap with stb_truetype, then turns strings into textured
 * quads using the stored glyph boxes. Load must succeed before Layout produces anything. The baker
 * and the textures disagree on which way y runs, so rows are flipped once on loading and the
 * coordinates are flipped again for each quad.
 */
#include "platform/render/OverlayFont.h"

#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <stb/stb_truetype.h>

namespace Engine {

bool OverlayFont::Load(const std::string& path, float pixelHeight) {
  std::string bytes;
  try {
    bytes = Files::ReadAllText(path);
  } catch (const std::exception& error) {
    Log::Warning("Overlay font '{0}' cannot be read ({1}); the overlay stays empty", path, error.what());
    return false;
  }
  std::vector<unsigned char> bitmap(static_cast<size_t>(AtlasSize) * AtlasSize);
  std::vector<stbtt_bakedchar> baked(CharCount);
  const int result = stbtt_BakeFontBitmap(reinterpret_cast<const unsigned char*>(bytes.data()), 0, pixelHeight,
                                          bitmap.data(), AtlasSize, AtlasSize, FirstChar, CharCount, baked.data());
  // Members are assigned only past this point, so a failed reload leaves an earlier font in place.
  if (result == 0) {
    Log::Warning("Overlay font '{0}' is not a font this overlay can bake; the overlay stays empty", path);
    return false;
  }
  atlas_ = std::make_shared<Texture2D>(AtlasSize, AtlasSize, TextureFormat::Alpha8, "OverlayFont");
  // The baker writes rows top-down; textures hold them bottom-up.
  for (int row = 0; row < AtlasSize; ++row) {
    // Row 0 of the bitmap lands in row 511 of the texture, and row 511 in row 0.
    std::memcpy(atlas_->data() + static_cast<size_t>(AtlasSize - 1 - row) * AtlasSize,
                bitmap.data() + static_cast<size_t>(row) * AtlasSize, AtlasSize);
  }
  glyphs_.clear();
  for (const stbtt_bakedchar& glyph : baked) {
    glyphs_.push_back({static_cast<float>(glyph.x0), static_cast<float>(glyph.y0), static_cast<float>(glyph.x1),
                       static_cast<float>(glyph.y1), glyph.xoff, glyph.yoff, glyph.xadvance});
  }
  pixelHeight_ = pixelHeight;
  return true;
}

float OverlayFont::Layout(const std::string& text, float x, float baseline, Color32 color, std::vector<Quad>& out) const {
  const float start = x;
  if (!loaded()) return 0;
  const float size = AtlasSize;
  for (const char c : text) {
    // The cast keeps bytes above 127 from turning negative where char is signed. 'A' is 65 and
    // gives index 33; each byte of a multi-byte UTF-8 character gives 96 or more and is skipped
    // without moving x.
    const int index = static_cast<unsigned char>(c) - FirstChar;
    if (index < 0 || index >= CharCount) continue;
    const Glyph& glyph = glyphs_[static_cast<size_t>(index)];
    const float left = x + glyph.xoff;
    const float right = left + (glyph.x1 - glyph.x0);
    // Screen y grows upwards, atlas y downwards.
    const float top = baseline - glyph.yoff;
    // yoff is negative for a glyph rising above the baseline: with baseline 100, yoff -20 and a
    // height of 25, top is 120 and bottom 95, so 5 pixels hang below.
    const float bottom = top - (glyph.y1 - glyph.y0);
    Quad quad;
    quad.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    quad.u0 = glyph.x0 / size;
    quad.u1 = glyph.x1 / size;
    // Matches the flipped rows: a glyph in atlas rows 0 to 32 gets v1 = 1 and v0 = 0.9375.
    quad.v0 = 1 - glyph.y1 / size;
    quad.v1 = 1 - glyph.y0 / size;
    quad.color = color;
    out.push_back(quad);
    x += glyph.xadvance;
  }
  // The sum of advances, not the extent of the ink, so trailing spaces count.
  return x - start;
}

}  // namespace Engine
