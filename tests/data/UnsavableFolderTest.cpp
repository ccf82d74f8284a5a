#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/meta/SavedDataController.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"

namespace {

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

// An unreadable record whose name leaves no room for the aside name cannot be moved: it must
// survive the run untouched, and the player is told which file and what to do.
TEST(UnsavableRecord, AnUnreadableRecordThatCannotBeMovedAsideIsNeverOverwritten) {
  ScratchRuntime folder;
  const std::string name = std::string(246, 'r') + ".json";  // 251 characters: no room for ".unreadable"
  const std::string bad = R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})";
  std::ofstream(folder.File(name)) << bad;
  Engine::LogCapture log;
  Engine::Scene scene{folder.runtime};
  SavedDataController& controller = scene.CreateObject("record").AddComponent<SavedDataController>(name);
  EXPECT_EQ(controller.SavedData().inventory.Count(), 0u);
  controller.SavedData().inventory.SetCount(SavedDataTUType::CURRENCY, 10);
  controller.SaveData();
  controller.ResetData();
  EXPECT_EQ(folder.Read(name), bad);
  EXPECT_TRUE(controller.SavingRefused());
  ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2u);  // the move that failed, then what it means
  const std::string said = log.Messages(Engine::LogLevel::Error)[1];
  EXPECT_NE(said.find(folder.File(name)), std::string::npos) << said;
  EXPECT_NE(said.find("will not be saved"), std::string::npos) << said;
  EXPECT_NE(said.find("Move or rename that file"), std::string::npos) << said;
}

TEST(UnsavableFolder, WriteProblemNamesWhatStandsInTheWay) {
  ScratchRuntime folder;
  folder.Write("plain-file", "x");
  std::filesystem::create_directories(folder.File("taken/savedData.json"));
  struct Case {
    std::string path;
    std::string expected;  // a part of the problem; empty when the file can be written
  };
  const Case cases[] = {
      {folder.File("fine/savedData.json"), ""},
      {folder.File("plain-file/savedData.json"), "is a file, not a folder"},
      {folder.File("plain-file/deeper/savedData.json"), "cannot make the folder"},
      {folder.File("taken/savedData.json"), "is a folder, not a file"},
      {"/proc/spotless-city/savedData.json", "cannot make the folder"},
  };
  for (const Case& c : cases) {
    const std::string problem = Engine::Files::WriteProblem(c.path);
    if (c.expected.empty()) {
      EXPECT_EQ(problem, "") << c.path;
    } else {
      EXPECT_NE(problem.find(c.expected), std::string::npos) << c.path << ": " << problem;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("fine/savedData.json.probe")));
}

// A headless run that cannot keep its progress says so once, with the reason, and fails.
TEST(UnsavableFolder, AHeadlessRunOnAFolderThatCannotBeWrittenStopsWithOneMessage) {
  ScratchRuntime folder;
  folder.Write("not-a-folder", "x");
  std::filesystem::create_directories(folder.File("record-is-a-folder/savedData.json"));
  for (const char* dataDir : {"not-a-folder", "record-is-a-folder"}) {
    SCOPED_TRACE(dataDir);
    const std::string log = folder.File("run.log");
    const std::string command = std::string("'") + SPOTLESS_EXECUTABLE + "' --headless --autoplay --minutes 1 --data-dir '" +
                                folder.File(dataDir) + "' > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string said = Engine::Files::ReadAllText(log);
    EXPECT_NE(status, 0) << said;
    EXPECT_EQ(Occurrences(said, "progress cannot be saved"), 1u) << said;
    EXPECT_EQ(Occurrences(said, "\n"), 1u) << said;
  }
}
