/*
 * Pins the text helpers: filling numbered placeholders, printing numbers and booleans, and
 * escaping text for the log.
 */
#include <gtest/gtest.h>

#include "platform/core/Text.h"

TEST(Text, FormatsCompositePlaceholders) {
  EXPECT_EQ(Engine::Format("there are {0} keys and {1} values", 3, 2), "there are 3 keys and 2 values");
  EXPECT_EQ(Engine::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
  // Doubled braces give literal ones, and {2} stays as written because only one argument is
  // passed.
  EXPECT_EQ(Engine::Format("{{0}} {2}", 1), "{0} {2}");
}

// In "{a{0}" the first brace opens no valid placeholder and is kept, while {0} after it is still
// filled. "{00}" counts as index 0.
TEST(Text, KeepsWhatIsNotAPlaceholderOfItsArguments) {
  const struct {
    std::string_view format, text;
  } cases[] = {
      {"{}", "{}"},
      {"{0:N2}", "{0:N2}"},  // specifiers are the number formats' own
      {"{a{0}", "{ax"},
      {"{00}", "x"},
      {"{1}", "{1}"},
      {"{18446744073709551616}", "{18446744073709551616}"},  // 2^64 is no small index in disguise
      {"{0", "{0"},
      {"}{0}}", "}x}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::Format(c.format, "x"), c.text) << c.format;
}

TEST(Text, PrintsShortestRoundTripNumbers) {
  EXPECT_EQ(Engine::ToText(0.05f), "0.05");
  EXPECT_EQ(Engine::ToText(42.5f), "42.5");
  EXPECT_EQ(Engine::ToText(60.0f), "60");
  EXPECT_EQ(Engine::ToText(-1500000.0f), "-1500000");
  EXPECT_EQ(Engine::ToText(1e10f), "1e+10");
  EXPECT_EQ(Engine::ToText(1000.0), "1000");
  // A third needs eight digits to read back as the same float, while 0.05f needs only "0.05".
  EXPECT_EQ(Engine::ToText(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(Engine::ToText(true), "True");
  EXPECT_EQ(Engine::ToText(int64_t{-4294967295LL}), "-4294967295");
}

TEST(Text, EscapesWhatCouldEndOrForgeALogLine) {
  // The text with a zero byte is given its length, since a plain literal would end there.
  const struct {
    std::string_view text, escaped;
  } cases[] = {
      {"https://a.example/x?y=1", "https://a.example/x?y=1"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {std::string_view("\0\x1b\x7f", 3), "\\x00\\x1b\\x7f"},
      {"back\\slash \"quoted\"", "back\\\\slash \\\"quoted\\\""},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 passes as it is
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::Escaped(c.text), c.escaped) << c.escaped;
}
