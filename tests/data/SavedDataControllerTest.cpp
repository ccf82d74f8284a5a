#include <gtest/gtest.h>

#include <stdexcept>

#include "game/meta/SavedDataController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"

namespace {

constexpr const char* newRecordText =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","achievements":{"states":[]},"lastIdleGetTime":-1,)"
    R"("foundStickers":[],"autoCleanersEnabled":true,"vibrationEnabled":true})";

struct ControllerFixture : ::testing::Test {
  SavedDataController& NewController() { return scene.CreateObject("record").AddComponent<SavedDataController>(); }
  std::string File() const { return SavedDataController::defaultDataPath; }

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
  for (const char* bad : {R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})",
                          R"({"inventory":{"keys":[{"type":0,"id":""},{"type":0,"id":""}],"values":[5,6]}})"}) {
    folder.Write(File(), bad);
    SavedDataController& fresh = NewController();
    EXPECT_EQ(fresh.SavedData().inventory.Count(), 0u);
    EXPECT_EQ(folder.Read(File()), newRecordText);
    EXPECT_EQ(folder.Read(File() + ".unreadable"), bad);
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
