#pragma once
// A TrueType font baked once into an alpha-only atlas, laid out as quads in screen pixels
// (origin bottom-left). Printable ASCII only: the overlay shows numbers and short labels.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture2D.h"
#include "platform/render/Quad.h"

namespace Engine {

class OverlayFont {
 public:
  // Logs why and returns false when the font file cannot be read or baked.
  bool Load(const std::string& path, float pixelHeight);
  bool loaded() const { return atlas_ != nullptr; }
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
  float lineHeight() const { return pixelHeight_; }

  // Quads of the text with its baseline starting at (x, baseline); returns the advance width.
  float Layout(const std::string& text, float x, float baseline, Color32 color, std::vector<Quad>& out) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // atlas pixels, y down
    float xoff, yoff, xadvance;
  };
  static constexpr int FirstChar = 32;
  static constexpr int CharCount = 95;
  static constexpr int AtlasSize = 512;

  std::shared_ptr<Texture2D> atlas_;
  std::vector<Glyph> glyphs_;
  float pixelHeight_ = 0;
};

}  // namespace Engine
