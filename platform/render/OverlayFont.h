#pragma once
// A font's printable ASCII baked once into an alpha-only atlas at one pixel height, laid out as
// quads in screen pixels (origin bottom-left): the overlay shows numbers and short labels.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture2D.h"
#include "platform/render/Quad.h"
#include "platform/render/text/FontLibrary.h"

namespace Engine {

class OverlayFont {
 public:
  // The first candidate that loads; logs why and returns false when none does.
  bool Load(const std::vector<FontFile>& candidates, float pixelHeight);
  bool loaded() const { return atlas_ != nullptr; }
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
  float lineHeight() const { return pixelHeight_; }

  // Quads of the text with its baseline starting at (x, baseline); returns the advance width.
  float Layout(const std::string& text, float x, float baseline, Color32 color, std::vector<Quad>& out) const;

 private:
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels, y up
    float left = 0, top = 0, advance = 0;  // screen pixels
  };
  static constexpr int FirstChar = 32;
  static constexpr int CharCount = 95;
  static constexpr int AtlasSize = 512;

  std::shared_ptr<Texture2D> atlas_;
  std::vector<Glyph> glyphs_;
  float pixelHeight_ = 0;
};

}  // namespace Engine
