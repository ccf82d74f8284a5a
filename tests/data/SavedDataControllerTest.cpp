/*
 * Checks how a saved record is loaded, repaired, saved and reset, by comparing the JSON on disk
 * with the record in memory. A test writes a file into a scratch folder, or leaves it absent, and
 * then calls SavedData(), whose first call does the loading. A controller keeps what it loaded, so
 * a test that needs a second load makes a new controller on the same file. A log capture has to
 * exist before that first call, since warnings and errors are raised while loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/meta/SavedDataController.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"

namespace {

// Compared with the file byte for byte, so field order, spacing and default values all count: a
// field added to the serialised record changes this text too.
constexpr const char* newRecordText =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","achievements":{"states":[]},"lastIdleGetTime":-1,)"
    R"("foundStickers":[],"autoCleanersEnabled":true,"vibrationEnabled":true})";

struct ControllerFixture : ::testing::Test {
  SavedDataController& NewController() { return scene.CreateObject("record").AddComponent<SavedDataController>(); }
  std::string File() const { return SavedDataController::defaultDataPath; }

  // Members are built in this order: the scene needs the folder's runtime, and the controller is
  // created inside the scene. Creating the controller reads nothing yet, which lets a test write
  // its file afterwards.
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  SavedDataController& controller = NewController();
};

}  // namespace

TEST_F(ControllerFixture, FirstReadWithoutFileWritesANewRecord) {
  Engine::LogCapture log;
  EXPECT_EQ(controller.SavedData().lastIdleGetTime, -1);
  EXPECT_EQ(folder.Read(File()), newRecordText);
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Exception).empty());
  EXPECT_EQ(&controller.SavedData(), &controller.SavedData());
}

TEST_F(ControllerFixture, UnreadableFilesAreReplacedAndKeptAside) {
  // Both texts parse as JSON but break the pairing of keys and counts: the first has one key and
  // no count, the second holds the same key twice, with 5 and 6. Neither is repaired field by
  // field; the whole record starts anew.
  for (const char* bad : {R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})",
                          R"({"inventory":{"keys":[{"type":0,"id":""},{"type":0,"id":""}],"values":[5,6]}})"}) {
    folder.Write(File(), bad);
    SavedDataController& fresh = NewController();
    EXPECT_EQ(fresh.SavedData().inventory.Count(), 0u);
    EXPECT_EQ(folder.Read(File()), newRecordText);
    EXPECT_EQ(folder.Read(File() + ".unreadable"), bad);
    // Cleared so that the next round's check can only meet its own copy.
    std::filesystem::remove(folder.File(File() + ".unreadable"));
  }
}

TEST_F(ControllerFixture, PartialFileKeepsNewValues) {
  folder.Write(File(), R"({"vibrationEnabled":false})");
  const SavedData& record = controller.SavedData();
  EXPECT_FALSE(record.vibrationEnabled);
  EXPECT_TRUE(record.autoCleanersEnabled);
  EXPECT_EQ(record.lastIdleGetTime, -1);
  EXPECT_EQ(folder.Read(File()), R"({"vibrationEnabled":false})");  // nothing is written on a good load
}

TEST_F(ControllerFixture, SaveAnnouncesThenWritesEvenWhenAListenerFails) {
  std::vector<std::string> seenOnDisk;
  // Runs twice: the SavedData() call below finds no file and saves a new record, then SaveData()
  // runs it again. On the second run the disk still holds the record without the 3 coins, which
  // shows that listeners are called before the write; the exception is logged and the write goes
  // ahead.
  controller.onStoredPlayerDataUpdated.AddListener([&] {
    seenOnDisk.push_back(Engine::Files::Exists(folder.File(File())) ? folder.Read(File()) : "");
    throw std::runtime_error("listener broke");
  });
  Engine::LogCapture log;
  controller.SavedData().inventory.AddReward(SavedDataTUType::CURRENCY, 3);
  controller.SaveData();
  ASSERT_EQ(seenOnDisk.size(), 2u);  // the first read wrote the new record, then the save
  EXPECT_EQ(seenOnDisk[1], newRecordText);
  EXPECT_NE(folder.Read(File()).find(R"("values":[3])"), std::string::npos);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "listener broke"));
}

TEST_F(ControllerFixture, ResetReplacesTheLiveRecord) {
  controller.SavedData().foundStickers.push_back("sticker_sun");
  controller.SaveData();
  controller.ResetData();
  EXPECT_TRUE(controller.SavedData().foundStickers.empty());
  EXPECT_EQ(folder.Read(File()), newRecordText);
}

// A field of the wrong type or out of range takes its default with one warning naming it; the rest of
// the record stays, the file as it was is copied aside, and the repaired record is written at once.
TEST_F(ControllerFixture, ABadFieldTakesItsDefaultAndTheRestOfTheRecordStays) {
  struct Case {
    const char* name;
    const char* fields;  // after a level-3 inventory with 250 coins
    std::vector<const char*> said;
    int64_t coins;
    int64_t lastIdleGetTime;
    bool vibrationEnabled;
  };
  // 1e30 is whole in value but written as a float, so it fails as a non-integer;
  // 18446744073709551615 is an integer, yet above the int64_t maximum, so it fails on range.
  const Case cases[] = {
      {"IdleMomentAsAHugeFloat", R"("lastIdleGetTime":1e30)",
       {"field 'lastIdleGetTime': expected an integer"}, 250, -1, true},
      {"IdleMomentAsText", R"("lastIdleGetTime":"abc")", {"field 'lastIdleGetTime': expected an integer"}, 250, -1, true},
      {"IdleMomentPastTheRange", R"("lastIdleGetTime":18446744073709551615)",
       {"field 'lastIdleGetTime': integer out of range"}, 250, -1, true},
      {"SwitchAsText", R"("lastIdleGetTime":5,"vibrationEnabled":"no")",
       {"field 'vibrationEnabled': expected true or false"}, 250, 5, true},
      {"TwoBadFields", R"("lastIdleGetTime":[],"vibrationEnabled":false,"foundStickers":"a")",
       {"field 'lastIdleGetTime': expected an integer", "field 'foundStickers': expected an array"}, 250, -1, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string original =
        std::string(R"({"inventory":{"keys":[{"type":11,"id":""},{"type":0,"id":""}],"values":[3,250]},)") + test.fields +
        "}";
    folder.Write(File(), original);
    Engine::LogCapture log;
    SavedDataController& fresh = NewController();
    const SavedData& record = fresh.SavedData();
    EXPECT_EQ(record.inventory.GetCount(SavedDataTUType::PLAYER_LEVEL), 3);
    EXPECT_EQ(record.inventory.GetCount(SavedDataTUType::CURRENCY), test.coins);
    EXPECT_EQ(record.lastIdleGetTime, test.lastIdleGetTime);
    EXPECT_EQ(record.vibrationEnabled, test.vibrationEnabled);
    const std::string copy = folder.File(File() + ".before-repair");
    const std::vector<std::string> warned = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warned.size(), test.said.size());
    for (size_t i = 0; i < warned.size(); ++i) {
      EXPECT_EQ(warned[i], folder.File(File()) + ": " + test.said[i] +
                               "; it takes its default value, the rest is kept, and the file as it was is kept as " + copy);
    }
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Exception).empty());
    EXPECT_EQ(Engine::Files::ReadAllText(copy), original);
    EXPECT_EQ(folder.Read(File()), Engine::JsonUtility::ToJson(fresh.SavedData()));
    // Left in place, it would push the next case's copy to a numbered name, and the checks on the
    // message and on the copy's text would fail.
    std::filesystem::remove(copy);
  }
}

TEST_F(ControllerFixture, ABadCountTakesZeroAndKeepsTheOtherCountsInPlace) {
  // The text "lots" becomes 0 instead of being dropped: without its slot, 7 would move to the key
  // of type 0 and the second key would have no count.
  folder.Write(File(), R"({"inventory":{"keys":[{"type":0,"id":""},{"type":11,"id":""}],"values":["lots",7]}})");
  Engine::LogCapture log;
  const SavedData& record = controller.SavedData();
  EXPECT_EQ(record.inventory.GetCount(SavedDataTUType::CURRENCY), 0);
  EXPECT_EQ(record.inventory.GetCount(SavedDataTUType::PLAYER_LEVEL), 7);
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("field 'inventory.values[0]': expected an integer"),
            std::string::npos);
  // The copy aside does not stand in the way of the next repair.
  folder.Write(File(), R"({"lastIdleGetTime":"soon"})");
  SavedDataController& again = NewController();
  EXPECT_EQ(again.SavedData().lastIdleGetTime, -1);
  EXPECT_EQ(folder.Read(File() + ".before-repair-2"), R"({"lastIdleGetTime":"soon"})");
}
