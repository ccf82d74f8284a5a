#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, ReadsFlags) {
  const ParseResult parsed = ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/x"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.backend, BackendChoice::Headless);
  EXPECT_EQ(parsed.options.frames, 12);
  EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
}

TEST(CommandLine, ChoosesTheDrawingBackendAndTheScreenshot) {
  const ParseResult parsed = ParseCommandLine({"--window", "--offscreen", "--screenshot", "frame.png"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.backend, BackendChoice::Offscreen) << "the last choice counts";
  EXPECT_EQ(parsed.options.screenshot, "frame.png");
  EXPECT_EQ(ParseCommandLine({"--window"}).options.backend, BackendChoice::Window);
}

TEST(CommandLine, NamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "-3"}, "option --frames needs a whole number of frames, not '-3'"},
      {{"--frames", "9x"}, "option --frames needs a whole number of frames, not '9x'"},
      {{"--data-dir", ""}, "option --data-dir needs a folder"},
      {{"--screenshot"}, "option --screenshot needs a value"},
      {{"--screenshot", ""}, "option --screenshot needs a file name"},
      {{"--headless", "--screenshot", "a.png"},
       "option --screenshot draws a frame: use it with --window or --offscreen, not --headless"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}
