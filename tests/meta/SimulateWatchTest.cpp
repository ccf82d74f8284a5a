// `spotless simulate --watch`, run as a designer runs it: a definition file saved while it waits.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/Files.h"
#include "support/ScratchRuntime.h"

namespace {

// The simulator in a process of its own, its output read line by line; stopped at the end.
class Simulator {
 public:
  explicit Simulator(const std::vector<std::string>& flags) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Both streams share one pipe, so the test reads messages and errors through a single
      // descriptor.
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      std::vector<char*> argv{const_cast<char*>(SPOTLESS_EXECUTABLE), const_cast<char*>("simulate")};
      // The pointers lead into the caller's strings, which stay alive until execv has replaced the
      // process. The list must end with a null pointer.
      for (const std::string& flag : flags) argv.push_back(const_cast<char*>(flag.c_str()));
      argv.push_back(nullptr);
      execv(SPOTLESS_EXECUTABLE, argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output that the
      // child inherited from the test process.
      _exit(127);
    }
    // The parent gives up its writing end; otherwise a read would never see the end of the output
    // after the simulator exits.
    close(fds[1]);
    out_ = fds[0];
  }
  // Watching has no end of its own here, so the process is told to stop and then waited for, which
  // leaves no zombie.
  ~Simulator() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // The output from here on until it holds the text (or a generous deadline passes).
  std::string ReadUntil(const std::string& text) {
    // Whatever arrives in the same read as the text is returned and used up, so the next call sees
    // only later output.
    std::string read;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (read.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd fd{out_, POLLIN, 0};
      // Waiting at most 100 milliseconds at a time lets the loop check its deadline while the
      // simulator is silent.
      if (poll(&fd, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t length = ::read(out_, buffer, sizeof buffer);
      if (length <= 0) break;
      read.append(buffer, static_cast<size_t>(length));
    }
    return read;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

}  // namespace

TEST(SimulateWatch, ASavedDefinitionPlaysAgainAndABrokenOneKeepsTheCharts) {
  ScratchRuntime folder;
  const std::string variant = folder.File("variant.json");
  const std::string authored = Engine::Files::ReadAllText("assets/definitions/core_game.json");
  Engine::Files::WriteAllText(variant, authored);
  const std::string out = folder.File("charts");
  Simulator simulator({"--definitions", variant, "--out", out, "--hours", "0.05", "--players", "1", "--watch"});
  ASSERT_NE(simulator.ReadUntil("each save plays").find("watch.html"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(out + "/watch.html"));
  EXPECT_TRUE(std::filesystem::exists(out + "/progress.svg"));

  std::string edited = authored;
  // The 23 characters are the quoted key with its colon and space. The new value goes in front and
  // the old one passes to "unused", so the JSON stays valid whatever the old value was.
  edited.replace(edited.find("\"postLevelSectionInc\": "), 23, "\"postLevelSectionInc\": 1, \"unused\": ");
  // A marker in place of the summary shows whether the save caused a rewrite. It must be written
  // before the definition is saved.
  Engine::Files::WriteAllText(out + "/summary.txt", "before the save");
  Engine::Files::WriteAllText(variant, edited);
  EXPECT_NE(simulator.ReadUntil("charts and tables rewritten").find("charts and tables rewritten"), std::string::npos);
  EXPECT_NE(Engine::Files::ReadAllText(out + "/summary.txt"), "before the save");

  Engine::Files::WriteAllText(out + "/summary.txt", "the last good run");
  std::string broken = authored;
  // The same replacement over 20 characters, this time with a value outside the allowed range: the
  // file still parses, but the definition is refused.
  broken.replace(broken.find("\"fullCleanPercent\": "), 20, "\"fullCleanPercent\": 7, \"x\": ");
  Engine::Files::WriteAllText(variant, broken);
  const std::string said = simulator.ReadUntil("the charts stay as they were");
  EXPECT_NE(said.find(variant + ", line 2, column 3: field 'fullCleanPercent': must be above 0 and at most 1"),
            std::string::npos)
      << said;
  EXPECT_EQ(Engine::Files::ReadAllText(out + "/summary.txt"), "the last good run");
}
