#include <gtest/gtest.h>

#include "platform/render/text/Utf8.h"

namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesMalformedSequencesOneForOne) {
  const struct {
    const char* text;
    std::u32string expected;
  } cases[] = {
      {"Aé€😀", U"Aé€😀"},
      {"Straße, façade, niño, coração", U"Straße, façade, niño, coração"},
      {"a\x80z", U"a\uFFFDz"},                // stray continuation byte
      {"\xC0\x80", U"\uFFFD"},                // overlong form of NUL
      {"\xE2\x82", U"\uFFFD"},                // cut short at the end
      {"\xE2\x82x", U"\uFFFDx"},              // cut short before an ASCII letter, which is kept
      {"\xED\xA0\x80", U"\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},        // beyond U+10FFFF
      {"\xFF!", U"\uFFFD!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::DecodeUtf8(c.text), c.expected) << c.text;
}

}  // namespace
