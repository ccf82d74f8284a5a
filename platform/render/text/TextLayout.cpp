#include "platform/render/text/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/text/LineBreaks.h"
#include "platform/render/text/TextRuns.h"

namespace Engine {

namespace {

// Room for rounding: a text measured exactly as wide as its box fits.
constexpr float Slack = 0.01f;

bool IsBlank(char32_t c) { return c == U' ' || c == 0x3000; }
bool IsParagraphEnd(char32_t c) { return c == U'\n' || c == 0x2028 || c == 0x2029; }

struct ShapedGlyph {
  FontFace* face = nullptr;
  uint32_t glyph = 0;
  uint32_t cluster = 0;      // the first code point it draws
  float advance = 0, dx = 0, dy = 0;  // pixels at the base size
};

// HarfBuzz over runs of one text, reusing one buffer.
class Shaper {
 public:
  explicit Shaper(const std::string& language)
      : buffer_(hb_buffer_create()), language_(hb_language_from_string(language.c_str(), -1)) {}
  ~Shaper() { hb_buffer_destroy(buffer_); }
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;

  // [begin, end) of a run, its glyphs left to right; the rest of the text is context (joining).
  void Shape(std::u32string_view text, const TextRun& run, size_t begin, size_t end, std::vector<ShapedGlyph>& out) {
    if (!run.face || begin >= end) return;
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
    hb_buffer_set_language(buffer_, language_);
    hb_shape(run.face->shaping(), buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    const float scale = run.face->scale();
    for (unsigned i = 0; i < count; ++i) {
      out.push_back({run.face, infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
                     static_cast<float>(positions[i].x_offset) * scale, static_cast<float>(positions[i].y_offset) * scale});
    }
  }

 private:
  hb_buffer_t* buffer_;
  hb_language_t language_;
};

struct Paragraph {
  size_t begin = 0, end = 0;
  ParagraphRuns runs;
  std::vector<float> prefix;  // prefix[i]: the width of [begin, begin + i) at the base size
  std::vector<size_t> ends;   // where a line may end, ascending, the paragraph's end last

