/*
 * Plays bot players against one or two sets of game definitions and turns their timelines into
 * tables, charts and a text summary. Arguments are first parsed into SimulateOptions;
 * RunSimulation then builds one job per player, hands the jobs to worker processes and reads each
 * timeline back as JSON text. Jobs and results are matched only by position, so the nesting file,
 * profile, player has to be the same where jobs are made and where results are read. The output
 * folder must exist before anything is written, and watching starts only after a first full run.
 */
#include "app/simulate/Simulate.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "app/simulate/PlayerRun.h"
#include "app/simulate/ProfileReport.h"
#include "app/simulate/SvgChart.h"
#include "app/simulate/WorkerPool.h"
#include "platform/backends/desktop/WatchFolder.h"
#include "platform/core/FileProblem.h"

namespace {

// Reads a whole decimal number in [low, high]; out keeps its old value when the text is refused.
// The check on *end refuses trailing characters, so "12x" fails, and errno catches numbers too
// large for long long. errno is cleared first because strtoll sets it only on failure, and a stale
// error would refuse a good number.
bool ParseWhole(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

// The file name without folder and extension: "defs/new.json" gives "new". An empty entry, which
// stands for the authored definitions, gives an empty variant, and labels then carry the profile
// alone.
std::string VariantName(const std::string& file) {
  return file.empty() ? std::string() : std::filesystem::path(file).stem().string();
}

// Mixes run seed, profile position and player number into one seed using wrapping unsigned
// arithmetic. The definition file is left out on purpose, so player 2 of a profile gets the same
// seed under either file. The + 1 keeps seed 0, profile 0, player 0 from ending up as 0. The
// position of the profile counts, not its name: reordering the --profile flags changes the games
// played.
uint64_t PlayerSeed(uint64_t seed, size_t profile, int player) {
  uint64_t x = seed * 0x9E3779B97F4A7C15ull + profile * 0xBF58476D1CE4E5B9ull + static_cast<uint64_t>(player) + 1;
  x ^= x >> 31;
  return x * 0x94D049BB133111EBull;
}

// The two lists run in parallel: jobs[i] plays players[i].
struct Batch {
  std::vector<PlayerRunSettings> players;
  std::vector<WorkerJob> jobs;
};

// Players are laid out by file, then profile, then player number. With 2 files, 3 profiles and 4
// players each, the last player of the last profile of the second file sits at (1 * 3 + 2) * 4 + 3
// = 23. Play walks the outcomes in this same order, so a change to the nesting must be made in
// both places.
Batch MakeBatch(const SimulateOptions& options, const std::filesystem::path& scratch) {
  Batch batch;
  for (const std::string& file : options.definitionFiles) {
    for (size_t p = 0; p < options.profiles.size(); ++p) {
      for (int i = 0; i < options.playersPerProfile; ++i) {
        PlayerRunSettings settings;
        settings.profile = options.profiles[p];
        settings.variant = VariantName(file);
        settings.definitionFile = file;
        settings.playHours = options.hours;
        // Both sets of definitions meet the same players.
        settings.seed = PlayerSeed(options.seed, p, i);
        // This number restarts at 0 for each profile, while the folder below is numbered by
        // position in the whole batch. Players running at the same time therefore do not share a
        // data folder.
        settings.player = i;
        settings.dataDir = (scratch / ("player" + std::to_string(batch.players.size()))).string();
        batch.players.push_back(settings);
      }
    }
  }
  for (const PlayerRunSettings& settings : batch.players) {
    // The settings are captured by value, so a job does not depend on the batch's player list
    // staying alive or in place.
    batch.jobs.push_back({[settings](const std::function<void(double)>& report) {
      // Each run starts from an empty folder, since records left from an earlier run of the same
      // job would let the player start part way. That matters with --scaling, which runs the same
      // jobs twice.
      std::filesystem::remove_all(settings.dataDir);
      std::filesystem::create_directories(settings.dataDir);
      // Progress is reported as a fraction of the play time in seconds: with 4 hours the total is
      // 14400, so 3600 seconds played report 0.25.
      const double total = settings.playHours * 3600;
      const PlayerTimeline timeline = RunPlayer(settings, {}, [&](double done) { report(done / total); });
      std::filesystem::remove_all(settings.dataDir);
      // The job runs in a child process and can hand back only text, so the timeline travels as
      // JSON; Play parses it again with TimelineFromJson.
      return ToJson(timeline).dump();
    }});
  }
  return batch;
}

// Here done is the summed fraction of all jobs, not a count of finished players. With done 3 of 8
// players the share is 0.375: 11 of 30 cells are filled and 37% is shown. The speed is simulated
// time over elapsed time, so 12 hours played in 60 seconds read as 720x.
void DrawBar(double done, int finished, size_t total, double elapsed, double playHoursDone) {
  constexpr int width = 30;
  const double share = total ? done / static_cast<double>(total) : 1;
  const int filled = static_cast<int>(share * width);
  // The fill is clamped so that a sum slightly outside the range cannot give a negative or too
  // long bar; resize then pads it with dots to the fixed width.
  std::string bar(static_cast<size_t>(std::clamp(filled, 0, width)), '#');
  bar.resize(width, '.');
  std::fprintf(stderr, "\rsimulate [%s] %3d%%  %d/%zu players  %.0fx real time ", bar.c_str(),
               static_cast<int>(share * 100), finished, total, elapsed > 0 ? playHoursDone * 3600 / elapsed : 0.0);
  // The line ends without a newline and the next call overwrites it through the leading carriage
  // return, so it is flushed by hand.
  std::fflush(stderr);
}

struct BatchRun {
  std::vector<WorkerOutcome> outcomes;
  double seconds = 0;
};

// Runs the batch and times it by the steady clock, which changes of the system time do not
// disturb. Since done sums the fractions of players who each play the same number of hours, done *
// hours is the play time simulated so far.
BatchRun RunBatch(const Batch& batch, int workers, double hours, bool showBar) {
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  BatchRun run;
  run.outcomes = RunInWorkers(batch.jobs, workers, [&](double done, int finished) {
    if (showBar) DrawBar(done, finished, batch.jobs.size(), elapsed(), done * hours);
  });
  run.seconds = elapsed();
  // Leaves the line of the progress bar, so that the next message does not land on it.
  if (showBar) std::fprintf(stderr, "\n");
  return run;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A page beside the charts that shows them and the summary, and reloads itself while a run is watched.
constexpr const char* WatchPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><meta http-equiv="refresh" content="3"><title>Spotless City balance</title>
<style>body{font-family:sans-serif;margin:16px;background:#f6f4ef}img{width:48%;min-width:420px;background:#fff;margin:4px}
iframe{width:97%;height:260px;border:1px solid #ccc;background:#fff}</style></head><body>
<h2>Balance: played again each time a definition file is saved</h2>
<img src="progress.svg"><img src="cities.svg"><img src="stickers.svg"><img src="earnings.svg">
<iframe src="summary.txt"></iframe>
</body></html>
)";

// Smaller than a first run, so that a saved file is answered in seconds.
constexpr int WatchPlayers = 2;
constexpr double WatchHours = 2;

// The start of a report's file names, such as "new_casual" for "new_casual_progress.csv". It must
// differ between reports; the parser sees to that by refusing repeated profile names and two
// compared files with the same stem.
std::string FileLabel(const ProfileReport& report) {
  return report.variant.empty() ? report.profile : report.variant + "_" + report.profile;
}

// Draws one line per report in each of the three line charts and one bar per report for the
// earnings. Reports keep their order, so a profile has the same place in all four charts.
void WriteCharts(const std::filesystem::path& out, const std::vector<ProfileReport>& reports) {
  LineChart levels{"Player level over play time", "hours of play", "player level (mean)", {}};
  LineChart cities{"Cities unlocked over play time", "hours of play", "cities (mean)", {}};
  LineChart album{"Sticker album completion", "hours of play", "share of the album found", {}};
  StackedBars earnings{"Currency earned by source", "currency (mean per player)", {}, {"walls", "stickers", "level-ups", "idle", "doubled"}, {}};
  for (const ProfileReport& r : reports) {
    ChartSeries level{r.Label(), {}}, city{r.Label(), {}}, found{r.Label(), {}};
    for (const TimelineSample& s : r.meanByMinute) {
      const double h = s.playSeconds / 3600;
      // The mean samples hold level, cities and stickers in hundredths, so that whole-number
      // fields can carry a mean: 250 is drawn as level 2.5.
      level.points.emplace_back(h, s.level / 100.0);
      city.points.emplace_back(h, s.cities / 100.0);
      // The share of the album is the mean found over the mean album size: 3000 hundredths of an
      // album of 60 give 0.5. A report without an album size, such as one with no players, draws 0
      // instead of dividing by zero.
      found.points.emplace_back(h, r.meanAlbumSize > 0 ? s.stickersFound / 100.0 / r.meanAlbumSize : 0);
    }
    levels.series.push_back(level);
    cities.series.push_back(city);
    album.series.push_back(found);
    earnings.bars.push_back(r.Label());
    // Earnings are taken from the last minute's sample, which stands for the whole run. A report
    // without samples still gets a bar of zeros, which keeps bars and values the same length.
    const BotEarnings e = r.meanByMinute.empty() ? BotEarnings{} : r.meanByMinute.back().earned;
    // The order must match the layer names given to the chart above: walls, stickers, level-ups,
    // idle, doubled.
    earnings.values.push_back({static_cast<double>(e.walls), static_cast<double>(e.stickers),
                               static_cast<double>(e.levels), static_cast<double>(e.idle), static_cast<double>(e.doubles)});
  }
  WriteFile(out / "progress.svg", ToSvg(levels));
  WriteFile(out / "cities.svg", ToSvg(cities));
  WriteFile(out / "stickers.svg", ToSvg(album));
  WriteFile(out / "earnings.svg", ToSvg(earnings));
}

}  // namespace

// The defaults named in this text are repeated from SimulateOptions, WatchPlayers and WatchHours,
// and the exit statuses from RunSimulation; a change there needs one here.
std::string SimulateUsageText() {
  return "usage: spotless simulate [flags]\n"
         "  --profile P        casual, average, expert or name:speed:miss:videos:session:break\n"
         "                     (repeatable; speed in world units/s, miss 0..0.95, videos yes|no,\n"
         "                     session and break in minutes); default: average\n"
         "  --players N        players per profile (default 4)\n"
         "  --hours H          hours of play per player, breaks not counted (default 4)\n"
         "  --seed S           the same seed plays the same game (default 1)\n"
         "  --jobs J           processes at a time (default: one per core)\n"
         "  --out DIR          folder for the CSV tables, SVG charts and summary (default simulation)\n"
         "  --definitions FILE play this game definition file instead of the authored one\n"
         "  --compare A B      play two game definition files side by side\n"
         "  --scaling          also time the run on one core and print the speed-up\n"
         "  --watch            with --definitions or --compare: after the run, play again (2 players per profile,\n"
         "                     2 hours, unless told) each time a file is saved and rewrite the charts; OUT/watch.html\n"
         "                     shows them and follows\n"
         "exit status: 0, 3 when a player stalled (no progress possible), 1 when a run failed\n";
}

// Walks the arguments once, and a bad flag ends the parse at once with its message in error. Rules
// that depend on several flags are checked after the loop, because flags may come in any order.
// The options count only when error is empty.
SimulateParse ParseSimulateArgs(const std::vector<std::string>& args) {
  SimulateParse parse;
  SimulateOptions& o = parse.options;
  bool profilesGiven = false, definitionsGiven = false, playersGiven = false, hoursGiven = false;
  std::vector<std::string> given;  // flags with a value that may appear once
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the argument after the flag and moves i past it, so the loop does not read the value
    // as a flag. On failure it fills in the error, and the caller only has to return.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        parse.error = "option " + flag + " needs a value";
        return false;
      }
      // Only profiles add up; of two values for anything else, which was meant cannot be told.
      if (flag != "--profile" && std::find(given.begin(), given.end(), flag) != given.end()) {
        parse.error = "option " + flag + " is given twice: give it once";
        return false;
      }
      given.push_back(flag);
      out = args[++i];
      return true;
    };
    std::string text;
    long long number = 0;
    if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--scaling") {
      o.scaling = true;
    } else if (flag == "--watch") {
      o.watch = true;
    } else if (flag == "--profile") {
      if (!value(text)) return parse;
      const auto profile = ParseProfile(text, parse.error);
      if (!profile) return parse;
      // The first --profile replaces whatever the list held, and later ones add to it.
      if (!profilesGiven) o.profiles.clear();
      profilesGiven = true;
      for (const PlayerProfile& other : o.profiles) {
        if (other.name == profile->name) {
          parse.error = "profile '" + profile->name + "' is given twice (its tables would overwrite each other)";
          return parse;
        }
      }
      o.profiles.push_back(*profile);
    } else if (flag == "--players" || flag == "--jobs") {
      if (!value(text)) return parse;
      if (!ParseWhole(text, 1, 4096, number)) {
        parse.error = "option " + flag + " needs a whole number from 1 to 4096, not '" + text + "'";
        return parse;
      }
      (flag == "--players" ? o.playersPerProfile : o.jobs) = static_cast<int>(number);
      // --jobs shares this branch, so only --players may mark the player count as chosen;
      // otherwise --jobs would switch off the smaller watch run.
      playersGiven = playersGiven || flag == "--players";
    } else if (flag == "--seed") {
      if (!value(text)) return parse;
      if (!ParseWhole(text, 0, INT64_MAX, number)) {
        parse.error = "option --seed needs a whole number from 0, not '" + text + "'";
        return parse;
      }
      o.seed = static_cast<uint64_t>(number);
    } else if (flag == "--hours") {
      if (!value(text)) return parse;
      char* end = nullptr;
      const double hours = std::strtod(text.c_str(), &end);
      // The range is written as a negated "inside" test so that "nan", which strtod accepts, is
      // refused too: every comparison with it is false.
      if (text.empty() || *end != '\0' || !(hours > 0 && hours <= 1000)) {
        parse.error = "option --hours needs a number of hours above 0 and at most 1000, not '" + text + "'";
        return parse;
      }
      o.hours = hours;
      hoursGiven = true;
    } else if (flag == "--out") {
      if (!value(o.outDir)) return parse;
    } else if (flag == "--definitions") {
      if (definitionsGiven) {
        parse.error = "option --definitions is given twice (use --compare A B for two)";
        return parse;
      }
      definitionsGiven = true;
      if (!value(text)) return parse;
      o.definitionFiles = {text};
    } else if (flag == "--compare") {
      if (definitionsGiven) {
        parse.error = "option --compare plays its own two definition files: drop --definitions";
        return parse;
      }
      definitionsGiven = true;
      // Two values must follow the flag: with the arguments --compare a, i is 0 and 0 + 2 reaches
      // the size 2, so it is refused.
      if (i + 2 >= args.size()) {
        parse.error = "option --compare needs two definition files";
        return parse;
      }
      const std::string a = args[++i], b = args[++i];
      // Variants are told apart by file stem alone, so old/city.json and new/city.json would both
      // be "city" and write to the same tables.
      if (VariantName(a) == VariantName(b)) {
        parse.error = "option --compare needs two files of different names, not '" + a + "' and '" + b + "'";
        return parse;
      }
      o.definitionFiles = {a, b};
    } else {
      parse.error = "unknown option '" + flag + "'";
      return parse;
    }
  }
  if (o.outDir.empty()) parse.error = "option --out needs a folder";
  if (o.watch && !definitionsGiven) {
    parse.error = "option --watch plays again when a definition file is saved: give it --definitions FILE or --compare A B";
  } else if (o.watch && o.scaling) {
    parse.error = "option --scaling times one run: leave it out with --watch";
  }
  // The watch sizes are filled in only after all flags are read, so --players or --hours given
  // after --watch still wins.
  if (o.watch && !playersGiven) o.playersPerProfile = WatchPlayers;
  if (o.watch && !hoursGiven) o.hours = WatchHours;
  for (const std::string& file : o.definitionFiles) {
    // An empty entry means the authored definitions and has no path to check.
    if (!file.empty() && !std::filesystem::is_regular_file(file)) parse.error = "no definition file '" + file + "'";
  }
  if (o.profiles.empty()) o.profiles.push_back(*ParseProfile("average", parse.error));
  return parse;
}

