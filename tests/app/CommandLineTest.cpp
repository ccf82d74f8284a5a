/*
 * Feeds argument lists straight to ParseCommandLine and checks the ParseResult it returns: the
 * options it read, or the exact text of its error. Where a test reads several fields of one
 * result, it first asserts that the error is empty, so a refused line stops the test and shows its
 * message. The last test is a table of refused lines compared word for word, so rewording a parser
 * message means changing its rows here. The lists start with the first argument, with no program
 * name before it.
 */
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
  // --offscreen is repeated on purpose. A run choice may be given twice, but two different run
  // choices are refused in the table below, and so is a repeated --frames or --seed, even with the
  // same value.
  const ParseResult parsed = ParseCommandLine({"--offscreen", "--screenshot", "frame.png", "--offscreen"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.backend, BackendChoice::Offscreen) << "the same choice twice is one choice";
  EXPECT_EQ(parsed.options.screenshot, "frame.png");
  EXPECT_EQ(ParseCommandLine({"--window"}).options.backend, BackendChoice::Window);
  const ParseResult sized = ParseCommandLine({"--size", "1920x1080"});
  ASSERT_EQ(sized.error, "");
  // The size is asserted first because the next two checks dereference it.
  ASSERT_TRUE(sized.options.size);
  EXPECT_EQ(sized.options.size->width, 1920);
  EXPECT_EQ(sized.options.size->height, 1080);
}

TEST(CommandLine, ReadsTheAutoplayRun) {
  const ParseResult parsed = ParseCommandLine({"--headless", "--autoplay", "--minutes", "2.5"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.autoplay);
  // 2.5 has an exact binary form, so plain equality holds here without a tolerance.
  EXPECT_EQ(parsed.options.minutes, 2.5);
  // Without --minutes the field tests as false. No accepted value can do the same, since 0 is
  // refused in the table below.
  EXPECT_FALSE(ParseCommandLine({"--autoplay"}).options.minutes);
}

TEST(CommandLine, ReadsTheSeedAndTheConsoleLevel) {
  // This seed is 2^64 - 1, the largest 64-bit unsigned value. The table below refuses the next one
  // up, so together they pin the upper limit and show that an overflow is an error and does not
  // wrap round to 0.
  const ParseResult parsed = ParseCommandLine({"--seed", "18446744073709551615", "--verbose"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.seed, 18446744073709551615ull);
  EXPECT_TRUE(parsed.options.verbose);
  EXPECT_FALSE(ParseCommandLine({}).options.seed);
  EXPECT_FALSE(ParseCommandLine({}).options.verbose);
}

TEST(CommandLine, NamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Some rows also pin which problem is reported when a line has two. In --language fr --language
  // the second option is both a repeat and short of a value, and the repeat is named. An option
  // name standing where a value belongs counts as a missing value, so --screenshot --headless does
  // not take --headless for a file name, while -3 after --frames is read as a value and quoted as
  // a bad one.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "-3"}, "option --frames needs a whole number of frames from 0 to 1000000000, not '-3'"},
      {{"--frames", "9x"}, "option --frames needs a whole number of frames from 0 to 1000000000, not '9x'"},
      {{"--frames", "99999999999"},
       "option --frames needs a whole number of frames from 0 to 1000000000, not '99999999999'"},
      {{"--frames=5"}, "unknown option '--frames=5' (write --frames 5)"},
      {{"--watch-videos"}, "option --watch-videos tells the bot to watch videos: use it with --autoplay"},
      {{"--data-dir", ""}, "option --data-dir needs a folder"},
      {{"--language"}, "option --language needs a value"},
      {{"--language", ""}, "option --language needs a language code, such as fr"},
      {{"--screenshot"}, "option --screenshot needs a value"},
      {{"--screenshot", ""}, "option --screenshot needs a file name"},
      {{"--autoplay", "--minutes", "0"}, "option --minutes needs a number of minutes above 0 and at most a week, not '0'"},
      {{"--autoplay", "--minutes", "nan"},
       "option --minutes needs a number of minutes above 0 and at most a week, not 'nan'"},
      {{"--minutes", "3"}, "option --minutes counts the bot's game time: use it with --autoplay"},
      {{"--headless", "--stats"},
       "option --stats draws its text over the game: use it with --window or --offscreen, not --headless"},
      {{"--headless", "--screenshot", "a.png"},
       "option --screenshot draws a frame: use it with --window or --offscreen, not --headless"},
      {{"--frames", "0", "--screenshot", "a.png"}, "option --screenshot writes frame N of --frames N: N must be 1 or more"},
      {{"--headless", "--watch"},
       "option --watch shows the changes and their problems on screen: use it with --window or --offscreen, not "
       "--headless"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "-1"}, "option --seed needs a whole number from 0, not '-1'"},
      {{"--seed", "18446744073709551616"}, "option --seed needs a whole number from 0, not '18446744073709551616'"},
      {{"--offscreen", "--screenshot", "--headless"}, "option --screenshot needs a value before --headless"},
      {{"--frames", "--data-dir", "x"}, "option --frames needs a value before --data-dir"},
      {{"--window", "--offscreen"}, "options --window, --offscreen and --headless choose how to run: give one of them"},
      {{"--headless", "--window"}, "options --window, --offscreen and --headless choose how to run: give one of them"},
      {{"--frames", "2", "--frames", "3"}, "option --frames is given twice ('2', then '3'): give it once"},
      {{"--seed", "1", "--headless", "--seed", "1"}, "option --seed is given twice ('1', then '1'): give it once"},
      {{"--language", "fr", "--language"}, "option --language is given twice: give it once"},
      {{"--size", "1080"},
       "option --size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, such as 1080x1920, not '1080'"},
      {{"--size", "1080x-5"},
       "option --size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, such as 1080x1920, not '1080x-5'"},
      {{"--size", "10x1920"},
       "option --size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, such as 1080x1920, not '10x1920'"},
  };
  // A failure is labelled with the row's first argument, so a row needs at least one. Rows that
  // begin alike are told apart by the two errors printed.
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}
