/*
 * Checks that a dotted field path, or the first field quoted in a message, is turned into a line
 * and column of a JSON text, both counted from 1, and into an unknown position when the path or
 * text leads nowhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonSyntax.h"

using Engine::TextPosition;
using Engine::JsonSyntax::FieldPosition;
using Engine::JsonSyntax::FirstFieldPosition;

// A refused field is shown where a designer would put the cursor: its key, or a list's item.
TEST(FieldPosition, FindsTheFieldAReaderNamesInTheText) {
  const std::string text =
      "{\n"
      "  \"title\": \"a \\\"quoted\\\" [town]\",\n"
      "  \"levels\": [\n"
      "    {\"sectionCount\": 3},\n"
      "    {\"sectionCount\": 0, \"newSurfaces\": [\"a\", \"b\"]}\n"
      "  ],\n"
      "  \"stats\": {\"costs\": [1, {\"x\": 2}, 3], \"levels\": {\"sectionCount\": 9}}\n"
      "}\n";
  struct Case {
    const char* field;
    TextPosition at;
  };
  // Paths start at the root, so a bare "sectionCount" finds nothing though three nested objects
  // have one. For "stats.costs[2]" the 3 is at column 36: the braces and comma inside {"x": 2}
  // don't count as items.
  const Case cases[] = {
      {"title", {2, 3}},
      {"levels", {3, 3}},
      {"levels[0]", {4, 5}},
      {"levels[1].sectionCount", {5, 6}},
      {"levels[1].newSurfaces[1]", {5, 46}},
      {"stats.costs[2]", {7, 36}},
      {"stats.costs[1].x", {7, 27}},
      {"stats.levels.sectionCount", {7, 51}},
      {"sectionCount", {}},
      {"levels[2]", {}},
      {"stats.costs[1].y", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldPosition(text, c.field), c.at) << c.field;
}

TEST(FieldPosition, GivesNothingForTextItCannotWalkOrWithoutTheField) {
  // The last text is valid JSON, but its root is a list, so "a" is no field of it.
  for (const char* text : {"", "{", "{\"a\" 1}", "[1, 2", "[{\"a\": 1}]"}) {
    EXPECT_FALSE(FieldPosition(text, "a").Known()) << text;
  }
}

TEST(FieldPosition, TheFirstFieldOfAMessageIsLookedUp) {
  const std::string text = "{\"a\": 1,\n \"b\": -1}";
  // The message's order decides, not the text's: 'b' is named first.
  EXPECT_EQ(FirstFieldPosition(text, "field 'b': must be above 0; field 'a': must be above 2"), (TextPosition{2, 2}));
  EXPECT_FALSE(FirstFieldPosition(text, "the file is too large").Known());
  EXPECT_FALSE(FirstFieldPosition(text, "field 'b").Known());
}
