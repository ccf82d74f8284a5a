// The executable's ways out, black-box: each quit signal saves the record and exits 0, a second
// copy on the same folder is refused naming the first, odd entries in the folder are set aside.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "support/ScratchRuntime.h"

extern char** environ;

namespace {

// One run of the game in a process of its own, its output in files beside its data folder.
class GameProcess {
 public:
  GameProcess(const ScratchRuntime& folder, const std::string& name, std::vector<std::string> flags)
      : out_(folder.File(name + ".out")), err_(folder.File(name + ".err")) {
    flags.insert(flags.begin(), SPOTLESS_EXECUTABLE);
    flags.push_back("--data-dir");
    flags.push_back(folder.File("data"));
    std::vector<char*> argv;
    for (std::string& flag : flags) argv.push_back(flag.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }
  ~GameProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  std::string Out() const { return Engine::Files::Exists(out_) ? Engine::Files::ReadAllText(out_) : ""; }
  std::string Err() const { return Engine::Files::Exists(err_) ? Engine::Files::ReadAllText(err_) : ""; }

  // Waits (a minute at most) until its output says what is asked.
  bool WaitForOutput(const std::string& part) const {
    for (int tenth = 0; tenth < 600; ++tenth) {
      if (Out().find(part) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // Its exit status once it has ended (a minute at most, then it is killed): -1 when it did not
  // exit by itself.
  int Wait() {
    int status = 0;
    for (int tenth = 0; tenth < 600; ++tenth) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
};

// Player level, section and coins: from the record file, and from the run's last words in its log.
struct Progress {
  int64_t level = -1, section = -1, coins = -1;
  bool operator==(const Progress&) const = default;
};

Progress InRecord(const std::string& text) {
  const nlohmann::json record = nlohmann::json::parse(text);
  Progress progress{0, 0, 0};
  const nlohmann::json& keys = record["inventory"]["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    const int type = keys[i]["type"];
    const int64_t value = record["inventory"]["values"][i];
    if (type == 11) progress.level = value;
    if (type == 12) progress.section = value;
    if (type == 0) progress.coins = value;
  }
  return progress;
}

Progress SavedAtTheEnd(const std::string& log) {
  std::smatch match;
  if (!std::regex_search(log, match, std::regex(R"(saved at the end of the run: player level (\d+), section (\d+), (\d+) coins)"))) {
    return {};
  }
  return {std::stoll(match[1]), std::stoll(match[2]), std::stoll(match[3])};
}

const std::vector<std::string> longAutoplay = {"--headless", "--autoplay", "--minutes", "6000", "--seed", "1"};

class QuitSignal : public ::testing::TestWithParam<int> {};

}  // namespace

// However it is asked to quit, a run leaves the normal way: the record on disk holds the coins of
// its last moment, and the exit status is 0.
TEST_P(QuitSignal, SavesTheLastCoinsAndExitsWithZero) {
  ScratchRuntime folder;
  GameProcess game(folder, "game", longAutoplay);
  ASSERT_TRUE(game.WaitForOutput("autoplay: level 3,")) << game.Err();
  ASSERT_EQ(::kill(game.pid(), GetParam()), 0);
  EXPECT_EQ(game.Wait(), 0) << game.Err();
  const Progress last = SavedAtTheEnd(folder.Read("data/spotless.log"));
  EXPECT_GE(last.level, 2) << folder.Read("data/spotless.log");
  EXPECT_EQ(InRecord(folder.Read("data/savedData.json")), last);
}

INSTANTIATE_TEST_SUITE_P(Each, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string(param.param == SIGTERM ? "Term" : param.param == SIGINT ? "Interrupt" : "HangUp");
                         });

TEST(DataFolderInUse, ASecondCopyIsRefusedNamingTheFirstAndChangesNothing) {
  ScratchRuntime folder;
  GameProcess first(folder, "first", longAutoplay);
  ASSERT_TRUE(first.WaitForOutput("autoplay: level 2,")) << first.Err();
  for (const char* backend : {"--headless", "--offscreen"}) {
    SCOPED_TRACE(backend);
    GameProcess second(folder, "second", {backend, "--frames", "3", "--seed", "2"});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Err().find("the data folder " + folder.File("data") + " is in use by process " +
                                std::to_string(first.pid()) + ": another copy of the game plays on it"),
              std::string::npos)
        << second.Err();
  }
  ASSERT_EQ(::kill(first.pid(), SIGTERM), 0);
  EXPECT_EQ(first.Wait(), 0) << first.Err();
  EXPECT_EQ(InRecord(folder.Read("data/savedData.json")), SavedAtTheEnd(folder.Read("data/spotless.log")));
  // Once the first has gone, the folder is free again.
  GameProcess third(folder, "third", {"--headless", "--frames", "3", "--seed", "3"});
  EXPECT_EQ(third.Wait(), 0) << third.Err();
}

// A link, a named pipe or a folder at a name the game writes is set aside at start, and nothing
// is written through a link.
TEST(OddDataFolder, LinksPipesAndFoldersAtTheGamesNamesAreSetAside) {
  ScratchRuntime folder;
  const std::string data = folder.File("data");
  std::filesystem::create_directories(data);
  folder.Write("victim.txt", "keep me");
  ASSERT_EQ(::mkfifo((data + "/spotless.log").c_str(), 0644), 0);  // used to hang the start for ever
  std::filesystem::create_symlink(folder.File("victim.txt"), data + "/analytics.jsonl");
  std::filesystem::create_symlink(folder.File("victim.txt"), data + "/savedData.json.probe");
  std::filesystem::create_symlink(folder.File("victim.txt"), data + "/preferences.json.tmp");
  std::filesystem::create_directory(data + "/savedData.json.tmp");  // used to stop every save
  GameProcess game(folder, "game", {"--headless", "--autoplay", "--minutes", "2", "--seed", "4"});
  EXPECT_EQ(game.Wait(), 0) << game.Err();
  EXPECT_EQ(folder.Read("victim.txt"), "keep me");
  EXPECT_NE(game.Err().find(data + "/spotless.log was a named pipe, not a file: it is moved aside to " + data +
                            "/spotless.log.odd"),
            std::string::npos)
      << game.Err();
  EXPECT_NE(game.Err().find(data + "/analytics.jsonl was a symbolic link to '" + folder.File("victim.txt") + "'"),
            std::string::npos)
      << game.Err();
  EXPECT_TRUE(std::filesystem::is_fifo(data + "/spotless.log.odd"));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data + "/spotless.log")));
  EXPECT_NE(folder.Read("data/analytics.jsonl").find("WallCleaned"), std::string::npos);
  EXPECT_EQ(InRecord(folder.Read("data/savedData.json")), SavedAtTheEnd(folder.Read("data/spotless.log")));
}
