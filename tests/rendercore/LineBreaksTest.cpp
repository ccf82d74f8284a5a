/*
 * Checks where LineEnds allows a line to end, by putting a "|" at each such place and comparing
 * the marked text with the expected one. Both are turned into UTF-8 first, so that a failure
 * prints readable text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text/LineBreaks.h"

namespace {

// The text with "|" where a line may end.
std::u32string Marked(std::u32string_view text) {
  std::vector<size_t> ends;
  Engine::LineEnds(text, 0, text.size(), ends);
  std::u32string marked;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // An end is the index of the character that would start the next line: in "one two  three"
    // they are 4 and 9, after the blanks. The walk relies on their ascending order.
    if (next < ends.size() && ends[next] == i) {
      marked += U'|';
      ++next;
    }
    marked += text[i];
  }
  return marked;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes: U+00E9 gives C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Three bytes: U+58C1 gives E5 A3 81.
      out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// Blanks stay with the line before them, and a "!" or "?" set off by a blank stays with its word.
// A hyphen allows a break between letters but not between digits. Small kana, the long-vowel mark
// and closing marks do not start a line, and opening brackets do not end one.
TEST(LineBreaks, WordsIdeographsAndTheMarksThatMayNotStartOrEndALine) {
  const struct {
    std::u32string_view text, marked;
  } cases[] = {
      {U"one two  three", U"one |two  |three"},
      {U"Bonjour ! Ça va ?", U"Bonjour ! |Ça |va ?"},
      {U"pressure-washer 3-4", U"pressure-|washer |3-4"},
      {U"(le mur) ¿qué?", U"(le |mur) |¿qué?"},
      {U"壁を洗おう。", U"壁|を|洗|お|う。"},
      {U"「ステッカー」を見つけた、やった！", U"「ス|テッ|カー」|を|見|つ|け|た、|やっ|た！"},
      {U"コイン100枚", U"コ|イ|ン|100|枚"},
      {U"벽을 닦아요", U"벽을 |닦아요"},
      {U"ا 123 س", U"ا |123 |س"},
  };
  for (const auto& test : cases) EXPECT_EQ(Utf8(Marked(test.text)), Utf8(test.marked)) << Utf8(test.text);
}
