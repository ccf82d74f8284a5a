// The balance simulator: black-box runs of `spotless simulate`, and single players run in-process
// against deliberately broken definitions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/simulate/PlayerProfile.h"
#include "app/simulate/PlayerRun.h"
#include "app/simulate/ProfileReport.h"
#include "app/simulate/Simulate.h"
#include "support/ScratchRuntime.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Reads the bytes unchanged, so that two tables can be compared exactly. A file that can't be
// opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parsed afresh at each call, so a test may change its copy freely. The path is relative: the
// tests must run from the folder that holds assets.
Json AuthoredDefinition() { return Json::parse(ReadText("assets/definitions/core_game.json")); }

// One expert player on a variant of the game definition, for an hour at most.
PlayerTimeline PlayVariant(const Json& def, const StallLimits& limits) {
  // Each call has a folder of its own for the definition and the player's data, so two runs share
  // no files.
  ScratchRuntime folder;
  folder.Write("variant.json", def.dump());
  PlayerRunSettings settings;
  settings.profile = StandardProfiles()[2];
  settings.variant = "variant";
  settings.definitionFile = folder.File("variant.json");
  settings.dataDir = folder.Path().string();
  settings.playHours = 1;
  return RunPlayer(settings, limits);
}

// Runs the built program through the shell, with its output caught in files of the scratch folder.
struct SimulateRun : ::testing::Test {
  ScratchRuntime folder;

  // Runs the simulator with the flags; returns its exit status, the standard output in out.
  int Simulate(const std::string& flags, std::string& out) {
    // The program and the output files are quoted here, but the flags go in as they are: a caller
    // quotes its own paths.
    const std::string command = std::string("'") + SPOTLESS_EXECUTABLE + "' simulate " + flags + " > '" +
                                folder.File("out.txt") + "' 2> '" + folder.File("err.txt") + "'";
    const int status = std::system(command.c_str());
    // Standard error is appended to standard output, so a test finds a message on whichever stream
    // it was written.
    out = folder.Read("out.txt") + folder.Read("err.txt");
    // The result of std::system is a wait status, not the exit code itself. A program ended by a
    // signal gives -1, which no exit code from 0 to 255 can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string WriteDefinition(const std::string& name, const Json& def) const {
    folder.Write(name, def.dump(1));
    return folder.File(name);
  }

  // The last row of a progress table, by column name.
  static double LastValue(const std::string& csv, const std::string& column) {
    // Keeps the header and the last line, then walks both in step until the names match: with the
    // header "a,b" and the last row "1,2", column b gives 2. Cells are split at each comma, so
    // quoted commas aren't supported.
    std::istringstream lines(csv);
    std::string header, line, last;
    std::getline(lines, header);
    while (std::getline(lines, line)) last = line;
    std::istringstream names(header), values(last);
    for (std::string name, value; std::getline(names, name, ',') && std::getline(values, value, ',');) {
      if (name == column) return std::stod(value);
    }
    // ASSERT macros can't be used in a function that returns a value, so the failure is recorded
    // and 0 returned. A table with a header but no rows ends here too.
    ADD_FAILURE() << "no column " << column;
    return 0;
  }
};

}  // namespace

