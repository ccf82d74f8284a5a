#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "game/meta/SavedDataController.h"
#include "platform/backends/desktop/ThreadedFileWriter.h"
#include "platform/core/Analytics.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/FullDisk.h"
#include "support/ScratchRuntime.h"

namespace {

struct WriterKind {
  const char* name;
  std::function<std::shared_ptr<Engine::FileWriter>(std::shared_ptr<Engine::Disk>)> make;
};

const WriterKind writerKinds[] = {
    {"synchronous",
     [](std::shared_ptr<Engine::Disk> disk) { return std::make_shared<Engine::SynchronousFileWriter>(std::move(disk)); }},
    {"threaded",
     [](std::shared_ptr<Engine::Disk> disk) { return std::make_shared<Engine::ThreadedFileWriter>(std::move(disk)); }},
};

// Each comparison adds 0 or 1, so a message counts once however often it contains the part.
size_t CountContaining(const Engine::LogCapture& log, Engine::LogLevel level, const std::string& part) {
  size_t count = 0;
  for (const std::string& message : log.Messages(level)) count += message.find(part) != std::string::npos;
  return count;
}

}  // namespace

TEST(FileWriter, TheLastRecordHandedOverIsOnDiskAfterTheGameEnds) {
  ScratchRuntime folder;
  folder.runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
  std::string last;
  {
    Engine::Scene scene{folder.runtime};
    SavedDataController& record = scene.CreateObject("record").AddComponent<SavedDataController>();
    for (int64_t coins = 1; coins <= 300; ++coins) {
      record.SavedData().inventory.SetCount(SavedDataTUType::CURRENCY, coins);
      record.SaveData();
    }
    last = Engine::JsonUtility::ToJson(record.SavedData());
  }  // the scene's end is the game's quit: it waits for the writer
  EXPECT_EQ(folder.Read(SavedDataController::defaultDataPath), last);
  // No side file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(FileWriter, GoingToTheBackgroundWaitsForTheLastWrite) {
  ScratchRuntime folder;
  folder.runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
  Engine::Scene scene{folder.runtime};
  const std::string big(8 << 20, 'x');
  folder.runtime.fileWriter().Write(folder.File("big.txt"), big);
  folder.runtime.fileWriter().Write(folder.File("big.txt"), big + "!");
  scene.SetApplicationPaused(true);
  EXPECT_EQ(folder.Read("big.txt").size(), big.size() + 1);
}

// A killed game leaves either the previous complete file or the new one, never a part of it.
TEST(FileWriter, AKillDuringAWriteLeavesThePreviousCompleteFile) {
  ScratchRuntime folder;
  const std::string path = folder.File("savedData.json");
  const std::string old = R"({"old":true})";
  Engine::Files::WriteAllText(path, old);
  const std::string fresh(32 << 20, 'n');
  for (const int delayMicros : {0, 300, 3000}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Engine::ThreadedFileWriter writer;
      writer.Write(path, fresh);
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
      ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string onDisk = Engine::Files::ReadAllText(path);
    EXPECT_TRUE(onDisk == old || onDisk == fresh) << "a torn file of " << onDisk.size() << " bytes";
    Engine::Files::WriteAllText(path, old);
  }
}

