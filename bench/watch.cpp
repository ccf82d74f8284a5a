// Watching the assets folder against not watching it, in one run of the whole game headless, with
// the autoplay bot playing: blocks of frames with --watch's machinery (an inotify watcher on the
// assets and the component that takes its changes) alternate with blocks without the component, while
// nothing changes; each side's frame times (p50, p99, p99.9, max) and their ratio, with the frames
// over 2 ms told apart by whether the system took the core away during them (an involuntary
// context switch: on a shared machine, the scheduler's doing, not the frame's). Then the cost
// of taking an edit: a game definition reloaded and put in play, against the restart a designer
// makes without --watch (the game assembled again, its assets read afresh, and its first frame;
// not counted: starting the program and playing back to where they were); a wall's picture read
// again aside (the desktop's picture loader and its thread) against decoding it on the frame, with
// the slowest frame while it is read; and the time from a save on disk to the frame that shows it.
//   bench_watch [--frames N]   (frames per side, 30000 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/LiveAssets.h"
#include "platform/backends/desktop/InotifyWatcher.h"
#include "platform/backends/desktop/ThreadedPictureLoader.h"
#include "platform/backends/desktop/ThreadedFileWriter.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PictureFile.h"
#include "platform/core/Runtime.h"
#include "support/Percentile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int BlockFrames = 250;
constexpr int Reloads = 15;
constexpr const char* Definition = "definitions/core_game.json";

double Ms(Clock::duration spent) { return std::chrono::duration<double, std::milli>(spent).count(); }

// A copy of the shipped assets that the benchmark edits, and a data folder, both removed at the end.
struct Scratch {
  fs::path root = fs::temp_directory_path() / ("spotless-bench-watch-" + std::to_string(::getpid()));
  // shipped: the assets folder found beside the program or above it.
  explicit Scratch(const std::string& shipped) {
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::copy(shipped, root / "assets", fs::copy_options::recursive);
  }
  ~Scratch() { fs::remove_all(root); }
  std::string Assets() const { return (root / "assets").string(); }
  std::string Data() const { return (root / "data").string(); }
};

struct Game {
  Engine::Runtime runtime;
  std::unique_ptr<Engine::Scene> scene;
  AppController* app = nullptr;
  std::unique_ptr<Engine::HeadlessRunner> runner;

  // A fresh player on the scratch copy of the assets.
  explicit Game(const Scratch& scratch) {
    runtime.SetDataFolder(scratch.Data());
    runtime.assets().SetRoot(scratch.Assets());
    // Saves leave the frame's thread, as in the game.
    runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
    scene = std::make_unique<Engine::Scene>(runtime);
    app = &GameScene::Assemble(*scene);
    runner = std::make_unique<Engine::HeadlessRunner>(*scene);
    runner->Frame(FrameSeconds);
  }
};

struct Frame {
  double ms = 0;
  bool preempted = false;  // the system ran something else on the core meanwhile
};

long InvoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

std::vector<double> Times(const std::vector<Frame>& frames) {
  std::vector<double> ms;
  for (const Frame& frame : frames) ms.push_back(frame.ms);
  return ms;
}

void PrintFrames(const char* name, const std::vector<Frame>& frames) {
  const std::vector<double> ms = Times(frames);
  long over = 0, overPreempted = 0;
  for (const Frame& frame : frames) {
    over += frame.ms > 2.0 ? 1 : 0;
    overPreempted += frame.ms > 2.0 && frame.preempted ? 1 : 0;
  }
  std::printf("  %-10s %9.4f %9.4f %9.4f %9.4f %10ld %16ld\n", name, Percentile(ms, 0.5), Percentile(ms, 0.99),
              Percentile(ms, 0.999), *std::max_element(ms.begin(), ms.end()), over, overPreempted);
}

