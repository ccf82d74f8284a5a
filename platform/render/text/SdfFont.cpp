/*
 * Reads a TrueType face with stb_truetype and turns its glyphs into distance fields on demand.
 * Load sets up the font data, scale and vertical metrics; Glyph looks in its cache and calls
 * Render on a miss, which writes the field into the shared atlas. Before a successful Load, Glyph
 * gives empty glyphs and Kerning gives 0.
 */
#include "platform/render/text/SdfFont.h"

#include <stb/stb_truetype.h>

#include <cstdio>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::shared_ptr<AtlasTexture> SdfFont::MakeAtlas() {
  return std::make_shared<AtlasTexture>(TextureFormat::Alpha8, AtlasWidth, 256, 4096, "GlyphAtlas");
}

SdfFont::SdfFont(std::shared_ptr<AtlasTexture> atlas) : atlas_(std::move(atlas)) {}
// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the full type
// to delete it.
SdfFont::~SdfFont() = default;

bool SdfFont::Load(const std::string& path) {
  std::string bytes;
  try {
    bytes = Files::ReadAllText(path);
  } catch (const std::exception& error) {
    Log::Warning("Font '{0}' cannot be read ({1})", path, error.what());
    return false;
  }
  // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay in
  // place as long as info_ is used.
  bytes_.assign(bytes.begin(), bytes.end());
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), bytes_.data(), offset)) {
    Log::Warning("Font '{0}' is not a TrueType font", path);
    bytes_.clear();
    return false;
  }
  info_ = std::move(info);
  path_ = path;
  // Scales font units so that ascent minus descent comes to BaseSize, 40 pixels; the metrics,
  // advances and kerning all use this factor.
  scale_ = stbtt_ScaleForPixelHeight(info_.get(), BaseSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(lineGap) * scale_;
  return true;
}

const SdfGlyph& SdfFont::Glyph(char32_t codePoint) {
  const auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  int index = info_ ? stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint)) : 0;
  // Index 0 is the face's own missing glyph. It is cached under this code point like any other,
  // which is why the warning comes once.
  if (index == 0 && info_) {
    Log::Warning("Font '{0}' has no glyph for {1}; it shows as a blank box", path_, CodePointName(codePoint));
  }
  // References to unordered_map elements survive later insertions, so a caller may hold one glyph
  // while asking for the next, as kerning needs.
  return glyphs_.emplace(codePoint, Render(codePoint, index)).first->second;
}

SdfGlyph SdfFont::Render(char32_t codePoint, int glyphIndex) {
  SdfGlyph glyph;
  glyph.index = glyphIndex;
  if (!info_) return glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyphIndex, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale_;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  // An edge is stored as 128 and each pixel outwards takes off 16: 3 pixels out gives 80, and 8
  // pixels out gives 0.
  unsigned char* sdf = stbtt_GetGlyphSDF(info_.get(), scale_, glyphIndex, Spread, EdgeValue, DistanceStep, &width,
                                         &height, &xoff, &yoff);
  if (!sdf) return glyph;  // a blank: space and the like
  int x = 0, y = 0;
  if (atlas_->Reserve(width, height, x, y)) {
    // stb writes rows top-down; textures hold them bottom-up.
    Texture2D& texture = *atlas_->texture();
    for (int row = 0; row < height; ++row) {
      std::memcpy(texture.data() + static_cast<size_t>(y + height - 1 - row) * AtlasWidth + static_cast<size_t>(x),
                  sdf + static_cast<size_t>(row) * static_cast<size_t>(width), static_cast<size_t>(width));
    }
    texture.MarkChanged({x, y, width, height});
    glyph.atlasX = x;
    glyph.atlasY = y;
    glyph.width = width;
    glyph.height = height;
    glyph.left = static_cast<float>(xoff);
    // stb measures yoff downwards from the baseline, so -30 becomes a top 30 above it.
    glyph.top = static_cast<float>(-yoff);
  } else if (!warnedFull_) {
    // The glyph keeps its advance but has no width, so a text leaves a gap for it and draws
    // nothing there.
    Log::Error("Font '{0}': the glyph atlas is full at {1} pixels high; {2} and later glyphs are left blank", path_,
               atlas_->maxHeight(), CodePointName(codePoint));
    warnedFull_ = true;
  }
  stbtt_FreeSDF(sdf, nullptr);
  return glyph;
}

float SdfFont::Kerning(const SdfGlyph& left, const SdfGlyph& right) const {
  if (!info_) return 0;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left.index, right.index)) * scale_;
}

}  // namespace Engine
