#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "TempDataFolder.h"
#include "game/meta/SavedDataController.h"

namespace {

constexpr const char* newRecordText =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","achievements":{"states":[]},"lastIdleGetTime":-1,)"
    R"("foundStickers":[],"autoCleanersEnabled":true,"vibrationEnabled":true})";

// The first frame starts the idle clock of a new record: its ticks stand as "started".
constexpr const char* startedRecordText =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","achievements":{"states":[]},"lastIdleGetTime":started,)"
    R"("foundStickers":[],"autoCleanersEnabled":true,"vibrationEnabled":true})";

std::string WithIdleClockStarted(const std::string& text) {
  return std::regex_replace(text, std::regex(R"("lastIdleGetTime":[1-9][0-9]*)"), R"("lastIdleGetTime":started)");
}

// Runs the game headless for some frames on the folder; returns its exit status and keeps its log.
struct GameRun : ::testing::Test {
  TempDataFolder folder;
  std::string record = SavedDataController::defaultDataPath;

  int Run(int frames = 1) {
    const std::string command = std::string("'") + SPOTLESS_EXECUTABLE + "' --headless --frames " +
                                std::to_string(frames) + " --data-dir '" +
                                folder.Path().string() + "' > '" + folder.File("run.log") + "' 2>&1";
    return std::system(command.c_str());
  }
  std::string Log() const { return folder.Read("run.log"); }
};

}  // namespace

TEST_F(GameRun, EmptyFolderGetsANewRecord) {
  // The record is written as the game starts, before its first frame...
  ASSERT_EQ(Run(0), 0) << Log();
  EXPECT_EQ(folder.Read(record), newRecordText);
  // ...and the first frame starts its idle clock.
  ASSERT_EQ(Run(1), 0) << Log();
  EXPECT_EQ(WithIdleClockStarted(folder.Read(record)), startedRecordText);
}

TEST_F(GameRun, SavedSwitchesAreKept) {
  folder.Write(record, R"({"vibrationEnabled":false})");
  ASSERT_EQ(Run(), 0) << Log();
  EXPECT_NE(folder.Read(record).find(R"("vibrationEnabled":false)"), std::string::npos);
}

TEST_F(GameRun, MismatchedRecordStartsFreshAndIsKeptAside) {
  const std::string bad = R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})";
  folder.Write(record, bad);
  ASSERT_EQ(Run(), 0) << Log();
  EXPECT_EQ(WithIdleClockStarted(folder.Read(record)), startedRecordText);
  EXPECT_EQ(folder.Read(record + ".unreadable"), bad);
  EXPECT_NE(Log().find("there are 1 keys and 0 values after deserialization"), std::string::npos) << Log();
}
