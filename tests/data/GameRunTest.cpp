#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "game/meta/SavedDataController.h"
#include "support/ScratchRuntime.h"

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
  ScratchRuntime folder;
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

// An install whose game definition is missing must not run an empty game and report success.
TEST_F(GameRun, MissingGameDefinitionFailsWithAMessage) {
  namespace fs = std::filesystem;
  const fs::path install = folder.Path() / "install";
  const fs::path assets = fs::path(SPOTLESS_SOURCE_DIR) / "assets";
  fs::create_directories(install / "assets" / "definitions");
  for (const char* kept : {"pictures", "scene", "sounds"}) fs::create_directory_symlink(assets / kept, install / "assets" / kept);
  fs::copy_file(SPOTLESS_EXECUTABLE, install / "spotless");
  const std::string command = "'" + (install / "spotless").native() + "' --headless --frames 2 --data-dir '" +
                              folder.Path().string() + "' > '" + folder.File("run.log") + "' 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0) << Log();
  EXPECT_NE(Log().find("no definition named 'core_game'"), std::string::npos) << Log();
  EXPECT_NE(Log().find("cannot start without its game definition"), std::string::npos) << Log();
}

// An executable with no assets anywhere near it says so in one line instead of naming every file.
TEST_F(GameRun, MissingAssetsFolderFailsWithOneLine) {
  namespace fs = std::filesystem;
  const fs::path bare = folder.Path() / "bare";
  fs::create_directories(bare);
  fs::copy_file(SPOTLESS_EXECUTABLE, bare / "spotless");
  const std::string command = "cd '" + bare.native() + "' && ./spotless --headless --frames 2 --seed 1 --data-dir '" +
                              folder.Path().string() + "' > '" + folder.File("run.log") + "' 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0) << Log();
  EXPECT_EQ(Log(), "spotless: no 'assets' folder beside the executable, above it or in the current folder: run the "
                   "game from the folder it was built in (bash tools/dev.sh play)\n");
}