namespace {

// One run of every player, summed up; nothing written yet.
struct Played {
  std::vector<ProfileReport> reports;
  bool failed = false;
  bool stalled = false;
  // Why a definition file could not be played at all (empty when it could).
  std::string unplayable;
};

// Plays all players, then gathers their outcomes into one report per file and profile. A player
// whose process failed is reported and left out of the means, while the others still count. The
// result files are left to the caller, so that Watch can keep the old charts when a file cannot be
// played.
Played Play(const SimulateOptions& options, bool showBar) {
  // The game writes its record durably after every change: a memory-backed folder keeps that cheap.
  std::error_code error;
  const std::filesystem::path scratchRoot =
      std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  // The process id keeps two simulations running at the same time out of each other's folders.
  const std::filesystem::path scratch = scratchRoot / ("spotless-simulate-" + std::to_string(getpid()));
  const Batch batch = MakeBatch(options, scratch);
  // hardware_concurrency may return 0 when the number of cores is unknown; at least one worker is
  // needed.
  const int cores = std::max(1u, std::thread::hardware_concurrency());
  const int workers = options.jobs > 0 ? options.jobs : cores;
  const double playHours = options.hours * static_cast<double>(batch.players.size());

  const BatchRun run = RunBatch(batch, workers, options.hours, showBar);
  std::printf("simulate: %.1f hours of play (%zu players) in %.2f s on %d processes: %.0fx real time, %.0fx per process\n",
              playHours, batch.players.size(), run.seconds, workers, playHours * 3600 / run.seconds,
              playHours * 3600 / run.seconds / std::min<double>(workers, static_cast<double>(batch.players.size())));
  // The second run is made only for its time, and its outcomes are dropped. A run of 40 s on one
  // process against 10 s on several gives a speed-up of 4.00.
  if (options.scaling) {
    const BatchRun single = RunBatch(batch, 1, options.hours, showBar);
    std::printf("simulate: on 1 process the same run takes %.2f s (%.0fx real time): speed-up %.2f with %d processes\n",
                single.seconds, playHours * 3600 / single.seconds, single.seconds / run.seconds, workers);
  }
  // The error code form is used so that a folder that cannot be removed does not throw away the
  // finished run.
  std::filesystem::remove_all(scratch, error);

  Played played;
  size_t index = 0;
  for (const std::string& file : options.definitionFiles) {
    for (const PlayerProfile& profile : options.profiles) {
      std::vector<PlayerTimeline> timelines;
      // The index runs on across profiles and files and is never reset. It moves in the loop
      // header, so the continue for a failed player still steps past that player's outcome.
      for (int i = 0; i < options.playersPerProfile; ++i, ++index) {
        const WorkerOutcome& outcome = run.outcomes[index];
        if (!outcome.ok) {
          std::fprintf(stderr, "simulate: %s player %d failed: %s\n", profile.name.c_str(), i, outcome.result.c_str());
          played.failed = true;
          continue;
        }
        timelines.push_back(TimelineFromJson(nlohmann::json::parse(outcome.result)));
        // Only the first reason is kept.
        if (timelines.back().unplayable && played.unplayable.empty()) played.unplayable = timelines.back().stallReason;
      }
      played.reports.push_back(Summarize(VariantName(file), profile.name, timelines));
      for (const ProfileReport& report : played.reports) played.stalled = played.stalled || !report.stalls.empty();
    }
  }
  return played;
}

// Writes two tables per report, then the charts and the joined summary, which is also printed.
// Files of the same names from an earlier run are replaced, which is what lets the watch page
// follow.
void Write(const std::filesystem::path& out, const std::vector<ProfileReport>& reports) {
  std::string summary;
  for (const ProfileReport& report : reports) {
    WriteFile(out / (FileLabel(report) + "_progress.csv"), report.ProgressCsv());
    WriteFile(out / (FileLabel(report) + "_milestones.csv"), report.MilestonesCsv());
    summary += report.SummaryText();
  }
  WriteCharts(out, reports);
  WriteFile(out / "summary.txt", summary);
  std::printf("%s", summary.c_str());
}

// Why a file could not be played, with the line and column of the field refused when the reason
// names one of the files.
std::string WhereAndWhy(const std::string& unplayable, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    // Looks for the file's name followed by a colon and a space. In "a.json: bad field" the name
    // takes 6 characters and the separator 2, so the text handed on is "bad field". A reason that
    // names none of the files is returned unchanged.
    const size_t at = unplayable.find(file + ": ");
    if (at == std::string::npos) continue;
    return Engine::FileProblem::OfJson(file, unplayable.substr(at + file.size() + 2)).Describe();
  }
  return unplayable;
}

