/*
 * Checks that the JSON reader refuses text nested deeper than MaxDepth or longer than
 * MaxTextBytes, and that the preferences store and the save loader set such a file aside whole.
 * The first test calls Parse directly through two small helpers. The other two write the text to a
 * scratch folder first, then let Preferences or LoadData come across it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/meta/SavedData.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "support/ScratchRuntime.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace {

// The brackets balance, as in "[[[]]]" for 3, so depth is the only ground for refusing the text.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Only a JsonError counts as a refusal; any other exception escapes and fails the test.
bool Refused(const std::string& text) {
  try {
    Engine::JsonUtility::Parse(text);
    return false;
  } catch (const Engine::JsonError&) {
    return true;
  }
}

}  // namespace

TEST(JsonLimits, RefusesTextsTooDeepOrTooLargeBeforeBuildingThem) {
  EXPECT_FALSE(Refused(NestedArrays(Engine::JsonUtility::MaxDepth)));
  EXPECT_TRUE(Refused(NestedArrays(Engine::JsonUtility::MaxDepth + 1)));
  EXPECT_TRUE(Refused(NestedArrays(50000)));
  EXPECT_TRUE(Refused("{\"a\":" + NestedArrays(50000) + "}"));
  // Brackets inside strings are text, not depth.
  EXPECT_FALSE(Refused("[\"" + std::string(50000, '[') + "\"]"));
  // An empty array with MaxTextBytes spaces inside is valid JSON, two bytes over the limit.
  std::string padded(Engine::JsonUtility::MaxTextBytes + 2, ' ');
  padded.front() = '[';
  padded.back() = ']';
  EXPECT_TRUE(Refused(padded));
}

// Writing the store back once walked every level of a deeply nested value and ran out of stack.
TEST(JsonLimits, DeepPreferencesAreKeptAsideAndTheStoreStaysWritable) {
  ScratchRuntime folder;
  const std::string deep = "{\"x\":" + NestedArrays(200000) + "}";
  folder.Write(Engine::Preferences::fileName, deep);
  Engine::LogCapture log;
  folder.runtime.preferences().SetInt("PellamBrix_Cohort", 1);
  EXPECT_EQ(folder.Read(std::string(Engine::Preferences::fileName) + ".unreadable"), deep);
  EXPECT_EQ(folder.Read(Engine::Preferences::fileName), R"({"PellamBrix_Cohort":1})");
}

TEST(JsonLimits, OversizedSaveIsKeptAsideUnread) {
  ScratchRuntime folder;
  // The padding sits before the closing brace, so size alone makes this save unreadable.
  folder.Write("save.json", "{\"currency\":1" + std::string(Engine::JsonUtility::MaxTextBytes, ' ') + "}");
  Engine::LogCapture log;
  std::unique_ptr<SavedData> read;
  EXPECT_FALSE(Kesta::Toolkit::PersitantDataUtils::LoadData(folder.runtime, "save.json", read));
  EXPECT_TRUE(Engine::Files::Exists(folder.File("save.json.unreadable")));
  ASSERT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
  EXPECT_NE(log.Messages(Engine::LogLevel::Exception)[0].find("larger than"), std::string::npos);
}
