#include "platform/render/text/TextLayout.h"

#include <algorithm>

namespace Engine {

namespace {

// Room for rounding: a text measured exactly as wide as its box fits.
constexpr float Slack = 0.01f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r'; }

struct Line {
  size_t begin = 0, end = 0;  // code points [begin, end), trailing spaces left out
  float width = 0;
};

class Measure {
 public:
  Measure(SdfFont& font, float scale) : font_(font), scale_(scale) {}

  // Advance of [begin, end) with kerning inside it.
  float Width(std::u32string_view text, size_t begin, size_t end) {
    float width = 0;
    const SdfGlyph* previous = nullptr;
    for (size_t i = begin; i < end; ++i) {
      const SdfGlyph& glyph = Glyph(text[i]);
      if (previous) width += font_.Kerning(*previous, glyph) * scale_;
      width += glyph.advance * scale_;
      previous = &glyph;
    }
    return width;
  }
  const SdfGlyph& Glyph(char32_t c) { return font_.Glyph(IsSpace(c) ? U' ' : c); }

 private:
  SdfFont& font_;
  float scale_;
};

// Greedy filling: words go on the line while they fit; a word wider than the whole line is cut
// between letters.
std::vector<Line> BreakLines(std::u32string_view text, Measure& measure, float maxWidth, bool wrap, bool& cutWord) {
  std::vector<Line> lines;
  cutWord = false;
  size_t paragraph = 0;
  while (paragraph <= text.size()) {
    size_t paragraphEnd = text.find(U'\n', paragraph);
    if (paragraphEnd == std::u32string_view::npos) paragraphEnd = text.size();
    Line line{paragraph, paragraph, 0};
    size_t i = paragraph;
    while (i < paragraphEnd) {
      size_t wordEnd = i;
      while (wordEnd < paragraphEnd && !IsSpace(text[wordEnd])) ++wordEnd;
      const float lineWithWord = measure.Width(text, line.begin, wordEnd);
      if (wrap && line.end != line.begin && lineWithWord > maxWidth + Slack) {
        lines.push_back(line);  // the word starts the next line
        line = Line{i, i, 0};
        continue;
      }
      if (wrap && lineWithWord > maxWidth + Slack) {
        // Alone on its line and still too wide: as many letters as fit, at least one.
        size_t cut = i + 1;
        while (cut < wordEnd && measure.Width(text, line.begin, cut + 1) <= maxWidth + Slack) ++cut;
        cutWord = true;
        line.end = cut;
        line.width = measure.Width(text, line.begin, cut);
        lines.push_back(line);
        line = Line{cut, cut, 0};
        i = cut;
        continue;
      }
      line.end = wordEnd;
      line.width = lineWithWord;
      i = wordEnd;
      while (i < paragraphEnd && IsSpace(text[i])) ++i;
      if (line.end == line.begin) line.begin = line.end = i;  // spaces opening a line are dropped
    }
    lines.push_back(line);
    paragraph = paragraphEnd + 1;
  }
  return lines;
}

struct Block {
  std::vector<Line> lines;
  float width = 0, height = 0;
  bool cutWord = false;  // a word wider than the box was split between letters
};

Block Arrange(SdfFont& font, std::u32string_view text, float size, Vec2 box, bool wrap) {
  const float scale = size / SdfFont::BaseSize;
  Measure measure(font, scale);
  Block block;
  block.lines = BreakLines(text, measure, box.x, wrap, block.cutWord);
  for (const Line& line : block.lines) block.width = std::max(block.width, line.width);
  const float lineStep = font.lineHeight() * scale;
  block.height = static_cast<float>(block.lines.size() - 1) * lineStep + (font.ascent() - font.descent()) * scale;
  return block;
}

bool Fits(const Block& block, Vec2 box) { return block.width <= box.x + Slack && block.height <= box.y + Slack; }

// The largest whole size in [low, high] at which the text fits, low when none does; with
// wholeWords, a size that splits a word does not count as fitting.
float LargestFitting(SdfFont& font, std::u32string_view text, float low, float high, Vec2 box, bool wrap,
                     bool wholeWords) {
  auto fits = [&](float size) {
    const Block block = Arrange(font, text, size, box, wrap);
    return Fits(block, box) && !(wholeWords && block.cutWord);
  };
  if (fits(high)) return high;
  float fitting = low;
  float tooBig = high;
  while (tooBig - fitting > 1) {
    const float middle = std::floor((fitting + tooBig) / 2);
    if (fits(middle)) {
      fitting = middle;
    } else {
      tooBig = middle;
    }
  }
  return fitting;
}

}  // namespace

LaidOutText LayOutText(SdfFont& font, std::u32string_view text, const TextStyle& style, Vec2 box) {
  LaidOutText out;
  out.size = style.size;
  if (text.empty()) return out;
  if (!font.loaded()) {
    out.fits = text.empty();
    return out;
  }
  float size = style.size;
  Block block;
  if (style.autoSize) {
    // The largest whole size that fits with every word whole ("Überspr-ingen" reads badly), else
    // the largest that fits at all; the minimum when none does.
    const float low = std::max(1.0f, std::min(style.minSize, style.maxSize));
    const float high = std::max(low, style.maxSize);
    size = LargestFitting(font, text, low, high, box, style.wrap, true);
    block = Arrange(font, text, size, box, style.wrap);
    if (!Fits(block, box) || block.cutWord) {
      size = LargestFitting(font, text, low, high, box, style.wrap, false);
      block = Arrange(font, text, size, box, style.wrap);
    }
  } else {
    block = Arrange(font, text, size, box, style.wrap);
  }
  out.size = size;
  out.fits = Fits(block, box);
  out.splitWord = block.cutWord;

  const float scale = size / SdfFont::BaseSize;
  Measure measure(font, scale);
  const float lineStep = font.lineHeight() * scale;
  float top = box.y;  // of the first line's box
  if (style.vertical == VerticalAlign::Middle) top = (box.y + block.height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = block.height;
  float baseline = top - font.ascent() * scale;
  for (const Line& line : block.lines) {
    float pen = 0;
    if (style.horizontal == HorizontalAlign::Center) pen = (box.x - line.width) / 2;
    if (style.horizontal == HorizontalAlign::Right) pen = box.x - line.width;
    // A line below the rectangle is left out whole; letters past its sides one by one.
    const bool lineInside = baseline + font.descent() * scale >= -Slack && baseline + font.ascent() * scale <= box.y + Slack;
    const SdfGlyph* previous = nullptr;
    for (size_t i = line.begin; i < line.end; ++i) {
      const SdfGlyph& glyph = measure.Glyph(text[i]);
      if (previous) pen += font.Kerning(*previous, glyph) * scale;
      const float advance = glyph.advance * scale;
      const bool inside = lineInside && pen >= -Slack && pen + advance <= box.x + Slack;
      if (glyph.width > 0 && inside) {
        PlacedGlyph placed;
        placed.x0 = pen + glyph.left * scale;
        placed.x1 = placed.x0 + static_cast<float>(glyph.width) * scale;
        placed.y1 = baseline + glyph.top * scale;
        placed.y0 = placed.y1 - static_cast<float>(glyph.height) * scale;
        placed.atlasX = glyph.atlasX;
        placed.atlasY = glyph.atlasY;
        placed.atlasWidth = glyph.width;
        placed.atlasHeight = glyph.height;
        out.glyphs.push_back(placed);
      }
      pen += advance;
      previous = &glyph;
    }
    baseline -= lineStep;
  }
  return out;
}

}  // namespace Engine
