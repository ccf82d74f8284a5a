#pragma once
// Sets a text inside a rectangle: shaped by HarfBuzz (ligatures, kerning, Arabic joining, marks),
// in each character's direction, lines broken where a line may end (LineBreaks.h: between words,
// between ideographs, never before a closing mark such as "、" or after an opening one)
// or only at line breaks, aligned horizontally and vertically, and with auto-size the largest size
// between the minimum and the maximum at which everything fits. A paragraph written right to left
// mirrors its alignment (left means its start). Whatever still does not fit is left out, and the
// result says so. The work grows in step with the text's length; a text beyond MaxLength
// characters is cut there with a warning.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 36;  // line box height in the rectangle's units
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  bool autoSize = false;
  float minSize = 10;
  float maxSize = 72;
};

// A glyph's box (its distance-field margin included) in the rectangle's units, origin at the
// rectangle's bottom-left, and where its pixels sit in the atlas.
struct PlacedGlyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int atlasX = 0, atlasY = 0, atlasWidth = 0, atlasHeight = 0;
  bool thickened = false;  // of the face the chain thickens for a bold it lacks
};

struct LaidOutText {
  std::vector<PlacedGlyph> glyphs;
  float size = 0;    // the size used (auto-size picks it)
  bool fits = true;  // false: some of the text was left out
  bool splitWord = false;  // a word wider than the box was split between letters
  bool cutLength = false;  // the text was longer than MaxLength
  std::u32string uncovered;  // characters no face of the chain has
};

constexpr size_t MaxTextLength = 4096;  // code points

// The glyphs the text shapes to, each paragraph on one line (to render them ahead).
void ShapedGlyphs(const FontChain& chain, std::u32string_view text, std::vector<std::pair<FontFace*, uint32_t>>& out);

LaidOutText LayOutText(const FontChain& chain, GlyphAtlas& atlas, std::u32string_view text, const TextStyle& style,
                       Vec2 box);

}  // namespace Engine