TEST_F(SimulateRun, TheSameSeedPlaysTheSameTables) {
  // Two profiles of two players make four players for three jobs, so the tables must not depend on
  // which player finishes first.
  const std::string flags = " --profile average --profile casual --players 2 --hours 0.3 --jobs 3";
  std::string out;
  ASSERT_EQ(Simulate("--seed 7 --out '" + folder.File("a") + "'" + flags, out), 0) << out;
  ASSERT_EQ(Simulate("--seed 7 --out '" + folder.File("b") + "'" + flags, out), 0) << out;
  ASSERT_EQ(Simulate("--seed 8 --out '" + folder.File("c") + "'" + flags, out), 0) << out;
  for (const char* table : {"average_progress.csv", "average_milestones.csv", "casual_progress.csv", "casual_milestones.csv"}) {
    SCOPED_TRACE(table);
    const std::string a = ReadText(folder.Path() / "a" / table);
    // Two missing files would both read as empty and compare as equal, so the first is checked
    // before the comparison.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, ReadText(folder.Path() / "b" / table));
  }
  EXPECT_NE(ReadText(folder.Path() / "a" / "average_progress.csv"), ReadText(folder.Path() / "c" / "average_progress.csv"))
      << "another seed plays another game";
  const std::string average = ReadText(folder.Path() / "a" / "average_progress.csv");
  const std::string casual = ReadText(folder.Path() / "a" / "casual_progress.csv");
  EXPECT_GT(LastValue(average, "earned_walls"), 0);
  EXPECT_GT(LastValue(average, "earned_stickers"), 0);
  EXPECT_GT(LastValue(average, "earned_doubles"), 0) << "the average player watches videos";
  EXPECT_EQ(LastValue(casual, "earned_doubles"), 0) << "the casual player does not";
  EXPECT_GT(LastValue(average, "level"), LastValue(casual, "level")) << "the faster finger gets further";
  for (const char* chart : {"progress.svg", "cities.svg", "stickers.svg", "earnings.svg"}) {
    const std::string svg = ReadText(folder.Path() / "a" / chart);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << chart;
    EXPECT_NE(svg.find("casual"), std::string::npos) << chart;
  }
}

TEST_F(SimulateRun, ComparesTwoDefinitionFilesSideBySide) {
  Json rich = AuthoredDefinition();
  // Only the reward at the first level is changed, so the two definitions differ in this one
  // value.
  rich["sectionRewardsLevels"]["levels"][0]["value"] = 500;
  const std::string a = WriteDefinition("authored.json", AuthoredDefinition());
  const std::string b = WriteDefinition("rich.json", rich);
  std::string out;
  ASSERT_EQ(Simulate("--compare '" + a + "' '" + b + "' --players 1 --hours 0.1 --out '" + folder.File("cmp") + "'", out), 0)
      << out;
  // A compared table is named after its definition file and then the profile: rich.json gives
  // rich_average_progress.csv. No profile is asked for, so the average one plays.
  const double authoredWalls = LastValue(ReadText(folder.Path() / "cmp" / "authored_average_progress.csv"), "earned_walls");
  const double richWalls = LastValue(ReadText(folder.Path() / "cmp" / "rich_average_progress.csv"), "earned_walls");
  EXPECT_GT(richWalls, authoredWalls);
  const std::string svg = ReadText(folder.Path() / "cmp" / "progress.svg");
  EXPECT_NE(svg.find("authored average"), std::string::npos);
  EXPECT_NE(svg.find("rich average"), std::string::npos);
}

TEST_F(SimulateRun, AnEconomyWithNothingAffordableIsReportedAsAStall) {
  Json def = AuthoredDefinition();
  for (const char* stat : {"handCleanSizeLevels", "autoCleanSizeLevels", "autoCleanSpeedLevels", "autoCleanCountLevels",
                           "sectionRewardsLevels", "idleLevels"}) {
    // A single price far beyond a player's income replaces the cost list of each of these six
    // upgrades.
    def[stat]["costs"] = Json::array({2000000000});
  }
  const std::string file = WriteDefinition("broke.json", def);
  std::string out;
  // A stall ends the program with status 3, unlike the 0 of the finished runs above. Two hours
  // leave room for the 45 minutes that pass before the stall is reported.
  EXPECT_EQ(Simulate("--definitions '" + file + "' --profile casual --players 1 --hours 2 --out '" + folder.File("broke") + "'", out), 3);
  EXPECT_NE(out.find("STALL: player 0 stalled at level"), std::string::npos) << out;
  EXPECT_NE(out.find("nothing bought in 45 minutes of play: the cheapest upgrade costs 2000000000"), std::string::npos) << out;
}

