// Files the game writes in its folder are made without following a link, never block on a named
// pipe, and refuse (naming it) whatever stands where a file should be.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

namespace {

struct OddEntries : ::testing::Test {
  ScratchRuntime folder;
  // A file outside the data folder that a link points at; it must never change.
  std::string victim = folder.File("victim.txt");
  OddEntries() { Engine::Files::WriteAllText(victim, "keep me"); }

  void LinkToVictim(const std::string& name) { std::filesystem::create_symlink(victim, folder.File(name)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// One of each kind of entry that can stand where a file should be.
struct OddKind {
  const char* name;
  std::function<void(OddEntries&, const std::string&)> make;
  std::string said;  // how it is named, "VICTIM" for the link's target
};

const std::vector<OddKind>& OddKinds() {
  static const std::vector<OddKind> kinds = {
      {"link", [](OddEntries& test, const std::string& name) { test.LinkToVictim(name); }, "a symbolic link to 'VICTIM'"},
      {"pipe", [](OddEntries& test, const std::string& name) { ASSERT_EQ(::mkfifo(test.folder.File(name).c_str(), 0644), 0); },
       "a named pipe"},
      {"folder", [](OddEntries& test, const std::string& name) { std::filesystem::create_directory(test.folder.File(name)); },
       "a folder"},
  };
  return kinds;
}

std::string Said(const OddKind& kind, const std::string& victim) {
  std::string said = kind.said;
  const size_t at = said.find("VICTIM");
  if (at != std::string::npos) said.replace(at, 6, victim);
  return said;
}

}  // namespace

TEST_F(OddEntries, AWholeFileWriteNeitherFollowsNorReusesWhatStandsAtItsNames) {
  // Links at the side and probe names of older versions, and at the file itself.
  LinkToVictim("save.json.tmp");
  LinkToVictim("save.json.probe");
  LinkToVictim("save.json");
  EXPECT_EQ(Engine::Files::WriteProblem(folder.File("save.json")), "");
  Engine::Files::WriteAllText(folder.File("save.json"), "new");
  Engine::Files::WriteAllText(folder.File("save.json"), "newer");
  EXPECT_EQ(folder.Read("victim.txt"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.File("save.json")));
  EXPECT_EQ(folder.Read("save.json"), "newer");
  // No side file is left beside it.
  EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", "save.json.probe", "save.json.tmp", "victim.txt"}));
}

TEST_F(OddEntries, AFolderWhereTheOldSideFileWasDoesNotStopSaving) {
  std::filesystem::create_directory(folder.File("save.json.tmp"));
  Engine::Files::WriteAllText(folder.File("save.json"), "saved");
  EXPECT_EQ(folder.Read("save.json"), "saved");
}

TEST_F(OddEntries, AppendingRefusesAnythingButARegularFileAndSaysWhatItIs) {
  for (const OddKind& kind : OddKinds()) {
    SCOPED_TRACE(kind.name);
    const std::string name = std::string("events-") + kind.name + ".jsonl";
    kind.make(*this, name);
    try {
      Engine::Files::AppendText(folder.File(name), "line\n");
      ADD_FAILURE() << "appended to " << kind.name;
    } catch (const Engine::IoError& error) {
      EXPECT_EQ(std::string(error.what()),
                "cannot open '" + folder.File(name) + "': it is " + Said(kind, victim) + ", not a regular file");
    }
    EXPECT_EQ(folder.Read("victim.txt"), "keep me");
  }
}

TEST_F(OddEntries, TheLogFileIsOnlyEverARegularFile) {
  Engine::Log::SetConsoleEnabled(false);
  for (const OddKind& kind : OddKinds()) {
    SCOPED_TRACE(kind.name);
    const std::string name = std::string("spotless-") + kind.name + ".log";
    kind.make(*this, name);
    Engine::LogCapture log;
    // A named pipe without a reader used to make this wait for ever.
    EXPECT_FALSE(Engine::Log::SetFile(folder.File(name), 1 << 20));
    Engine::Log::Warning("after the refusal");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).at(0),
              "No log file: cannot open '" + folder.File(name) + "': it is " + Said(kind, victim) + ", not a regular file");
    EXPECT_EQ(folder.Read("victim.txt"), "keep me");
  }
  Engine::Log::CloseFile();
  Engine::Log::SetConsoleEnabled(true);
}

TEST_F(OddEntries, TidyingMovesOddEntriesAsideAndRemovesLeftoverSideFiles) {
  for (const OddKind& kind : OddKinds()) kind.make(*this, std::string("file-") + kind.name);
  folder.Write("record.json", "{}");
  folder.Write("record.json.tmp.999999.3", "half a rec");
  folder.Write("record.json.probe.999999.0", "probe");
  LinkToVictim("record.json.tmp.999999.4");  // not a file of ours: left alone
  Engine::LogCapture log;
  Engine::DataFolder::Tidy(folder.Path().string(), {"file-link", "file-pipe", "file-folder", "record.json", "missing"});
  std::vector<std::string> warned;
  for (const OddKind& kind : OddKinds()) {
    const std::string path = folder.File(std::string("file-") + kind.name);
    warned.push_back(path + " was " + Said(kind, victim) + ", not a file: it is moved aside to " + path +
                     ".odd, and the game keeps a file of its own there");
  }
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), warned);
  EXPECT_EQ(Names(), (std::vector<std::string>{"file-folder.odd", "file-link.odd", "file-pipe.odd", "record.json",
                                               "record.json.tmp.999999.4", "victim.txt"}));
  EXPECT_EQ(folder.Read("victim.txt"), "keep me");
  EXPECT_EQ(folder.Read("record.json"), "{}");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                           "Removed 2 side files of " + folder.File("record.json") + " left by a run that was stopped mid-write"));
}
