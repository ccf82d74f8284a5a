#include "platform/render/text/TextRuns.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace Engine {

namespace {

bool MayNeedBidi(std::u32string_view text) {
  for (const char32_t c : text) {
    // Hebrew, Arabic, Syriac and the rest of the right-to-left blocks, their presentation forms,
    // and the explicit direction marks.
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC) || (c >= 0x200E && c <= 0x200F) ||
        (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || (c >= 0x10800 && c <= 0x10FFF) ||
        (c >= 0x1E800 && c <= 0x1EFFF)) {
      return true;
    }
  }
  return false;
}

// Levels by the bidirectional algorithm; all 0 for text that holds nothing right to left.
std::vector<FriBidiLevel> Levels(std::u32string_view text, bool& rightToLeft) {
  std::vector<FriBidiLevel> levels(text.size(), 0);
  rightToLeft = false;
  if (text.empty() || !MayNeedBidi(text)) return levels;
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bidi_types(characters, length, types.data());
  fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    std::fill(levels.begin(), levels.end(), 0);
    return levels;
  }
  rightToLeft = FRIBIDI_IS_RTL(direction);
  return levels;
}

bool KeepsNeighbourFace(hb_unicode_funcs_t* unicode, char32_t c, hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
         hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool ServesNeutrals(const FontChain& chain, const FontFace* face) {
  const auto own = chain.faces.begin() + static_cast<std::ptrdiff_t>(chain.firstOwn);
  return std::find(own, chain.faces.end(), face) != chain.faces.end();
}

// Letters try every face in order; neutral characters the text's own faces first, then those
// before them (Arabic punctuation only an Arabic face has).
FontFace* FaceFor(const FontChain& chain, char32_t c, bool neutral) {
  const size_t first = neutral ? chain.firstOwn : 0;
  for (size_t tried = 0; tried < chain.faces.size(); ++tried) {
    FontFace* face = chain.faces[(first + tried) % chain.faces.size()];
    if (face->GlyphOf(c) != 0) return face;
  }
  return nullptr;
}

}  // namespace

ParagraphRuns SplitIntoRuns(std::u32string_view text, size_t begin, size_t end, const FontChain& chain) {
  ParagraphRuns out;
  const std::u32string_view paragraph = text.substr(begin, end - begin);
  const std::vector<FriBidiLevel> levels = Levels(paragraph, out.rightToLeft);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  // Scripts, with the neutral characters taking the script before them (or after, at the start).
  std::vector<hb_script_t> scripts(paragraph.size());
  std::vector<bool> neutral(paragraph.size());
  hb_script_t last = HB_SCRIPT_COMMON;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const hb_script_t own = hb_unicode_script(unicode, paragraph[i]);
    neutral[i] = KeepsNeighbourFace(unicode, paragraph[i], own);
    if (!neutral[i]) last = own;
    scripts[i] = neutral[i] ? last : own;
  }
  for (size_t i = paragraph.size(); i-- > 0;) {
    if (scripts[i] == HB_SCRIPT_COMMON || scripts[i] == HB_SCRIPT_INHERITED) scripts[i] = last;
    if (!neutral[i]) last = scripts[i];
  }
  FontFace* previous = nullptr;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t c = paragraph[i];
    FontFace* face = nullptr;
    const bool inherited = hb_unicode_script(unicode, c) == HB_SCRIPT_INHERITED;
    if (neutral[i] && previous && (inherited || (previous->GlyphOf(c) != 0 && ServesNeutrals(chain, previous)))) {
      // Marks stay on their letter; spaces, digits and punctuation with their neighbours.
      face = previous;
    } else {
      face = FaceFor(chain, c, neutral[i]);
    }
    // Controls and invisible format characters (joiners, direction marks) need no glyph.
    if (!face && c >= 0x20 && hb_unicode_general_category(unicode, c) != HB_UNICODE_GENERAL_CATEGORY_FORMAT) {
      out.uncovered.push_back(c);
    }
    previous = face ? face : previous;
    const size_t at = begin + i;
    TextRun* run = out.runs.empty() ? nullptr : &out.runs.back();
    if (run && run->face == face && run->level == levels[i] && run->script == scripts[i]) {
      run->end = at + 1;
    } else {
      out.runs.push_back({at, at + 1, face, levels[i], static_cast<uint32_t>(scripts[i])});
    }
  }
  return out;
}

}  // namespace Engine
