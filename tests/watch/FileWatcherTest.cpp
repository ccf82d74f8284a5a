// The desktop's watchers, each through the same cases: inotify and the slow look at the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/desktop/InotifyWatcher.h"
#include "platform/backends/desktop/PollingWatcher.h"
#include "watch/ScratchFolder.h"

using namespace std::chrono_literals;

namespace {

struct WatcherKind {
  const char* name;
  std::function<std::unique_ptr<Engine::FileWatcher>(const std::string& root, Engine::ChangeSettler settler)> make;
};

// Test listings show the kind by its name.
void PrintTo(const WatcherKind& kind, std::ostream* out) { *out << kind.name; }

const WatcherKind Kinds[] = {
    {"Inotify",
     [](const std::string& root, Engine::ChangeSettler settler) {
       return std::make_unique<Engine::InotifyWatcher>(root, settler);
     }},
    {"Polling",
     [](const std::string& root, Engine::ChangeSettler settler) {
       return std::make_unique<Engine::PollingWatcher>(root, 40ms, settler);
     }},
};

// Every file reported until `until` holds (or a generous deadline passes), and for a settling
// time after it, so that a second report of the same burst would be seen; or for a set time.
class Reports {
 public:
  explicit Reports(Engine::FileWatcher& watcher) : watcher_(watcher) {}

  void WaitFor(const std::function<bool()>& until) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!until() && std::chrono::steady_clock::now() < deadline) Take();
    Watch(600ms);
  }
  void Watch(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) Take();
  }
  void WaitForFile(const std::string& file) {
    WaitFor([&] { return Count(file) > 0; });
  }
  int Count(const std::string& file) const { return static_cast<int>(std::count(files.begin(), files.end(), file)); }
  void Clear() { files.clear(); }

  std::vector<std::string> files;
  std::vector<std::string> problems;

 private:
  void Take() {
    Engine::FileChanges changes = watcher_.TakeChanges();
    files.insert(files.end(), changes.files.begin(), changes.files.end());
    problems.insert(problems.end(), changes.problems.begin(), changes.problems.end());
    std::this_thread::sleep_for(5ms);
  }

  Engine::FileWatcher& watcher_;
};

}  // namespace

class FileWatcherTest : public ::testing::TestWithParam<WatcherKind> {
 protected:
  void SetUp() override {
    folder.Write("definitions/core_game.json", "{}");
    folder.Write("ui/hud.json", "{}");
    StartWatcher(Engine::ChangeSettler());
  }
  void StartWatcher(Engine::ChangeSettler settler) {
    watcher = GetParam().make(folder.Root(), settler);
    // A first look by the polling watcher must not count the files written above as changes.
    std::this_thread::sleep_for(100ms);
  }

  ScratchFolder folder;
  std::unique_ptr<Engine::FileWatcher> watcher;
};

TEST_P(FileWatcherTest, ASavedFileIsReportedOnceByItsPathUnderTheRoot) {
  Reports reports(*watcher);
  folder.Write("definitions/core_game.json", R"({"fullCleanPercent": 0.9})");
  reports.WaitForFile("definitions/core_game.json");
  EXPECT_EQ(reports.files, std::vector<std::string>{"definitions/core_game.json"});
  EXPECT_TRUE(reports.problems.empty());
  EXPECT_EQ(watcher->Root(), folder.Root());
}

TEST_P(FileWatcherTest, NothingIsReportedWhileNothingChanges) {
  Reports reports(*watcher);
  reports.Watch(500ms);
  EXPECT_TRUE(reports.files.empty());
}

TEST_P(FileWatcherTest, AHundredSavesInARowAreReportedOnceOrTwice) {
  Reports reports(*watcher);
  for (int save = 0; save < 100; ++save) {
    folder.Write("definitions/core_game.json", "{\"save\": " + std::to_string(save) + "}");
    std::this_thread::sleep_for(2ms);
  }
  reports.WaitForFile("definitions/core_game.json");
  EXPECT_GE(reports.Count("definitions/core_game.json"), 1);
  EXPECT_LE(reports.Count("definitions/core_game.json"), 2);
}

