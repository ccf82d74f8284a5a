#pragma once
// One paragraph split into runs that shape alike: the same face (the first of the chain that has
// the character; spaces, digits and marks stay with their neighbour's), the same direction (the
// Unicode bidirectional algorithm, through FriBidi) and the same script. Characters no face covers
// form runs without a face and are drawn as nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/text/FontLibrary.h"

namespace Engine {

struct TextRun {
  size_t begin = 0, end = 0;  // code points of the text
  FontFace* face = nullptr;   // none: no face covers these
  int level = 0;              // odd: right to left
  uint32_t script = 0;        // HarfBuzz's script tag
};

struct ParagraphRuns {
  bool rightToLeft = false;  // the paragraph's own direction (its first strong letter's)
  std::vector<TextRun> runs;  // in logical order, covering the paragraph
  std::u32string uncovered;   // characters no face has
};

// [begin, end) of `text`, a paragraph without line breaks.
ParagraphRuns SplitIntoRuns(std::u32string_view text, size_t begin, size_t end, const FontChain& chain);

}  // namespace Engine