// The same game and bot, its frames timed in blocks with and without the watching.
void Frames(const Scratch& scratch, int framesPerSide) {
  Game game(scratch);
  AutoplayBot bot(*game.scene, *game.app, nullptr, {}, 7);
  LiveAssets& live = LiveAssets::Add(*game.scene, *game.app, nullptr, nullptr);
  // One watcher for the run, as a game starts it once before its first frame: made again for each
  // block, its thread's start and the kernel freeing the last one's watches took the frame's core
  // now and then (4 to 12 ms frames in watched blocks only). Unwatched blocks have no component
  // taking changes; the watcher's thread sleeps in the kernel until a file changes.
  const auto watcher = std::make_shared<Engine::InotifyWatcher>(scratch.Assets());
  std::vector<Frame> watched, unwatched;
  for (int block = 0; static_cast<int>(watched.size()) < framesPerSide; ++block) {
    const bool watching = block % 2 == 1;
    live.watcher = watching ? watcher : nullptr;
    live.SetEnabled(watching);
    for (int i = 0; i < BlockFrames; ++i) {
      const auto pointer = bot.NextPointer(FrameSeconds);
      const long switches = InvoluntarySwitches();
      const auto start = Clock::now();
      game.runner->Frame(FrameSeconds, pointer);
      const double ms = Ms(Clock::now() - start);
      (watching ? watched : unwatched).push_back({ms, InvoluntarySwitches() != switches});
    }
  }
  std::printf("frames of the headless game with the bot playing, %zu a side, in alternating blocks of %d (ms):\n",
              watched.size(), BlockFrames);
  std::printf("  %-10s %9s %9s %9s %9s %10s %16s\n", "", "p50", "p99", "p99.9", "max", "over 2 ms", "of them preempted");
  PrintFrames("unwatched", unwatched);
  PrintFrames("watched", watched);
  std::printf("  the bot: %s\n", bot.StateText().c_str());
  std::printf("  watched / unwatched: p50 %.3f, p99 %.3f (goal: nothing measurable; no frame over 2 ms)\n",
              Percentile(Times(watched), 0.5) / Percentile(Times(unwatched), 0.5),
              Percentile(Times(watched), 0.99) / Percentile(Times(unwatched), 0.99));
}

// The text with its first hand-size price set to the value.
std::string WithPrice(std::string text, int price) {
  const size_t at = text.find("\"costs\": [");
  text.replace(at, text.find(',', at) - at, "\"costs\": [" + std::to_string(price));
  return text;
}