// Each case breaks one part of the authored definition, and the run must end at the expected level
// with the expected reason.
TEST(PlayerRun, BrokenDefinitionsStallWithTheLevelAndTheReason) {
  struct Case {
    const char* name;
    // The lambdas below capture nothing, so they convert to plain function pointers.
    void (*Break)(Json&);
    int level;
    const char* reason;
  };
  const Case cases[] = {
      {"a level that never ends", [](Json& d) { d["levels"][1]["sectionCount"] = 100000; }, 1, "no level-up in 4 minutes of play: the level needs 100000 walls"},
      {"a brush that cleans nothing", [](Json& d) { d["handCleanSizeLevels"]["levels"] = Json::array({Json{{"value", 0}}}); }, 0, "no wall cleaned in 2 minutes of play"},
      {"no surface at level 0", [](Json& d) { d["levels"][0].erase("newSurfaces"); }, 0, "the game definition could not be loaded: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json def = AuthoredDefinition();
    c.Break(def);
    // The limits are seconds without a cleaned wall, without a level-up and without a purchase.
    // They differ, so the minutes in a reason tell which limit was reached.
    const PlayerTimeline timeline = PlayVariant(def, StallLimits{2 * 60, 4 * 60, 30 * 60});
    EXPECT_TRUE(timeline.stalled);
    EXPECT_EQ(timeline.stallLevel, c.level);
    // A search from the end that may start only at position 0 is a test for a prefix. The load
    // failure ends in a colon, and the detail after it is left open.
    EXPECT_EQ(timeline.stallReason.rfind(c.reason, 0), 0u) << timeline.stallReason;
    EXPECT_LT(timeline.playSeconds, 30 * 60) << "stopped, not played to the end";
  }
}

// The price a stall names is that of an upgrade still for sale, not of one at its cap.
TEST(PlayerRun, AStallNamesThePriceOfAnUpgradeStillForSale) {
  Json def = AuthoredDefinition();
  // These five stay out of reach, while the hand size below costs 1. A search that ignored caps
  // would name 1 as the cheapest price instead of 2000000000.
  for (const char* stat : {"autoCleanSizeLevels", "autoCleanSpeedLevels", "autoCleanCountLevels", "sectionRewardsLevels",
                           "idleLevels"}) {
    def[stat]["costs"] = Json::array({2000000000});
  }
  // Bought at once, then at its cap.
  def["handCleanSizeLevels"]["costs"] = Json::array({1});
  def["handCleanSizeLevels"]["postCostInc"] = 0;
  def["handCleanSizeLevels"]["maxLevel"] = 1;
  // A free upgrade taken after a video counts as bought: none is offered, so nothing is bought.
  def["possibleFreeUpgrades"] = Json::array();
  // 600 minutes without a level-up can't pass within the single hour played, so this limit stays
  // out of the way and the five minutes without a purchase decide.
  const PlayerTimeline timeline = PlayVariant(def, StallLimits{2 * 60, 600 * 60, 5 * 60});
  ASSERT_TRUE(timeline.stalled);
  EXPECT_EQ(timeline.stallReason.rfind("nothing bought in 5 minutes of play: the cheapest upgrade costs 2000000000", 0), 0u)
      << timeline.stallReason;
}

TEST(PlayerProfile, ReadsCustomProfilesAndNamesWhatIsWrong) {
  std::string error;
  // The fields are name, finger speed, miss rate, videos, session minutes and break minutes, in
  // this order.
  const auto lazy = ParseProfile("lazy:3:0.3:no:5:240", error);
  ASSERT_TRUE(lazy) << error;
  EXPECT_EQ(lazy->name, "lazy");
  EXPECT_FLOAT_EQ(lazy->skill.fingerSpeed, 3);
  EXPECT_FLOAT_EQ(lazy->skill.missRate, 0.3f);
  EXPECT_FALSE(lazy->skill.watchesVideos);
  EXPECT_EQ(lazy->sessionMinutes, 5);
  EXPECT_EQ(lazy->breakMinutes, 240);
  // A bare name picks a standard profile, with no fields after it.
  ASSERT_TRUE(ParseProfile("expert", error));
  // After the unknown name, each text has one bad field among good ones, so the message can come
  // only from that field.
  const std::pair<const char*, const char*> wrong[] = {
      {"pro", "neither casual, average nor expert"},
      {"x:0:0:no:5:5", "speed must be 0.1 to 100"},
      {"x:3:1:no:5:5", "miss rate must be 0 to 0.95"},
      {"x:3:0.1:maybe:5:5", "videos must be yes or no"},
      {"x:3:0.1:yes:0:5", "session must be"},
      {"../x:3:0.1:yes:5:5", "may hold only letters"},
  };
  for (const auto& [text, message] : wrong) {
    // Without this, a message left by the row before could pass for this one's.
    error.clear();
    EXPECT_FALSE(ParseProfile(text, error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
  }
}

TEST(SimulateArgs, ReadsARunAndNamesWhatIsWrong) {
  const SimulateParse run = ParseSimulateArgs({"--profile", "casual", "--profile", "expert", "--players", "3", "--hours",
                                               "0.5", "--seed", "9", "--jobs", "2", "--out", "x"});
  ASSERT_EQ(run.error, "");
  ASSERT_EQ(run.options.profiles.size(), 2u);
  EXPECT_EQ(run.options.profiles[1].name, "expert");
  EXPECT_EQ(run.options.playersPerProfile, 3);
  EXPECT_EQ(run.options.hours, 0.5);
  EXPECT_EQ(run.options.seed, 9u);
  // With no arguments a run still has a profile to play.
  EXPECT_EQ(ParseSimulateArgs({}).options.profiles.at(0).name, "average");
  // Watched, a run is small unless told: each save is answered in seconds.
  const SimulateOptions watched = ParseSimulateArgs({"--watch", "--definitions", "assets/definitions/core_game.json"}).options;
  EXPECT_EQ(watched.playersPerProfile, 2);
  EXPECT_EQ(watched.hours, 2);
  const SimulateOptions told =
      ParseSimulateArgs({"--watch", "--players", "5", "--definitions", "assets/definitions/core_game.json"}).options;
  EXPECT_EQ(told.playersPerProfile, 5);
  // Each message is matched from its start, so the text has to name the option at fault first;
  // anything after the given part is left open.
  const std::pair<std::vector<std::string>, const char*> wrong[] = {
      {{"--players", "0"}, "option --players needs a whole number from 1 to 4096, not '0'"},
      {{"--hours", "-1"}, "option --hours needs a number of hours above 0"},
      {{"--compare", "a.json"}, "option --compare needs two definition files"},
      {{"--definitions", "/no/such/file.json"}, "no definition file '/no/such/file.json'"},
      {{"--profile", "average", "--profile", "average"}, "profile 'average' is given twice"},
      {{"--frames", "3"}, "unknown option '--frames'"},
      {{"--players", "2", "--players", "3"}, "option --players is given twice: give it once"},
      {{"--hours", "1", "--seed", "2", "--hours", "1"}, "option --hours is given twice: give it once"},
      {{"--watch"}, "option --watch plays again when a definition file is saved: give it --definitions FILE"},
      {{"--watch", "--definitions", "assets/definitions/core_game.json", "--scaling"},
       "option --scaling times one run: leave it out with --watch"},
  };
  for (const auto& [args, message] : wrong) {
    const std::string error = ParseSimulateArgs(args).error;
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

// Gaps between cities are read from the cities every player reached: a city only the fastest
// player got to has an earlier median than the one before it.
TEST(ProfileReport, CityGapsCountOnlyCitiesEveryPlayerReached) {
  // Medians need several players: with three, the middle time is the median.
  std::vector<PlayerTimeline> players(3);
  // Rows are players and columns are cities, in minutes; -1 marks a city not reached and ends the
  // row.
  const double minutes[3][4] = {{0, 5, 10, 12}, {0, 6, 40, -1}, {0, 7, 45, -1}};
  for (size_t p = 0; p < players.size(); ++p) {
    players[p].player = static_cast<int>(p);
    for (size_t c = 0; c < 4 && minutes[p][c] >= 0; ++c) {
      // City times are kept in seconds.
      players[p].cityTimes.emplace_back("city" + std::to_string(c), minutes[p][c] * 60);
    }
  }
  // The second city has the times 5, 6 and 7, median 6; the third has 10, 40 and 45, median 40, so
  // the gap is 34. The fourth, reached by one player at 12, would give 12 - 40 = -28. With one gap
  // left, the shortest and the longest are the same.
  const std::string summary = Summarize("base", "average", players).SummaryText();
  EXPECT_NE(summary.find("second city after 6.0 min (median); next cities every 34.0 to 34.0 min"), std::string::npos)
      << summary;
}
