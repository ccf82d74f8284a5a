#pragma once
// Every face's glyphs as signed distance fields in one alpha atlas, rendered once (here on first use,
// or ahead elsewhere and handed in) and used at every size. Edges sit at EdgeValue; each atlas pixel
// away from an edge changes the value by DistanceStep, up to Spread pixels on either side.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/AtlasTexture.h"
#include "platform/render/text/FontFace.h"

namespace Engine {

struct AtlasGlyph {
  int atlasX = 0, atlasY = 0;  // bottom-left of its box in the atlas, in pixels
  int width = 0, height = 0;   // 0 for blanks
  // The box's offset from the pen: left edge right of it, top edge above the baseline; in pixels
  // at the base size.
  float left = 0, top = 0;
};

class GlyphAtlas {
 public:
  static constexpr int Spread = 8;
  static constexpr unsigned char EdgeValue = 128;
  static constexpr float DistanceStep = 128.0f / Spread;
  static constexpr int Width = 2048;
  static constexpr int MaxHeight = 4096;  // 8 MB at one byte a pixel

  GlyphAtlas();

  // The glyph's box, rendered into the atlas on first use.
  const AtlasGlyph& Glyph(FontFace& face, uint32_t glyph);
  bool Has(int faceId, uint32_t glyph) const { return glyphs_.contains(Key(faceId, glyph)); }
  // A glyph rendered ahead (a blank bitmap for one without outline).
  void Insert(int faceId, uint32_t glyph, const SdfBitmap& bitmap);

  AtlasTexture& atlas() const { return *atlas_; }
  size_t glyphCount() const { return glyphs_.size(); }
  // Glyphs rendered by Glyph() rather than handed in ahead.
  size_t renderedOnDemand() const { return renderedOnDemand_; }

 private:
  static uint64_t Key(int faceId, uint32_t glyph) { return static_cast<uint64_t>(faceId) << 32 | glyph; }
  const AtlasGlyph& Place(uint64_t key, const SdfBitmap& bitmap);

  std::unique_ptr<AtlasTexture> atlas_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  size_t renderedOnDemand_ = 0;
  bool warnedFull_ = false;
};

}  // namespace Engine
