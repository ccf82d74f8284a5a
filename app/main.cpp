// spotless: the game's executable.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/DataServices.h"
#include "app/DrawnRun.h"
#include "app/GameScene.h"
#include "app/InterfaceLanguage.h"
#include "app/MetaSceneConf.h"
#include "app/ScratchDataFolder.h"
#include "app/simulate/Simulate.h"
#include "platform/backends/desktop/DataFolderLock.h"
#include "platform/backends/desktop/QuitSignals.h"
#include "platform/backends/desktop/ThreadedFileWriter.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Analytics.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Prng.h"
#include "platform/core/Runtime.h"

namespace {

// A fixed step instead of measured time, so game time advances equally per frame on a fast or a
// slow machine; 60 frames make one second.
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

constexpr double DefaultAutoplayMinutes = 5;

// The whole log, information lines included, in the data folder; 1 MB and the one before it.
constexpr const char* LogFileName = "spotless.log";
constexpr size_t LogFileBytes = size_t{1} << 20;

uint64_t FreshSeed() {
  // Two draws fill the 64 bits. The cast has to come before the shift, because shifting a 32-bit
  // value by 32 is undefined.
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// However a headless run ends, its record is saved; one that could not be saved fails.
int EndOfRun(AppController& app) {
  if (const int signal = Engine::QuitSignals::Received()) {
    Engine::Log::Info("{0} received: the game saves and quits", Engine::QuitSignals::Name(signal));
  }
  const std::string unsaved = DataServices::SaveAtExit(app);
  if (unsaved.empty()) return 0;
  std::fprintf(stderr, "spotless: progress could not be saved: %s\n", unsaved.c_str());
  return 1;
}

// The bot plays for the minutes of game time asked (or the frames, when counted instead).
int RunAutoplay(Engine::Runtime& runtime, const AppOptions& options) {
  Engine::Scene scene(runtime);
  if (options.size) {
    scene.input().SetScreenSize({static_cast<float>(options.size->width), static_cast<float>(options.size->height)});
  }
  AppController& app = GameScene::Assemble(scene);
  if (!GameScene::CanStart(app)) return 1;
  Engine::HeadlessRunner runner(scene);
  runner.Frame(HeadlessFrameSeconds);
  AutoplayBot bot(scene, app, [](const std::string& line) { std::printf("%s\n", line.c_str()); },
                  BotSkill{.watchesVideos = options.watchVideos},
                  options.seed.value_or(0));
  std::printf("autoplay: start at %s\n", bot.StateText().c_str());
  const double seconds = options.minutes.value_or(DefaultAutoplayMinutes) * 60;
  for (int frame = 1; scene.time().time < seconds && (!options.frames || frame < *options.frames) &&
                      !Engine::QuitSignals::Received();
       ++frame) {
    runner.Frame(HeadlessFrameSeconds, bot.NextPointer(HeadlessFrameSeconds));
  }
  std::printf("%s\n", bot.SummaryText().c_str());
  std::fflush(stdout);
  return EndOfRun(app);
}

int RunHeadless(Engine::Runtime& runtime, const AppOptions& options) {
  if (options.autoplay) return RunAutoplay(runtime, options);
  Engine::Scene scene(runtime);
  AppController& app = GameScene::Assemble(scene);
  if (!GameScene::CanStart(app)) return 1;
  Engine::HeadlessRunner runner(scene);
  const int frames = options.frames.value_or(1);
  int frame = 0;
  for (; frame < frames && !Engine::QuitSignals::Received(); ++frame) runner.Frame(HeadlessFrameSeconds);
  Engine::Log::Info("Ran {0} frames headless", frame);
  return EndOfRun(app);
}

// The files a copy of the game keeps in its data folder.
std::vector<std::string> DataFiles() {
  const std::string log = LogFileName;
  const std::string analytics = Engine::AnalyticsFile::fileName;
  return {SavedDataController::defaultDataPath, Engine::Preferences::fileName, analytics, analytics + ".1", log,
          log + ".1"};
}

// Takes the data folder for this run, or says why not: false when the run must stop (a headless
// or offscreen run on a folder another copy plays on); a windowed one plays on a scratch copy of
// the player's files instead, and *notSaving says why on screen.
bool TakeDataFolder(Engine::Runtime& runtime, Engine::DataFolderLock& lock, std::optional<ScratchDataFolder>& scratch,
                    bool window, std::string& notSaving) {
  const std::string folder = runtime.dataFolder();
  Engine::DataFolder::Tidy(folder, {Engine::DataFolderLock::fileName});
  const std::string refused = lock.Take(folder);
  if (refused.empty()) {
    Engine::DataFolder::Tidy(folder, DataFiles());
    return true;
  }
  if (!lock.inUse()) {
    // The lock file cannot be made: the folder itself is in the way.
    std::fprintf(stderr, "spotless: progress cannot be saved: %s\n", refused.c_str());
    notSaving = refused;
    return window;
  }
  std::fprintf(stderr, "spotless: the data folder %s is %s: another copy of the game plays on it. %s\n", folder.c_str(),
               refused.c_str(),
               window ? "This one plays without saving anything."
                      : "Close that one, or give this one another folder with --data-dir DIR.");
  if (!window) return false;
  scratch.emplace(folder, DataFiles());
  if (scratch->path().empty()) return false;
  runtime.SetDataFolder(scratch->path());
  notSaving = lock.holder().empty() ? "another copy of the game plays on this data folder"
                                    : "another copy of the game (process " + lock.holder() + ") plays on this data folder";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "simulate") {
    const SimulateParse simulate = ParseSimulateArgs(std::vector<std::string>(argv + 2, argv + argc));
    if (!simulate.error.empty()) {
      std::fprintf(stderr, "spotless simulate: %s\n%s", simulate.error.c_str(), SimulateUsageText().c_str());
      return 2;
    }
    if (simulate.options.help) {
      std::printf("%s", SimulateUsageText().c_str());
      return 0;
    }
    return RunSimulation(simulate.options);
  }
  const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "spotless: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  AppOptions options = parsed.options;
  if (options.help) {
    std::printf("%s", UsageText().c_str());
    return 0;
  }
  Engine::QuitSignals::Install();
  Engine::Log::SetConsoleMinimumLevel(options.verbose ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
  // Outlives the runtime, whose end writes the last files into it.
  std::optional<ScratchDataFolder> scratch;
  Engine::Runtime runtime;
  // Every flag is checked before anything runs or is printed.
  if (!options.language.empty()) {
    const std::string error = InterfaceLanguage::Choose(runtime, options.language);
    if (!error.empty()) {
      std::fprintf(stderr, "spotless: %s\n", error.c_str());
      return 2;
    }
  }
  if (!options.screenshot.empty()) {
    const std::string problem = Engine::Files::WriteProblem(options.screenshot);
    if (!problem.empty()) {
      std::fprintf(stderr, "spotless: option --screenshot cannot write '%s': %s\n", options.screenshot.c_str(),
                   problem.c_str());
      return 2;
    }
  }
  if (options.backend == BackendChoice::Window && !Engine::SdlPlatform::HasDisplay()) {
    std::fprintf(stderr,
                 "spotless: --window needs a display and there is none here (DISPLAY and WAYLAND_DISPLAY are "
                 "unset); use --offscreen or --headless\n");
    return 1;
  }
  std::error_code noAssets;
  if (!std::filesystem::is_directory(runtime.assets().Root(), noAssets)) {
    std::fprintf(stderr,
                 "spotless: no 'assets' folder beside the executable, above it or in the current folder: run the "
                 "game from the folder it was built in (bash tools/dev.sh play)\n");
    return 1;
  }
  if (!options.dataDir.empty()) runtime.SetDataFolder(options.dataDir);
  std::atexit([] {
    Engine::Log::ReportRepeats();
    Engine::Log::CloseFile();
  });
  if (!DataServices::CheckSaving(runtime, options.backend == BackendChoice::Headless)) return 1;
  std::string notSaving = DataServices::SavingProblem(runtime);
  Engine::DataFolderLock lock;
  // A folder that cannot be written has been named once already.
  if (notSaving.empty()) {
    const bool window = options.backend != BackendChoice::Headless && options.backend != BackendChoice::Offscreen &&
                        options.screenshot.empty() && Engine::SdlPlatform::HasDisplay();
    if (!TakeDataFolder(runtime, lock, scratch, window, notSaving)) return 1;
    // A copy without the folder logs to the console only.
    if (lock.held()) Engine::Log::SetFile(runtime.dataFolder() + "/" + LogFileName, LogFileBytes);
  }
  if (!options.seed) {
    options.seed = FreshSeed();
    std::fprintf(stderr, "spotless: seed %llu (--seed %llu plays this run again)\n",
                 static_cast<unsigned long long>(*options.seed), static_cast<unsigned long long>(*options.seed));
  }
  Engine::Prng::SeedClockDraws(*options.seed);
  MetaSceneConf::adsModeOverride = options.ads;
  // Saves leave the frame's thread; the last one is on the disk before the game ends.
  runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
  switch (options.backend) {
    case BackendChoice::Headless:
      return RunHeadless(runtime, options);
    case BackendChoice::Window:
      return DrawnRun::Run(runtime, options, false, notSaving);
    case BackendChoice::Offscreen:
      return DrawnRun::Run(runtime, options, true, notSaving);
    case BackendChoice::Automatic:
      break;
  }
  if (Engine::SdlPlatform::HasDisplay() || !options.screenshot.empty()) {
    return DrawnRun::Run(runtime, options, !options.screenshot.empty(), notSaving);
  }
  std::fprintf(stderr,
               "spotless: no display here (DISPLAY and WAYLAND_DISPLAY are unset), so no window: the game plays "
               "%d frames offscreen instead. Add --screenshot FILE to see a frame, or --headless to skip drawing.\n",
               options.frames.value_or(DrawnRun::OffscreenFrames));
  return DrawnRun::Run(runtime, options, true, notSaving);
}