  float Width(size_t from, size_t to) const { return prefix[to - begin] - prefix[from - begin]; }
};

struct Measured {
  std::u32string text;
  std::vector<Paragraph> paragraphs;
  bool cutLength = false;
  std::u32string uncovered;
};

// The text as laid out: at most MaxTextLength characters, tabs and carriage returns as spaces.
std::u32string Normalized(std::u32string_view source) {
  std::u32string text(source.substr(0, MaxTextLength));
  for (char32_t& c : text) {
    if (c == U'\t' || c == U'\r') c = U' ';
  }
  return text;
}

// Calls visit(begin, end) for each paragraph of the text, in order.
template <class Visit>
void ForEachParagraph(const std::u32string& text, Visit visit) {
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = begin;
    while (end < text.size() && !IsParagraphEnd(text[end])) ++end;
    visit(begin, end);
    begin = end + 1;
  }
}

Measured Measure(const FontChain& chain, std::u32string_view source) {
  Measured measured;
  measured.cutLength = source.size() > MaxTextLength;
  measured.text = Normalized(source);
  const std::u32string& text = measured.text;
  Shaper shaper(chain.language);
  std::vector<ShapedGlyph> glyphs;
  ForEachParagraph(text, [&](size_t begin, size_t end) {
    Paragraph& paragraph = measured.paragraphs.emplace_back();
    paragraph.begin = begin;
    paragraph.end = end;
    paragraph.runs = SplitIntoRuns(text, begin, end, chain);
    measured.uncovered += paragraph.runs.uncovered;
    std::vector<float> advances(end - begin, 0.0f);
    for (const TextRun& run : paragraph.runs.runs) {
      glyphs.clear();
      shaper.Shape(text, run, run.begin, run.end, glyphs);
      for (const ShapedGlyph& glyph : glyphs) advances[glyph.cluster - begin] += glyph.advance;
    }
    paragraph.prefix.resize(advances.size() + 1, 0.0f);
    for (size_t i = 0; i < advances.size(); ++i) paragraph.prefix[i + 1] = paragraph.prefix[i] + advances[i];
    LineEnds(text, begin, end, paragraph.ends);
    paragraph.ends.push_back(end);
  });
  return measured;
}

struct Line {
  size_t paragraph = 0;
  size_t begin = 0, end = 0;  // blanks at either end left out
  float width = 0;            // at the base size
};

size_t SkipBlanks(const std::u32string& text, size_t from, size_t end) {
  while (from < end && IsBlank(text[from])) ++from;
  return from;
}

size_t TrimBlanks(const std::u32string& text, size_t begin, size_t end) {
  while (end > begin && IsBlank(text[end - 1])) --end;
  return end;
}

// Greedy filling, each character looked at a bounded number of times: a line takes the places
// where it may end while the text up to them fits; a word wider than the whole line is cut between
// letters (never inside a cluster).
std::vector<Line> BreakLines(const Measured& measured, float maxWidth, bool wrap, bool& cutWord) {
  const std::u32string& text = measured.text;
  std::vector<Line> lines;
  cutWord = false;
  auto push = [&lines, &text](size_t index, const Paragraph& paragraph, size_t begin, size_t end) {
    end = TrimBlanks(text, begin, end);
    lines.push_back({index, begin, end, paragraph.Width(begin, end)});
  };
  for (size_t index = 0; index < measured.paragraphs.size(); ++index) {
    const Paragraph& paragraph = measured.paragraphs[index];
    size_t start = SkipBlanks(text, paragraph.begin, paragraph.end);
    if (start >= paragraph.end || !wrap) {
      push(index, paragraph, start, paragraph.end);
      continue;
    }
    size_t next = 0;  // into paragraph.ends
    size_t fitting = 0;  // the furthest end that fits, 0 for none yet
    while (start < paragraph.end) {
      while (paragraph.ends[next] <= start) ++next;
      const size_t end = paragraph.ends[next];
      if (paragraph.Width(start, TrimBlanks(text, start, end)) <= maxWidth + Slack) {
        if (end == paragraph.end) {
          push(index, paragraph, start, end);
          break;
        }
        fitting = end;
        ++next;
        continue;
      }
      if (fitting > start) {
        push(index, paragraph, start, fitting);
        start = SkipBlanks(text, fitting, paragraph.end);
        continue;
      }
      // Alone on its line and still too wide: as many characters as fit, at least one.
      cutWord = true;
      size_t cut = start + 1;
      while (cut < end && paragraph.Width(start, cut + 1) <= maxWidth + Slack) ++cut;
      while (cut < end && paragraph.Width(cut, cut + 1) == 0) ++cut;  // marks stay with their letter
      push(index, paragraph, start, cut);
      start = cut;
    }
  }
  return lines;
}

struct Block {
  std::vector<Line> lines;
  float width = 0, height = 0;
  bool cutWord = false;  // a word wider than the box was split between letters
};

Block Arrange(const Measured& measured, const FontFace& metrics, float size, Vec2 box, bool wrap) {
  const float scale = size / FontFace::BaseSize;
  Block block;
  block.lines = BreakLines(measured, box.x / scale, wrap, block.cutWord);
  for (const Line& line : block.lines) block.width = std::max(block.width, line.width * scale);
  block.height = static_cast<float>(block.lines.size() - 1) * metrics.lineHeight() * scale +
                 (metrics.ascent() - metrics.descent()) * scale;
  return block;
}

bool Fits(const Block& block, Vec2 box) { return block.width <= box.x + Slack && block.height <= box.y + Slack; }

// The largest whole size in [low, high] at which the text fits, low when none does; with
// wholeWords, a size that splits a word does not count as fitting.
float LargestFitting(const Measured& measured, const FontFace& metrics, float low, float high, Vec2 box, bool wrap,
                     bool wholeWords) {
  auto fits = [&](float size) {
    const Block block = Arrange(measured, metrics, size, box, wrap);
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

// The glyphs of one line, left to right: its runs shaped on their own (a letter at the line's end
// takes its final form), in the order the bidirectional algorithm puts them.
std::vector<ShapedGlyph> ShapeLine(const Measured& measured, const Paragraph& paragraph, const Line& line, Shaper& shaper) {
  struct Piece {
    int level;
    std::vector<ShapedGlyph> glyphs;
  };
  std::vector<Piece> pieces;
  for (const TextRun& run : paragraph.runs.runs) {
    if (run.end <= line.begin || run.begin >= line.end) continue;
    Piece& piece = pieces.emplace_back();
    piece.level = run.level;
    shaper.Shape(measured.text, run, std::max(run.begin, line.begin), std::min(run.end, line.end), piece.glyphs);
  }
  int highest = 0, lowestOdd = 1000;
  for (const Piece& piece : pieces) {
    highest = std::max(highest, piece.level);
    if (piece.level % 2) lowestOdd = std::min(lowestOdd, piece.level);
  }
  // From the highest level down to the lowest odd one, every stretch at or above it turns round.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < pieces.size();) {
      if (pieces[i].level < level) {
        ++i;
        continue;
      }
      size_t stretchEnd = i;
      while (stretchEnd < pieces.size() && pieces[stretchEnd].level >= level) ++stretchEnd;
      std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(stretchEnd));
      i = stretchEnd;
    }
  }
  std::vector<ShapedGlyph> glyphs;
  for (Piece& piece : pieces) glyphs.insert(glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
  return glyphs;
}

}  // namespace

void ShapedGlyphs(const FontChain& chain, std::u32string_view source, std::vector<std::pair<FontFace*, uint32_t>>& out) {
  if (!chain.lines) return;
  const std::u32string text = Normalized(source);
  Shaper shaper(chain.language);
  std::vector<ShapedGlyph> glyphs;
  ForEachParagraph(text, [&](size_t begin, size_t end) {
    for (const TextRun& run : SplitIntoRuns(text, begin, end, chain).runs) shaper.Shape(text, run, run.begin, run.end, glyphs);
  });
  for (const ShapedGlyph& glyph : glyphs) out.push_back({glyph.face, glyph.glyph});
}

LaidOutText LayOutText(const FontChain& chain, GlyphAtlas& atlas, std::u32string_view text, const TextStyle& style,
                       Vec2 box) {
  LaidOutText out;
  out.size = style.size;
  if (text.empty()) return out;
  if (!chain.lines) {
    out.fits = false;
    return out;
  }
  const FontFace& metrics = *chain.lines;
  const Measured measured = Measure(chain, text);
  out.cutLength = measured.cutLength;
  out.uncovered = measured.uncovered;
  if (measured.cutLength) {
    Log::Warning("A text of {0} characters is cut to its first {1}", text.size(), MaxTextLength);
  }
  float size = style.size;
  Block block;
  if (style.autoSize) {
    // The largest whole size that fits with every word whole ("Überspr-ingen" reads badly), else
    // the largest that fits at all; the minimum when none does.
    const float low = std::max(1.0f, std::min(style.minSize, style.maxSize));
    const float high = std::max(low, style.maxSize);
    size = LargestFitting(measured, metrics, low, high, box, style.wrap, true);
    block = Arrange(measured, metrics, size, box, style.wrap);
    if (!Fits(block, box) || block.cutWord) {
      size = LargestFitting(measured, metrics, low, high, box, style.wrap, false);
      block = Arrange(measured, metrics, size, box, style.wrap);
    }
  } else {
    block = Arrange(measured, metrics, size, box, style.wrap);
  }
  out.size = size;
  out.fits = Fits(block, box) && !measured.cutLength;
  out.splitWord = block.cutWord;

  const float scale = size / FontFace::BaseSize;
  const float lineStep = metrics.lineHeight() * scale;
  float top = box.y;  // of the first line's box
  if (style.vertical == VerticalAlign::Middle) top = (box.y + block.height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = block.height;
  float baseline = top - metrics.ascent() * scale;
  Shaper shaper(chain.language);
  for (const Line& line : block.lines) {
    // A line below the rectangle is left out whole; letters past its sides one by one.
    const bool lineInside =
        baseline + metrics.descent() * scale >= -Slack && baseline + metrics.ascent() * scale <= box.y + Slack;
    if (!lineInside) {
      baseline -= lineStep;
      continue;
    }
    const Paragraph& paragraph = measured.paragraphs[line.paragraph];
    const std::vector<ShapedGlyph> glyphs = ShapeLine(measured, paragraph, line, shaper);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * scale;
    HorizontalAlign align = style.horizontal;
    if (paragraph.runs.rightToLeft && align != HorizontalAlign::Center) {
      align = align == HorizontalAlign::Left ? HorizontalAlign::Right : HorizontalAlign::Left;
    }
    float pen = 0;
    if (align == HorizontalAlign::Center) pen = (box.x - width) / 2;
    if (align == HorizontalAlign::Right) pen = box.x - width;
    for (const ShapedGlyph& shaped : glyphs) {
      const float advance = shaped.advance * scale;
      const bool inside = pen >= -Slack && pen + advance <= box.x + Slack;
      if (inside) {
        const AtlasGlyph& glyph = atlas.Glyph(*shaped.face, shaped.glyph);
        if (glyph.width > 0) {
          PlacedGlyph placed;
          placed.x0 = pen + (shaped.dx + glyph.left) * scale;
          placed.x1 = placed.x0 + static_cast<float>(glyph.width) * scale;
          placed.y1 = baseline + (shaped.dy + glyph.top) * scale;
          placed.y0 = placed.y1 - static_cast<float>(glyph.height) * scale;
          placed.atlasX = glyph.atlasX;
          placed.atlasY = glyph.atlasY;
          placed.atlasWidth = glyph.width;
          placed.atlasHeight = glyph.height;
          placed.thickened = chain.synthesizeBold && shaped.face == chain.lines;
          out.glyphs.push_back(placed);
        }
      }
      pen += advance;
    }
    baseline -= lineStep;
  }
  return out;
}

}  // namespace Engine
