#pragma once
// Sets a text inside a rectangle: lines broken at word boundaries (or only at line breaks),
// aligned horizontally and vertically, kerned, and with auto-size the largest size between the
// minimum and the maximum at which everything fits. Whatever still does not fit is left out, and
// the result says so.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/text/SdfFont.h"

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
// rectangle's bottom-left, and where its pixels sit in the font's atlas.
struct PlacedGlyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int atlasX = 0, atlasY = 0, atlasWidth = 0, atlasHeight = 0;
};

struct LaidOutText {
  std::vector<PlacedGlyph> glyphs;
  float size = 0;    // the size used (auto-size picks it)
  bool fits = true;  // false: some of the text was left out
  bool splitWord = false;  // a word wider than the box was split between letters
};

LaidOutText LayOutText(SdfFont& font, std::u32string_view text, const TextStyle& style, Vec2 box);

}  // namespace Engine
