#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonUtility.h"

namespace {

std::string ParseError(const std::string& text) {
  try {
    Engine::JsonUtility::Parse(text);
  } catch (const Engine::JsonError& error) {
    return error.what();
  }
  return "parsed";
}

}  // namespace

// A hand-edited file that does not parse is described by where it breaks and what is wrong there,
// never by the parser's own codes.
TEST(JsonSyntax, BrokenTextIsDescribedByPlaceAndProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"{\"title\": \"Town\"\n  \"x\": 1}",
       "invalid JSON at line 2, column 5, near '  \"x\"': unexpected text in quotes, expected '}' (is a ',' missing?)"},
      {"{\"a\": 1,}", "invalid JSON at line 1, column 9, near '{\"a\": 1,}': unexpected '}', expected text in quotes"},
      {"{\"a\" 1}", "invalid JSON at line 1, column 6, near '{\"a\" 1': unexpected number, expected ':'"},
      {"[1, 2", "invalid JSON at the end (line 1), near '[1, 2': the text ends too soon, expected ']'"},
      {"", "invalid JSON at the end (line 1): the text ends too soon, expected a value"},
      {"{\"on\": tru}", "invalid JSON at line 1, column 11, near '{\"on\": tru}': not a JSON value"},
      {"[1] x", "invalid JSON at line 1, column 5, near '[1] x': not a JSON value, expected nothing more"},
      {"{\"a\":1}}", "invalid JSON at line 1, column 8, near '{\"a\":1}}': unexpected '}', expected nothing more"},
      {"\"abc\ndef\"", "invalid JSON at line 1, column 5, near '\"abc?': invalid string: control character U+000A (LF)"},
      {"[1.]", "invalid JSON at line 1, column 4, near '[1.]': invalid number, expected digit after '.'"},
      {"1e999", "invalid JSON: number too large: '1e999'"},
  };
  for (const Case& test : cases) {
    const std::string error = ParseError(test.text);
    EXPECT_EQ(error.rfind(test.message, 0), 0u) << test.text << "\n -> " << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    EXPECT_EQ(error.find("last read"), std::string::npos) << error;
  }
}

// The place shown is cut from the line itself: never more of it than the end of the break, never
// the half of a letter.
TEST(JsonSyntax, ThePlaceShownStaysOnItsLineAndKeepsLettersWhole) {
  // 24 bytes before the break start in the middle of the second 'é'.
  const std::string line = "\"" + std::string(40, 'a') + "\u00e9\u00e9" + std::string(21, 'b') + "\" 1}";
  const std::string error = ParseError("{\n" + line);
  EXPECT_EQ(error, "invalid JSON at line 2, column 69, near '" + std::string(21, 'b') +
                       "\" 1': unexpected number, expected ':'");
}
