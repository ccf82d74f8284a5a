#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

// A failure met every frame must not flood the console or the file, nor a message whose only
// change is a number (a frame time, a count); listeners still get each one.
TEST_F(LogFileTest, RepeatsArePrintedOnceAndCountedAtTheEnd) {
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), 1 << 20));
  Engine::LogCapture capture;
  for (int frame = 0; frame < 100; ++frame) {
    Engine::Log::Error("Cannot save {0}", "repeats-test.json");
    Engine::Log::Info("repeats-test delay {0} after frame {1}", 0.07f + static_cast<float>(frame) * 1e-4f, frame);
    if (frame % 50 == 0) Engine::Log::Warning("repeats-test {0}", frame == 0 ? "begins" : "goes on");
  }
  Engine::Log::ReportRepeats();
  EXPECT_EQ(capture.Messages(Engine::LogLevel::Error).size(), 100u);
  EXPECT_EQ(capture.Messages(Engine::LogLevel::Info).size(), 100u);
  EXPECT_EQ(ReadText(file),
            "[error] Cannot save repeats-test.json\n"
            "[info] repeats-test delay 0.07 after frame 0\n"
            "[warning] repeats-test begins\n"
            "[warning] repeats-test goes on\n"
            "[info] repeated 99 more times, with other numbers: repeats-test delay 0.07 after frame 0\n"
            "[error] repeated 99 more times: Cannot save repeats-test.json\n");
}

// Numbers in any place and form fold; the words around them still tell messages apart.
TEST_F(LogFileTest, OnlyTheNumbersOfAMessageFold) {
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), 1 << 20));
  for (const char* message : {"fold-test 1", "fold-test 22", "fold-test 3.25", "fold-test 4.", "fold-test -5",
                              "fold-test 1 x", "fold-test x", "fold-test 7 of 9", "fold-test 70 of 90"}) {
    Engine::Log::Info("{0}", message);
  }
  Engine::Log::ReportRepeats();
  EXPECT_EQ(ReadText(file),
            "[info] fold-test 1\n"
            "[info] fold-test 4.\n"
            "[info] fold-test -5\n"
            "[info] fold-test 1 x\n"
            "[info] fold-test x\n"
            "[info] fold-test 7 of 9\n"
            "[info] repeated 2 more times, with other numbers: fold-test 1\n"
            "[info] repeated 1 more times, with other numbers: fold-test 7 of 9\n");
}

// A line that went nowhere (console off, no file, only a listener to errors) was not printed, so
// it is not the first of a fold: the same message written once a file is open goes into it whole.
TEST_F(LogFileTest, ALineNobodyTookIsNotCountedAsPrinted) {
  std::vector<std::string> errors;
  const int sink = Engine::Log::AddSink([&errors](const Engine::LogEntry& entry) { errors.push_back(entry.message); },
                                        Engine::LogLevel::Error);
  Engine::Log::Info("unheard-test {0}", 1);
  Engine::Log::Warning("unheard-test warned");
  EXPECT_FALSE(Engine::Log::Wanted(Engine::LogLevel::Warning));
  EXPECT_TRUE(Engine::Log::Wanted(Engine::LogLevel::Exception));
  Engine::Log::Error("unheard-test failed");
  Engine::Log::RemoveSink(sink);
  EXPECT_EQ(errors, std::vector<std::string>{"unheard-test failed"});
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), 1 << 20));
  EXPECT_TRUE(Engine::Log::Wanted(Engine::LogLevel::Info));
  Engine::Log::Info("unheard-test {0}", 2);
  Engine::Log::Warning("unheard-test warned");
  Engine::Log::ReportRepeats();
  EXPECT_EQ(ReadText(file),
            "[info] unheard-test 2\n"
            "[warning] unheard-test warned\n");
}

TEST_F(LogFileTest, FileStaysWithinItsBoundKeepingThePreviousOne) {
  constexpr size_t bound = 4096;
  ASSERT_TRUE(Engine::Log::SetFile(file.string(), bound));
  // Lines told apart by letters: numbers alone would fold them into one.
  const auto name = [](int i) {
    std::string letters;
    for (; i > 0 || letters.empty(); i /= 26) letters += static_cast<char>('a' + i % 26);
    return letters;
  };
  for (int i = 0; i < 2000; ++i) Engine::Log::Warning("bound-test line {0}", name(i));
  EXPECT_LE(std::filesystem::file_size(file), bound);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), bound);
  EXPECT_NE(ReadText(file).find("bound-test line " + name(1999) + "\n"), std::string::npos);
}

TEST_F(LogFileTest, UnopenableFileIsRefused) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  Engine::LogCapture capture;
  EXPECT_FALSE(Engine::Log::SetFile(file.string(), 4096));
  ASSERT_EQ(capture.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_EQ(capture.Messages(Engine::LogLevel::Warning)[0].rfind("No log file: cannot open '" + file.string() + "'", 0), 0u);
}