TEST(FileWriter, AFailedWriteIsReportedOnceKeepsTheOldFileAndIsRetried) {
  for (const WriterKind& kind : writerKinds) {
    SCOPED_TRACE(kind.name);
    ScratchRuntime folder;
    const auto disk = std::make_shared<FullDisk>();
    folder.runtime.SetFileWriter(kind.make(disk));
    Engine::FileWriter& current = folder.runtime.fileWriter();
    folder.Write("save.json", "old");
    disk->full = true;
    Engine::LogCapture log;
    for (const char* text : {"one", "two", "three"}) {
      current.Write(folder.File("save.json"), text);
      current.Flush();
    }
    EXPECT_EQ(folder.Read("save.json"), "old");
    EXPECT_EQ(CountContaining(log, Engine::LogLevel::Exception, "Cannot save " + folder.File("save.json")), 1u);
    EXPECT_EQ(CountContaining(log, Engine::LogLevel::Exception, "No space left on device"), 1u);
    EXPECT_NE(current.Failure(folder.File("save.json")).find("No space left on device"), std::string::npos);

    disk->full = false;
    current.Write(folder.File("save.json"), "four");
    current.Flush();
    EXPECT_EQ(folder.Read("save.json"), "four");
    EXPECT_EQ(current.Failure(folder.File("save.json")), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Saved " + folder.File("save.json") + " again"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
  }
}

// On a full disk the record comes first: while it cannot be written for want of space, the
// analytics and the log file write nothing (said once), so that what space comes free goes to it.
TEST(FileWriter, TheRecordComesFirstOnAFullDisk) {
  for (const WriterKind& kind : writerKinds) {
    SCOPED_TRACE(kind.name);
    ScratchRuntime folder;
    const auto disk = std::make_shared<FullDisk>();
    folder.runtime.SetFileWriter(kind.make(disk));
    Engine::FileWriter& writer = folder.runtime.fileWriter();
    ASSERT_TRUE(Engine::Log::SetFile(folder.File("game.log"), 1 << 20));
    // Named after the writer: the log folds messages that differ only in their numbers.
    const std::string record = folder.File(std::string(kind.name) + "-save.json");
    Engine::AnalyticsFile analytics(folder.runtime);
    Engine::LogCapture log;
    disk->full = true;
    for (int save = 0; save < 2; ++save) {
      writer.Write(record, "progress");
      writer.Flush();
      analytics.DesignEvent("StickerCleaned");
      Engine::Log::Warning("said while the disk is full");
    }
    writer.Flush();
    EXPECT_EQ(disk->appends, 0) << "no analytics line took the record's space";
    EXPECT_EQ(CountContaining(log, Engine::LogLevel::Warning, "The disk has no space left for " + record +
                                                                  ": the log and the analytics stop writing"),
              1u);
    EXPECT_EQ(folder.Read("game.log").find("said while the disk is full"), std::string::npos);

    disk->full = false;
    writer.Write(record, "progress saved");
    writer.Flush();
    analytics.DesignEvent("WallCleaned");
    writer.Flush();
    EXPECT_EQ(Engine::Files::ReadAllText(record), "progress saved");
    EXPECT_EQ(folder.Read(Engine::AnalyticsFile::fileName).find("StickerCleaned"), std::string::npos);
    EXPECT_NE(folder.Read(Engine::AnalyticsFile::fileName).find("WallCleaned"), std::string::npos);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, record + " is saved again: the log and the analytics write "
                                                                 "again (2 analytics lines were left out)"));
    const std::string logFile = folder.Read("game.log");
    EXPECT_EQ(logFile.find("said while the disk is full"), std::string::npos) << logFile;
    EXPECT_NE(logFile.find(" lines were left out of this log while the disk was full"), std::string::npos) << logFile;
    EXPECT_NE(logFile.find("is saved again"), std::string::npos) << logFile;
    Engine::Log::CloseFile();
  }
}

TEST(FileWriter, AppendsStartANewLineAfterATornOne) {
  for (const WriterKind& kind : writerKinds) {
    SCOPED_TRACE(kind.name);
    ScratchRuntime folder;
    folder.runtime.SetFileWriter(kind.make(std::make_shared<Engine::Disk>()));
    folder.Write("events.jsonl", "{\"a\":1}\n{\"b\":");
    folder.runtime.fileWriter().Append(folder.File("events.jsonl"), "{\"c\":3}\n", 1000);
    folder.runtime.fileWriter().Append(folder.File("events.jsonl"), "{\"d\":4}\n", 1000);
    folder.runtime.fileWriter().Flush();
    EXPECT_EQ(folder.Read("events.jsonl"), "{\"a\":1}\n{\"b\":\n{\"c\":3}\n{\"d\":4}\n");
  }
}

