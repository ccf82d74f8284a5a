/*
 * Covers two guards of a desktop run: the lock that keeps a data folder to one holder, and the
 * recorder that notes quit signals instead of letting them end the process. Take returns an empty
 * text on success and the reason otherwise, while inUse tells a busy folder from other refusals.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/backends/desktop/DataFolderLock.h"
#include "platform/backends/desktop/QuitSignals.h"
#include "support/ScratchRuntime.h"

TEST(DataFolderLock, OneHolderAtATimeNamedByItsProcess) {
  ScratchRuntime folder;
  const std::string path = folder.Path().string();
  const std::string self = std::to_string(::getpid());
  {
    // The inner scope matters: leaving it destroys this lock, which frees the folder for the Take
    // after it.
    Engine::DataFolderLock first;
    EXPECT_EQ(first.Take(path), "");
    EXPECT_TRUE(first.held());
    EXPECT_EQ(folder.Read(Engine::DataFolderLock::fileName), self + "\n");
    // A lock is the open file's, so a second one in this process is refused like another copy.
    Engine::DataFolderLock second;
    EXPECT_EQ(second.Take(path), "in use by process " + self);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.inUse());
    EXPECT_EQ(second.holder(), self);
  }
  Engine::DataFolderLock after;
  EXPECT_EQ(after.Take(path), "");
  EXPECT_FALSE(after.inUse());
}

TEST(DataFolderLock, ALinkAtTheLockFilesNameIsNotFollowed) {
  ScratchRuntime folder;
  folder.Write("elsewhere", "keep me");
  std::filesystem::create_symlink(folder.File("elsewhere"), folder.File(Engine::DataFolderLock::fileName));
  Engine::DataFolderLock lock;
  const std::string refused = lock.Take(folder.Path().string());
  EXPECT_NE(refused.find("it is a symbolic link to '" + folder.File("elsewhere") + "'"), std::string::npos) << refused;
  EXPECT_FALSE(lock.held());
  // Refused because of the link, not because of another holder, so inUse stays false.
  EXPECT_FALSE(lock.inUse());
  EXPECT_EQ(folder.Read("elsewhere"), "keep me");
}

TEST(QuitSignals, EachIsNotedAndTheProcessGoesOn) {
  // Must come before the first raise, since the default action of these signals ends the process.
  Engine::QuitSignals::Install();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(Engine::QuitSignals::Name(signal));
    // The first signal noted stays until cleared, so without this the next round would still see
    // the previous one.
    Engine::QuitSignals::Clear();
    EXPECT_EQ(Engine::QuitSignals::Received(), 0);
    ASSERT_EQ(::raise(signal), 0);
    EXPECT_EQ(Engine::QuitSignals::Received(), signal);
    // The first signal is the one named.
    ::raise(signal == SIGTERM ? SIGINT : SIGTERM);
    EXPECT_EQ(Engine::QuitSignals::Received(), signal);
  }
  Engine::QuitSignals::Clear();
}
