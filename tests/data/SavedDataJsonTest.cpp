/*
 * Pins the JSON text of a saved record and the way it is read back. ToJson writes the fields in a
 * fixed order, FromJson builds a new record and FromJsonOverwrite fills an existing one. A field
 * missing from the text keeps its default, and bad text ends in a JsonError that names the field
 * where one is to blame. ReadError turns that exception into a string for the table of faulty
 * texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/meta/SavedData.h"
#include "platform/core/JsonUtility.h"

namespace {

constexpr const char* newRecordText =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","achievements":{"states":[]},"lastIdleGetTime":-1,)"
    R"("foundStickers":[],"autoCleanersEnabled":true,"vibrationEnabled":true})";

// An empty result means the text was read without error; in the table test that fails the case,
// since no expected message can be found in it.
std::string ReadError(const std::string& text) {
  SavedData record;
  try {
    Engine::JsonUtility::FromJsonOverwrite(text, record);
  } catch (const Engine::JsonError& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(SavedDataJson, NewRecordText) {
  SavedData record;
  EXPECT_EQ(Engine::JsonUtility::ToJson(record), newRecordText);
  EXPECT_EQ(record.lastIdleGetTime, -1);
  EXPECT_TRUE(record.autoCleanersEnabled);
  EXPECT_TRUE(record.vibrationEnabled);
  EXPECT_TRUE(record.foundStickers.empty());
  EXPECT_EQ(record.inventory.Count(), 0u);
}

TEST(SavedDataJson, InventoryKeepsFirstAddedOrderThroughRoundTrip) {
  SavedData record;
  record.inventory.AddReward(SavedDataTUType::CURRENCY, 1500);
  // A count of 0 is stored like any other: type 12 appears among the keys with 0 among the values.
  record.inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 0);
  record.inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 2);
  record.inventory.SetCount(SavedDataTUType::CURRENCY, 1499);  // an update keeps the key's place
  record.foundStickers = {"sticker_croissant", "sticker_beret"};
  // Too large for 32 bits, so it must pass through as a 64-bit integer.
  record.lastIdleGetTime = 639000000000000000;
  record.achievements.states = {{"first_wall", 3}};
  // The keys come out as 0, 12, 11, the order of their first use rather than of their numbers, and
  // each value stands at the same index as its key.
  const std::string text = Engine::JsonUtility::ToJson(record);
  EXPECT_NE(text.find(R"("inventory":{"keys":[{"type":0,"id":""},{"type":12,"id":""},{"type":11,"id":""}],)"
                      R"("values":[1499,0,2]})"),
            std::string::npos)
      << text;

  const SavedData read = Engine::JsonUtility::FromJson<SavedData>(text);
  EXPECT_EQ(read.inventory.GetCount(SavedDataTUType::CURRENCY), 1499);
  EXPECT_EQ(read.inventory.GetCount(SavedDataTUType::PLAYER_LEVEL), 2);
  EXPECT_EQ(read.foundStickers, record.foundStickers);
  EXPECT_EQ(read.lastIdleGetTime, record.lastIdleGetTime);
  SavedData copy = read;
  EXPECT_EQ(Engine::JsonUtility::ToJson(copy), text);
}

TEST(SavedDataJson, MissingMembersKeepNewValuesAndUnknownOnesAreIgnored) {
  const SavedData read = Engine::JsonUtility::FromJson<SavedData>(
      R"({"vibrationEnabled":false,"futureField":{"x":[1,2]},"currentSkin":null})");
  EXPECT_FALSE(read.vibrationEnabled);
  EXPECT_TRUE(read.autoCleanersEnabled);
  EXPECT_EQ(read.lastIdleGetTime, -1);
  EXPECT_EQ(read.inventory.Count(), 0u);
}

TEST(SavedDataJson, UnreadableTextsNameTheirFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is a part of the full error. 4294967296 is 2^32, one more than 32 unsigned bits
  // hold, and 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit integer. The last text is
  // valid JSON but not an object.
  const Case cases[] = {
      {R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})",
       "field 'inventory': there are 1 keys and 0 values after deserialization. Make sure that both key and value "
       "types are serializable."},
      {R"({"inventory":{"keys":[{"type":0,"id":""},{"type":1,"id":""},{"type":2,"id":""}],"values":[1,2]}})",
       "there are 3 keys and 2 values after deserialization."},
      {R"({"inventory":{"keys":[{"type":0,"id":""},{"type":0,"id":""}],"values":[1,2]}})",
       "An item with the same key has already been added"},
      {R"({"lastIdleGetTime":"yesterday"})", "field 'lastIdleGetTime': expected an integer"},
      {R"({"inventory":{"keys":[{"type":4294967296,"id":""}],"values":[1]}})", "field 'inventory.keys[0].type': integer out of range"},
      {R"({"inventory":{"keys":[],"values":[18446744073709551615]}})", "field 'inventory.values[0]': integer out of range"},
      {R"({"foundStickers":[1]})", "field 'foundStickers[0]': expected a string"},
      {R"({"inventory":)", "invalid JSON"},
      {"[]", "expected an object"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ReadError(c.text).find(c.message), std::string::npos) << c.text << " -> " << ReadError(c.text);
  }
}

namespace {

struct Sample {
  // As a double this float is about 0.995000005, so the expected 0.995 shows that floats are
  // shortened by their own precision.
  float value = 0.995f;
  double precise = 0.1;
  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("value", self.value);
    visit("precise", self.precise);
  }
};

}  // namespace

TEST(SavedDataJson, FloatsAreWrittenInTheirShortestForm) {
  Sample sample;
  EXPECT_EQ(Engine::JsonUtility::ToJson(sample), R"({"value":0.995,"precise":0.1})");
  EXPECT_EQ(Engine::JsonUtility::FromJson<Sample>(R"({"value":2})").value, 2.0f);
}
