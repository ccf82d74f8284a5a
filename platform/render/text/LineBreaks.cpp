/*
 * Walks a stretch of text and tests each pair of neighbouring characters for a permitted line end;
 * prohibitions are tested before permissions.
 */
#include "platform/render/text/LineBreaks.h"

namespace Engine {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000; }

// Written without spaces between words: ideographs, kana, full-width forms.
bool IsIdeographic(char32_t c) {
  // Hangul syllables (from 0xAC00) are outside these ranges, which leaves Korean to break at its
  // spaces.
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

constexpr std::u32string_view NoStart =
    U")]}»›!?:;,.%…‥‼⁇⁈⁉°′″℃¢"
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー〜"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"）］｝〕〉》」』】〙〗〟’”％";
constexpr std::u32string_view NoEnd = U"([{«‹¿¡$£¥€（［｛〔〈《「『【〘〖〝‘“＄￡￥";

bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x370 && c <= 0x52F);
}

bool MayBreakBetween(char32_t before, char32_t after, char32_t beforeThat) {
  if (IsSpace(after)) return false;  // a line ends after its spaces, not before them
  // Must come before the space test: in "Oui !" the space would otherwise let "!" start a line.
  if (NoStart.find(after) != std::u32string_view::npos) return false;
  if (NoEnd.find(before) != std::u32string_view::npos) return false;
  if (IsSpace(before)) return true;
  // Digits are not letters, so "3-4" stays whole while "well-known" may break after its hyphen.
  if ((before == U'-' || before == 0x2010 || before == 0x2013) && IsLetter(beforeThat) && IsLetter(after)) return true;
  return IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

void LineEnds(std::u32string_view text, size_t begin, size_t end, std::vector<size_t>& ends) {
  for (size_t at = begin + 1; at < end; ++at) {
    // For "ab cd" from 0 this adds only 3. At begin + 1 a space stands in for the character
    // before, so a leading hyphen never allows a break.
    if (MayBreakBetween(text[at - 1], text[at], at >= begin + 2 ? text[at - 2] : U' ')) ends.push_back(at);
  }
}

}  // namespace Engine
