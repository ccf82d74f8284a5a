#pragma once
// One TrueType face as signed-distance-field glyphs, rendered once into a glyph atlas (shared with
// other faces) the first time a text asks for them, and used at every size. Edges sit at
// EdgeValue; each atlas pixel away from an edge changes the value by DistanceStep, up to Spread
// pixels on either side.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/AtlasTexture.h"

struct stbtt_fontinfo;

namespace Engine {

struct SdfGlyph {
  int atlasX = 0, atlasY = 0;  // bottom-left of its box in the atlas, in pixels
  int width = 0, height = 0;   // 0 for blanks
  // The box's offset from the pen: left edge right of it, top edge above the baseline; in
  // pixels at BaseSize.
  float left = 0, top = 0;
  float advance = 0;
  int index = 0;  // the face's glyph index, for kerning
};

class SdfFont {
 public:
  static constexpr float BaseSize = 40;  // pixel height the glyphs are rendered at
  static constexpr int Spread = 8;
  static constexpr unsigned char EdgeValue = 128;
  static constexpr float DistanceStep = 128.0f / Spread;
  static constexpr int AtlasWidth = 1024;

  // An alpha atlas for glyphs, to share between faces.
  static std::shared_ptr<AtlasTexture> MakeAtlas();

  // Without an atlas the face gets one of its own.
  explicit SdfFont(std::shared_ptr<AtlasTexture> atlas = MakeAtlas());
  ~SdfFont();
  SdfFont(const SdfFont&) = delete;
  SdfFont& operator=(const SdfFont&) = delete;

  // Logs why and returns false when the file cannot be read or is not a font.
  bool Load(const std::string& path);
  bool loaded() const { return info_ != nullptr; }
  const std::string& path() const { return path_; }

  // The glyph of a code point, rendered into the atlas on first use. A code point the face lacks
  // gives its "missing" glyph, named in the log once.
  const SdfGlyph& Glyph(char32_t codePoint);
  // Extra advance between two glyphs, in pixels at BaseSize (negative brings them closer).
  float Kerning(const SdfGlyph& left, const SdfGlyph& right) const;

  // Vertical metrics in pixels at BaseSize.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  AtlasTexture& atlas() const { return *atlas_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  SdfGlyph Render(char32_t codePoint, int glyphIndex);

  std::string path_;
  std::vector<unsigned char> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<char32_t, SdfGlyph> glyphs_;
  std::shared_ptr<AtlasTexture> atlas_;
  bool warnedFull_ = false;
};

}  // namespace Engine
