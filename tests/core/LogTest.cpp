/*
 * Checks the log's file output: how repeated messages are folded, how the file is kept within a
 * size, and what happens when it cannot be opened. The log is global, so the fixture silences the
 * console for each test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct LogFileTest : ::testing::Test {
  // The random suffix keeps parallel or repeated runs from sharing a folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("spotless-log-" + std::to_string(std::random_device{}()));
  std::filesystem::path file = folder / "logs" / "spotless.log";
  LogFileTest() { Engine::Log::SetConsoleEnabled(false); }
  ~LogFileTest() override {
    // The file is closed before its folder is deleted, since some platforms refuse to remove an
    // open file.
    Engine::Log::CloseFile();
    Engine::Log::SetConsoleEnabled(true);
    std::filesystem::remove_all(folder);
  }
};

}  // namespace

// A failure met every frame must not flood the console or the file; listeners still get each one.
TEST_F(LogFileTest, RepeatsArePrintedOnceAndCountedAtTheEnd) {
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), 1 << 20));
  Engine::LogCapture capture;
  for (int frame = 0; frame < 100; ++frame) {
    Engine::Log::Error("Cannot save {0}", "repeats-test.json");
    // True for frames 0 and 50. The info lines between the errors must not restart the count of
    // repeats: one error is printed and the other 99 are reported at the end.
    if (frame % 50 == 0) Engine::Log::Info("repeats-test frame {0}", frame);
  }
  Engine::Log::ReportRepeats();
  EXPECT_EQ(capture.Messages(Engine::LogLevel::Error).size(), 100u);
  EXPECT_EQ(ReadText(file),
            "[error] Cannot save repeats-test.json\n"
            "[info] repeats-test frame 0\n"
            "[info] repeats-test frame 50\n"
            "[error] repeated 99 more times: Cannot save repeats-test.json\n");
}

TEST_F(LogFileTest, FileStaysWithinItsBoundKeepingThePreviousOne) {
  constexpr size_t bound = 4096;
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), bound));
  // The texts alone come to over 40000 bytes, about ten times the bound, so the file has to roll
  // over several times.
  for (int i = 0; i < 2000; ++i) Engine::Log::Warning("bound-test line {0}", i);
  EXPECT_LE(std::filesystem::file_size(file), bound);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), bound);
  EXPECT_NE(ReadText(file).find("bound-test line 1999\n"), std::string::npos);
}

TEST_F(LogFileTest, UnopenableFileIsRefused) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  Engine::LogCapture capture;
  EXPECT_FALSE(Engine::Log::SetFile(file.string(), 4096));
  ASSERT_EQ(capture.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_EQ(capture.Messages(Engine::LogLevel::Warning)[0].rfind("No log file: cannot open '" + file.string() + "'", 0), 0u);
}