TEST_P(FileWatcherTest, AFileWrittenInTwoStepsIsReportedOnceWhole) {
  // A quiet time far past the pause between the steps: on a busy machine the pause can stretch
  // past the usual 150 ms, and the two steps are then two saves.
  StartWatcher(Engine::ChangeSettler(1s, 4s));
  Reports reports(*watcher);
  folder.Write("ui/hud.json", R"({"root": {"name": )");
  std::this_thread::sleep_for(20ms);
  folder.Append("ui/hud.json", R"("Hud"}})");
  reports.WaitForFile("ui/hud.json");
  EXPECT_EQ(reports.Count("ui/hud.json"), 1);
}

TEST_P(FileWatcherTest, SavesThatReplaceTheFileAreReported) {
  struct Save {
    const char* name;
    std::function<void(const ScratchFolder&)> save;
  };
  const Save saves[] = {
      {"deleted and made again",
       [](const ScratchFolder& f) {
         std::filesystem::remove(f.Path("ui/hud.json"));
         f.Write("ui/hud.json", "{\"again\": 1}");
       }},
      {"renamed over",
       [](const ScratchFolder& f) {
         f.Write("ui/.hud.json.tmp", "{\"renamed\": 1}");
         std::filesystem::rename(f.Path("ui/.hud.json.tmp"), f.Path("ui/hud.json"));
       }},
      {"deleted", [](const ScratchFolder& f) { std::filesystem::remove(f.Path("ui/hud.json")); }},
  };
  for (const Save& save : saves) {
    SCOPED_TRACE(save.name);
    // The file put back as it was, and that change seen through, before the save.
    Reports settle(*watcher);
    folder.Write("ui/hud.json", "{\"reset\": 1}");
    settle.WaitForFile("ui/hud.json");
    Reports reports(*watcher);
    save.save(folder);
    reports.WaitForFile("ui/hud.json");
    EXPECT_EQ(reports.Count("ui/hud.json"), 1);
  }
}

TEST_P(FileWatcherTest, AFolderPutInPlaceOfAnotherIsWatchedWithEveryFileInIt) {
  Reports reports(*watcher);
  folder.Write("ui.new/hud.json", R"({"new": 1})");
  folder.Write("ui.new/popup.json", R"({"new": 1})");
  std::filesystem::rename(folder.Path("ui"), folder.Path("ui.old"));
  std::filesystem::rename(folder.Path("ui.new"), folder.Path("ui"));
  reports.WaitFor([&] { return reports.Count("ui/hud.json") > 0 && reports.Count("ui/popup.json") > 0; });
  EXPECT_EQ(reports.Count("ui/hud.json"), 1);
  EXPECT_EQ(reports.Count("ui/popup.json"), 1);

  // The folder moved away is watched under its new name, never under the old one.
  reports.Clear();
  folder.Write("ui.old/hud.json", R"({"moved away": 1})");
  reports.Watch(400ms);
  EXPECT_EQ(reports.Count("ui/hud.json"), 0);
  folder.Write("ui/hud.json", R"({"later": 1})");
  reports.WaitForFile("ui/hud.json");
  EXPECT_EQ(reports.Count("ui/hud.json"), 1);
}

TEST_P(FileWatcherTest, AFolderMadeWhileWatchingIsWatched) {
  Reports reports(*watcher);
  folder.Write("sounds/coin.wav", "RIFF");
  reports.WaitForFile("sounds/coin.wav");
  reports.Clear();
  folder.Write("sounds/coin.wav", "RIFF again");
  reports.WaitForFile("sounds/coin.wav");
  EXPECT_EQ(reports.Count("sounds/coin.wav"), 1);
}

TEST_P(FileWatcherTest, TheWholeFolderReplacedIsWatchedAgain) {
  Reports reports(*watcher);
  const std::filesystem::path aside = folder.Root() + ".aside";
  std::filesystem::rename(folder.Root(), aside);
  std::filesystem::create_directories(folder.Path("ui"));
  folder.Write("ui/hud.json", R"({"back": 1})");
  reports.WaitForFile("ui/hud.json");
  reports.Clear();
  folder.Write("ui/hud.json", R"({"back": 2})");
  reports.WaitForFile("ui/hud.json");
  EXPECT_EQ(reports.Count("ui/hud.json"), 1);
  std::filesystem::remove_all(aside);
}

std::string KindName(const ::testing::TestParamInfo<WatcherKind>& kind) { return kind.param.name; }

INSTANTIATE_TEST_SUITE_P(Watchers, FileWatcherTest, ::testing::ValuesIn(Kinds), KindName);