// An appended log stays within its size: past it the file becomes "<name>.1" (the one before is
// dropped) and a fresh file starts; no line is ever split between the two.
TEST(FileWriter, AppendsPastTheLimitMoveTheFileToItsPreviousOne) {
  struct Case {
    const char* name;
    std::string before;    // the file as the last run left it
    std::string previous;  // what "<name>.1" holds after the appends
    std::string after;     // what the file holds after them
  };
  const Case cases[] = {
      {"room for both lines", "", "", "{\"c\":3}\n{\"d\":4}\n"},
      {"full already", "0123456789012345\n", "0123456789012345\n", "{\"c\":3}\n{\"d\":4}\n"},
      {"torn line ended before the move", "01234567890123\n{", "01234567890123\n{\n", "{\"c\":3}\n{\"d\":4}\n"},
      {"the second line starts the next file", "0123456789\n", "0123456789\n{\"c\":3}\n", "{\"d\":4}\n"},
  };
  for (const WriterKind& kind : writerKinds) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + test.name);
      ScratchRuntime folder;
      folder.runtime.SetFileWriter(kind.make(std::make_shared<Engine::Disk>()));
      folder.Write("events.jsonl.1", "the run before last\n");
      if (!test.before.empty()) folder.Write("events.jsonl", test.before);
      for (const char* line : {"{\"c\":3}\n", "{\"d\":4}\n"}) {
        folder.runtime.fileWriter().Append(folder.File("events.jsonl"), line, 20);
        folder.runtime.fileWriter().Flush();
      }
      EXPECT_EQ(folder.Read("events.jsonl"), test.after);
      EXPECT_EQ(folder.Read("events.jsonl.1"), test.previous.empty() ? "the run before last\n" : test.previous);
    }
  }
}

// A line longer than the whole limit is still written whole, alone in its file.
TEST(FileWriter, ALineLongerThanTheLimitIsKeptWhole) {
  ScratchRuntime folder;
  const std::string line = std::string(50, 'x') + "\n";
  folder.Write("events.jsonl", "short\n");
  Engine::Files::AppendText(folder.File("events.jsonl"), line, 20);
  EXPECT_EQ(folder.Read("events.jsonl"), line);
  EXPECT_EQ(folder.Read("events.jsonl.1"), "short\n");
}

// The analytics log on a full disk: the failure is said once, with its reason.
TEST(FileWriter, AnalyticsOnAFullDiskReportTheFailureOnce) {
  for (const WriterKind& kind : writerKinds) {
    SCOPED_TRACE(kind.name);
    ScratchRuntime folder;
    const auto disk = std::make_shared<FullDisk>();
    disk->full = true;
    folder.runtime.SetFileWriter(kind.make(disk));
    Engine::LogCapture log;
    Engine::AnalyticsFile analytics(folder.runtime);
    for (int i = 0; i < 3; ++i) {
      analytics.DesignEvent("StickerCleaned");
      folder.runtime.fileWriter().Flush();
    }
    EXPECT_EQ(disk->appends, 3) << "an append that fails holds nothing back";
    EXPECT_EQ(CountContaining(log, Engine::LogLevel::Exception, "No space left on device"), 1u);
  }
}

// On one core the frame goes first: the writer's thread runs at the lowest priority.
TEST(FileWriter, TheWritingThreadGivesWayToTheFrame) {
  ScratchRuntime folder;
  Engine::ThreadedFileWriter writer;
  writer.Write(folder.File("save.json"), "text");
  // Once written, the thread has named itself and lowered its priority.
  writer.Flush();
  int found = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (Engine::Files::ReadAllText((task.path() / "comm").string()) != std::string(Engine::ThreadedFileWriter::ThreadName) + "\n") {
      continue;
    }
    // The nice value is the 19th field of stat, counted after the name's closing bracket.
    const std::string stat = Engine::Files::ReadAllText((task.path() / "stat").string());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 19; ++index) fields >> field;
    EXPECT_EQ(field, "19");
    ++found;
  }
  EXPECT_GE(found, 1);
}
