// The executable's own flags and console, black-box.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/ScratchRuntime.h"

namespace {

struct Launch : ::testing::Test {
  ScratchRuntime folder;
  std::string out, err;

  // Runs the game with the flags on the data folder dataDir (under the scratch folder).
  int Run(const std::string& flags, const std::string& dataDir = "data", const std::string& environment = "") {
    const std::string command = environment + " '" + SPOTLESS_EXECUTABLE + "' " + flags + " --data-dir '" +
                                folder.File(dataDir) + "' > '" + folder.File("out.txt") + "' 2> '" +
                                folder.File("err.txt") + "'";
    const int status = std::system(command.c_str());
    out = folder.Read("out.txt");
    err = folder.Read("err.txt");
    return status;
  }
  static std::string Summary(const std::string& text) {
    std::smatch match;
    return std::regex_search(text, match, std::regex("autoplay: after [^\n]*")) ? match[0].str() : "";
  }
};

}  // namespace

// Without --seed a run picks a fresh one and prints it; given back, it plays the same game.
TEST_F(Launch, APrintedSeedPlaysTheSameRunAgain) {
  ASSERT_EQ(Run("--headless --autoplay --minutes 1", "first"), 0) << err;
  std::smatch seed;
  ASSERT_TRUE(std::regex_search(err, seed, std::regex(R"(seed ([0-9]+))"))) << err;
  const std::string summary = Summary(out);
  ASSERT_FALSE(summary.empty()) << out;
  ASSERT_EQ(Run("--headless --autoplay --minutes 1 --seed " + seed[1].str(), "second"), 0) << err;
  EXPECT_EQ(Summary(out), summary);
  EXPECT_EQ(err.find("seed"), std::string::npos) << "a given seed is not printed again";
}

// The console shows warnings and errors; information lines need --verbose, and the log file in
// the data folder keeps them all.
TEST_F(Launch, InformationGoesToTheLogFileAndOnlyVerboseConsoles) {
  ASSERT_EQ(Run("--headless --frames 3 --seed 1"), 0) << err;
  EXPECT_EQ(err.find("[info]"), std::string::npos) << err;
  EXPECT_NE(folder.Read("data/spotless.log").find("[info] Ran 3 frames headless"), std::string::npos);
  ASSERT_EQ(Run("--headless --frames 3 --seed 1 --verbose"), 0) << err;
  EXPECT_NE(err.find("[info] Ran 3 frames headless"), std::string::npos) << err;
}

TEST_F(Launch, DrawingFlagsThatCannotWorkAreRefused) {
  EXPECT_NE(Run("--window --frames 1", "data", "env -u DISPLAY -u WAYLAND_DISPLAY"), 0);
  EXPECT_NE(err.find("--window needs a display"), std::string::npos) << err;
  EXPECT_NE(Run("--offscreen --frames 0 --screenshot x.png"), 0);
  EXPECT_NE(err.find("N must be 1 or more"), std::string::npos) << err;
  // A picture that could not be written is said before the run, not after it.
  folder.Write("file.txt", "");
  for (const std::string& shot : {folder.File("file.txt") + "/x.png", folder.Path().string()}) {
    EXPECT_EQ(WEXITSTATUS(Run("--offscreen --frames 1 --screenshot '" + shot + "'")), 2) << shot;
    EXPECT_EQ(err.rfind("spotless: option --screenshot cannot write '" + shot + "': ", 0), 0u) << err;
    EXPECT_EQ(err.find("seed"), std::string::npos) << err;
  }
}

// Drawn autoplay runs stop after the game time asked, not after a fixed number of frames.
TEST_F(Launch, DrawnAutoplayStopsAfterItsMinutes) {
  ASSERT_EQ(Run("--offscreen --autoplay --minutes 0.02 --seed 3"), 0) << err;
  EXPECT_EQ(Summary(out).rfind("autoplay: after 1.2 s of game time", 0), 0u) << out;
}

// A flag that cannot be used stops the game before it prints, runs or makes anything.
TEST_F(Launch, AnUnknownLanguageStopsTheGameBeforeAnythingRuns) {
  EXPECT_EQ(WEXITSTATUS(Run("--headless --frames 1 --language xx")), 2);
  EXPECT_EQ(err, "spotless: unknown language 'xx' (the game speaks: en, fr, de, es, pt, nl, it, pl, tr, ru, ja, ko, zh, ar)\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("data")));
  EXPECT_EQ(Run("--headless --frames 1 --language FR"), 0) << err;
}

// The video codec's libraries come with the first clip played, not with every start.
TEST_F(Launch, AStartThatShowsNoClipLoadsNoVideoLibrary) {
  ASSERT_EQ(Run("--headless --frames 30 --seed 1", "data", "LD_DEBUG=files"), 0);
  EXPECT_NE(err.find("libc.so"), std::string::npos) << "the loader said what it loads";
  EXPECT_EQ(err.find("libavcodec"), std::string::npos);
  EXPECT_EQ(err.find("spotless_video"), std::string::npos);
}
