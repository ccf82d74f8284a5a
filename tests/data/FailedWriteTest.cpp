#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/core/Files.h"
#include "support/ScratchRuntime.h"

// A write the disk refuses halfway (here a file-size limit, in a process of its own) keeps the old
// file and leaves no side file behind: a full disk must not also fill up with empty ones.
TEST(FailedWrite, KeepsTheOldFileAndLeavesNoSideFile) {
  ScratchRuntime folder;
  folder.Write("save.json", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      Engine::Files::WriteAllText(folder.File("save.json"), std::string(100, 'x'));
      ::_exit(2);
    } catch (const Engine::IoError& error) {
      ::_exit(error.code() == EFBIG ? 0 : 3);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the write did not fail; 3: it failed for another reason";
  EXPECT_EQ(folder.Read("save.json"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}