void Reloading(const Scratch& scratch) {
  const std::string definitionPath = scratch.Assets() + "/" + Definition;
  const std::string original = Engine::Files::ReadAllText(definitionPath);
  std::vector<double> restart, definition, decoded, pictureFrame, pictureSwapped, saveToScreen;
  {
    Game game(scratch);
    // As the drawn game has it: pictures are read on a thread of its own.
    game.runtime.SetPictureLoader(std::make_shared<Engine::ThreadedPictureLoader>());
    LiveAssets& live = LiveAssets::Add(*game.scene, *game.app, nullptr, nullptr);
    const auto wall = game.app->coreGame->currentSurface->Def()->surfaceSprite;
    const std::string wallFile = "pictures/" + wall->name + ".png";
    const std::string wallPath = scratch.Assets() + "/" + wallFile;
    std::printf("reloading (the wall's picture is %d x %d):\n", wall->texture()->width(), wall->texture()->height());
    for (int i = 0; i < Reloads; ++i) {
      Engine::Files::WriteAllText(definitionPath, WithPrice(original, 30 + i));
      auto start = Clock::now();
      live.Reload(Definition);
      definition.push_back(Ms(Clock::now() - start));
      // The baseline: the picture decoded whole on the frame, as a read without a thread does.
      start = Clock::now();
      const std::vector<uint8_t> pixels = Engine::PictureFile::Decode(wallPath, wall->texture()->width(), wall->texture()->height());
      decoded.push_back(Ms(Clock::now() - start));
      // The same pixels written again: the file is read and decoded whole either way.
      Engine::Files::WriteAllText(wallPath, Engine::Files::ReadAllText(wallPath));
      start = Clock::now();
      live.Reload(wallFile);
      double slowest = Ms(Clock::now() - start);
      while (live.ReadingPictures()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto frame = Clock::now();
        game.runner->Frame(FrameSeconds);
        slowest = std::max(slowest, Ms(Clock::now() - frame));
      }
      pictureFrame.push_back(slowest);
      pictureSwapped.push_back(Ms(Clock::now() - start));
      game.runner->Frame(FrameSeconds);
    }
    // From the save to the frame that shows the new price, through the watcher, at 60 frames a second.
    live.watcher = std::make_shared<Engine::InotifyWatcher>(scratch.Assets());
    auto price = [&] { return game.app->fasterCoredef->handCleanSizeLevels.costs.front(); };
    for (int i = 0; i < 5; ++i) {
      const auto saved = Clock::now();
      Engine::Files::WriteAllText(definitionPath, WithPrice(original, 90 + i));
      while (price() != 90 + i && Clock::now() - saved < std::chrono::seconds(5)) {
        game.runner->Frame(FrameSeconds);
        std::this_thread::sleep_until(saved + std::chrono::milliseconds(16) * (1 + static_cast<int>(Ms(Clock::now() - saved) / 16)));
      }
      saveToScreen.push_back(Ms(Clock::now() - saved));
    }
  }
  Engine::Files::WriteAllText(definitionPath, original);
  for (int i = 0; i < 5; ++i) {
    // A new run: nothing loaded so far.
    const auto start = Clock::now();
    Game game(scratch);
    restart.push_back(Ms(Clock::now() - start));
  }
  const double restartMs = Percentile(restart, 0.5);
  std::printf("  %-50s %9s %9s %12s\n", "", "median", "max", "restart / it");
  std::printf("  %-50s %9.2f %9.2f %12s\n", "restart: assembled again, first frame", restartMs,
              *std::max_element(restart.begin(), restart.end()), "1");
  std::printf("  %-50s %9.2f %9.2f %12.0f  (goal: under 50 ms)\n", "a game definition reloaded and applied",
              Percentile(definition, 0.5), *std::max_element(definition.begin(), definition.end()),
              restartMs / Percentile(definition, 0.5));
  // A run without drawing reads no picture (each is read when first drawn): no restart to compare.
  std::printf("  %-50s %9.2f %9.2f %12s\n", "the wall's picture decoded on the frame", Percentile(decoded, 0.5),
              *std::max_element(decoded.begin(), decoded.end()), "");
  std::printf("  %-50s %9.2f %9.2f %12.0f  (goal: under 2 ms; decoded / it)\n",
              "the picture read aside: the slowest frame", Percentile(pictureFrame, 0.5),
              *std::max_element(pictureFrame.begin(), pictureFrame.end()),
              Percentile(decoded, 0.5) / Percentile(pictureFrame, 0.5));
  std::printf("  %-50s %9.2f %9.2f %12s  (goal: under 20 ms, its upload apart)\n", "the picture read aside: from the save to its swap",
              Percentile(pictureSwapped, 0.5), *std::max_element(pictureSwapped.begin(), pictureSwapped.end()), "");
  std::printf("  %-50s %9.0f %9.0f %12s  (goal: within half a second)\n", "from the save on disk to the frame showing it",
              Percentile(saveToScreen, 0.5), *std::max_element(saveToScreen.begin(), saveToScreen.end()), "");
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 30000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--frames") frames = std::max(BlockFrames, std::atoi(argv[i + 1]));
  }
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Error);
  const Scratch scratch(Engine::AssetDatabase::DefaultRoot());
#ifdef NDEBUG
  std::printf("bench_watch: optimised build, %d hardware threads\n", static_cast<int>(std::thread::hardware_concurrency()));
#else
  std::printf("bench_watch: unoptimised build (figures are not representative)\n");
#endif
  Frames(scratch, frames);
  Reloading(scratch);
  return 0;
}