// Plays again each time one of the definition files is saved, until the process is stopped.
[[noreturn]] void Watch(const SimulateOptions& options) {
  const std::filesystem::path out(options.outDir);
  WriteFile(out / "watch.html", WatchPage);
  // One watcher per folder holding a file; a file is known by its name there.
  std::map<std::string, std::vector<std::string>> watched;
  for (const std::string& file : options.definitionFiles) {
    // Made absolute so that a bare file name also has a parent folder to watch, and two files in
    // one folder share one watcher.
    const std::filesystem::path path = std::filesystem::absolute(file);
    watched[path.parent_path().string()].push_back(path.filename().string());
  }
  std::vector<std::unique_ptr<Engine::FileWatcher>> watchers;
  for (const auto& [folder, files] : watched) watchers.push_back(Engine::WatchFolder(folder));
  std::printf("simulate: watching the definition files: each save plays %d player(s) per profile for %.3g hours and "
              "rewrites the charts (open %s in a browser beside the game; Ctrl-C stops)\n",
              options.playersPerProfile, options.hours, (out / "watch.html").string().c_str());
  std::fflush(stdout);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bool saved = false;
    for (const auto& watcher : watchers) {
      const Engine::FileChanges changes = watcher->TakeChanges();
      for (const std::string& problem : changes.problems) std::fprintf(stderr, "simulate: %s\n", problem.c_str());
      // The folder string is the key here, so Root() has to be spelled like the folder the watcher
      // was made with; for another spelling the map would give an empty list and no save would
      // match.
      const std::vector<std::string>& files = watched[watcher->Root()];
      // Other files saved in the same folder are ignored. All watchers are asked before playing,
      // so two definition files saved within one pass cause one run, not two.
      for (const std::string& file : changes.files) saved = saved || std::find(files.begin(), files.end(), file) != files.end();
    }
    if (!saved) continue;
    const Played played = Play(options, false);
    // A file saved half edited is a normal case here: the reason is printed, nothing is written
    // and the loop waits for the next save.
    if (!played.unplayable.empty()) {
      std::printf("simulate: %s\nsimulate: the charts stay as they were until the file can be played\n",
                  WhereAndWhy(played.unplayable, options.definitionFiles).c_str());
    } else {
      Write(out, played.reports);
      std::printf("simulate: charts and tables rewritten in %s\n", options.outDir.c_str());
    }
    std::fflush(stdout);
  }
}

}  // namespace

// Creates the output folder before playing, so that a bad path fails at once and not after the
// whole run.
int RunSimulation(const SimulateOptions& options) {
  const std::filesystem::path out(options.outDir);
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "simulate: cannot create the folder '%s': %s\n", options.outDir.c_str(), error.message().c_str());
    return 1;
  }
  // The bar rewrites its line with carriage returns, so it is shown only when the error output is
  // a terminal, not when it goes to a file or pipe.
  const Played played = Play(options, isatty(STDERR_FILENO) != 0);
  Write(out, played.reports);
  std::printf("simulate: tables, charts and summary in %s\n", options.outDir.c_str());
  // Watch does not return, so the exit status below is reached only without --watch.
  if (options.watch) Watch(options);
  // A failed run outranks a stall: with both, the status is 1.
  return played.failed ? 1 : played.stalled ? 3 : 0;
}
