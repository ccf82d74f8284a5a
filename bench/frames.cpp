// Frame times of whole runs: headless autoplay over 30 minutes of game time, and 3,000 frames of
// autoplay drawn offscreen at 540 x 960 (or another size). Each run prints p50, p99, p99.9 and the
// maximum of the frame and of its parts (game logic, mask work, picture loading, saving on the
// frame's thread, drawing), the first frame apart, the peak memory of the run, and each figure
// against its target. The drawn run also prints its overdraw: the fragments the GPU makes per
// screen pixel, for each part of the frame, over every 50th frame drawn again to count them
// (outside the timed frames).
// Each run happens in a child process with a fresh data folder, so peaks and files do not mix.
// The drawn run may start at a later level (where walls of every city so far come up).
//   bench_frames [--minutes N] [--frames N] [--level N] [--size WxH] [--only headless|offscreen]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameView.h"
#include "platform/backends/desktop/LargeBuffers.h"
#include "platform/backends/desktop/ThreadedFileWriter.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "support/Percentile.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int OverdrawEvery = 50;

struct Options {
  double minutes = 30;
  int drawnFrames = 3000;
  int drawnLevel = 0;
  int width = 540, height = 960;
  std::string only;
};

// One row per part of the frame: the whole frame, then logic (what is left), then the areas.
constexpr int Parts = 2 + Engine::FrameProfile::AreaCount;
constexpr const char* PartNames[Parts] = {"frame", "game logic", "mask work", "picture loading", "saving", "drawing"};

struct Samples {
  std::array<std::vector<double>, Parts> ms;  // frames after the first
  std::array<double, Parts> firstMs{};

  void Add(Clock::duration spent, bool first) {
    const Engine::FrameProfile::Nanoseconds areas = Engine::FrameProfile::Take();
    std::array<double, Parts> row{};
    row[0] = std::chrono::duration<double, std::milli>(spent).count();
    for (int a = 0; a < Engine::FrameProfile::AreaCount; ++a) {
      row[2 + a] = static_cast<double>(areas[static_cast<size_t>(a)]) / 1e6;
    }
    // Pictures are read when the renderer first needs them: inside the drawing, counted apart.
    const int drawing = 2 + static_cast<int>(Engine::ProfileArea::Drawing);
    const int pictures = 2 + static_cast<int>(Engine::ProfileArea::Pictures);
    row[drawing] = std::max(0.0, row[drawing] - row[pictures]);
    // Game logic is what is left.
    row[1] = row[0];
    for (int a = 0; a < Engine::FrameProfile::AreaCount; ++a) row[1] -= row[2 + a];
    row[1] = std::max(0.0, row[1]);
    for (int p = 0; p < Parts; ++p) {
      if (first) {
        firstMs[p] = row[p];
      } else {
        ms[p].push_back(row[p]);
      }
    }
  }
};

void Print(const char* title, Samples& samples) {
  const std::vector<double>& frames = samples.ms[0];
  std::printf("%s: %zu frames after the first (first frame %.2f ms)\n", title, frames.size(), samples.firstMs[0]);
  std::printf("  %-16s %9s %9s %9s %9s %9s   (ms)\n", "", "p50", "p99", "p99.9", "max", "total");
  for (int p = 0; p < Parts; ++p) {
    const std::vector<double>& values = samples.ms[p];
    double total = 0;
    for (double v : values) total += v;
    std::printf("  %-16s %9.4f %9.4f %9.4f %9.4f %9.1f\n", PartNames[p], Percentile(values, 0.5),
                Percentile(values, 0.99), Percentile(values, 0.999),
                values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()), total);
  }
  const long over = std::count_if(frames.begin(), frames.end(), [](double v) { return v > 2.0; });
  const std::vector<double>& reads = samples.ms[2 + static_cast<int>(Engine::ProfileArea::Pictures)];
  const long slowReads = std::count_if(reads.begin(), reads.end(), [](double v) { return v > 2.0; });
  std::printf("  frames over 2 ms: %ld (%ld of them reading pictures for over 2 ms)\n", over, slowReads);
}

void PrintOverdraw(const std::vector<Engine::FragmentShare>& sums, int frames) {
  if (frames == 0) return;
  double total = 0;
  for (const Engine::FragmentShare& share : sums) total += share.perPixel;
  total /= frames;
  std::printf("  overdraw over %d frames: %.2f fragments per pixel (target at most 2)\n", frames, total);
  for (const Engine::FragmentShare& share : sums) {
    const double mean = share.perPixel / frames;
    std::printf("    %-24s %5.2f  (%4.1f %%)\n", share.part.c_str(), mean, total > 0 ? mean / total * 100 : 0.0);
  }
}

// Real time of one frame, the bot's screen operations (the player's presses) included.
template <class StepFn>
Clock::duration Timed(StepFn&& step) {
  const Clock::time_point start = Clock::now();
  step();
  return Clock::now() - start;
}

int Headless(Engine::Runtime& runtime, const Options& options) {
  Engine::Scene scene(runtime);
  Samples samples;
  AppController* app = nullptr;
  // The first frame includes the scene's assembly: what a player waits for at start.
  samples.Add(Timed([&] { app = &GameScene::Assemble(scene); }), true);
  Engine::HeadlessRunner runner(scene);
  AutoplayBot bot(scene, *app, nullptr);
  runner.Frame(FrameSeconds);
  Engine::FrameProfile::Take();
  const double seconds = options.minutes * 60;
  while (scene.time().time < seconds) {
    samples.Add(Timed([&] { runner.Frame(FrameSeconds, bot.NextPointer(FrameSeconds)); }), false);
  }
  char title[96];
  std::snprintf(title, sizeof title, "headless autoplay, %.0f game minutes", options.minutes);
  Print(title, samples);
  std::vector<double>& frames = samples.ms[0];
  const double p999 = Percentile(frames, 0.999);
  const double worst = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  std::printf("  target p99.9 < 0.5 ms: %.4f ms (%.2f x the target)\n", p999, p999 / 0.5);
  std::printf("  target max < 2 ms after the first: %.4f ms (%.2f x the target)\n", worst, worst / 2.0);
  std::printf("  %s\n", bot.SummaryText().c_str());
  return 0;
}

void Present(GameView& view) {
  const Engine::ProfileScope profile(Engine::ProfileArea::Drawing);
  view.Present();
}

int Offscreen(Engine::Runtime& runtime, const Options& options) {
  // As the game's drawn runs do.
  Engine::ReturnLargeBuffersToTheSystem();
  GameView view;
  if (!view.Open(runtime, true, options.width, options.height)) return 1;
  Engine::Scene scene(runtime);
  scene.input().SetScreenSize({static_cast<float>(view.width()), static_cast<float>(view.height())});
  Samples samples;
  AppController* app = nullptr;
  std::optional<AutoplayBot> bot;
  samples.Add(Timed([&] {
                app = &GameScene::Assemble(scene);
                bot.emplace(scene, *app, nullptr);
                view.Frame(scene, FrameSeconds, bot->NextPointer(FrameSeconds));
                // The game starts on its first frame; a later level is then a new game there.
                if (options.drawnLevel > 0) {
                  for (int level = 0; level < options.drawnLevel; ++level) app->DebugNextLevel();
                  view.Frame(scene, FrameSeconds, bot->NextPointer(FrameSeconds));
                }
                Present(view);
              }),
              true);
  std::vector<Engine::FragmentShare> overdraw;
  int counted = 0;
  for (int frame = 1; frame < options.drawnFrames; ++frame) {
    samples.Add(Timed([&] {
                  view.Frame(scene, FrameSeconds, bot->NextPointer(FrameSeconds));
                  Present(view);
                }),
                false);
    if (frame % OverdrawEvery != 0) continue;
    const std::vector<Engine::FragmentShare> shares = view.CountFragments(scene);
    if (overdraw.empty()) overdraw = shares;
    for (size_t part = 0; part < shares.size() && part < overdraw.size(); ++part) {
      if (counted > 0) overdraw[part].perPixel += shares[part].perPixel;
    }
    ++counted;
  }
  char title[96];
  std::snprintf(title, sizeof title, "offscreen autoplay at %d x %d from level %d, %d frames", view.width(),
                view.height(), options.drawnLevel, options.drawnFrames);
  Print(title, samples);
  const double median = Percentile(samples.ms[0], 0.5);
  const double p99 = Percentile(samples.ms[0], 0.99);
  std::printf("  target p99 < 2 x median: p99 is %.2f x the median\n", median > 0 ? p99 / median : 0.0);
  PrintOverdraw(overdraw, counted);
  view.Close();
  return 0;
}

// Runs one measurement in a child with its own data folder; prints the child's peak memory.
int InChild(const char* name, int (*run)(Engine::Runtime&, const Options&), const Options& options, double peakTargetMb) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    char folder[] = "/tmp/spotless-frames-XXXXXX";
    if (!mkdtemp(folder)) _exit(1);
    Engine::FrameProfile::Enable(true);
    int result = 0;
    {
      Engine::Runtime runtime;
      runtime.SetDataFolder(folder);
      // As the game does: saves leave the frame's thread.
      runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
      result = run(runtime, options);
    }
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    _exit(result);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 1;
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::printf("  %s peak memory: %.1f MB (target < %.0f MB: %.2f x the target)\n\n", name, peakMb, peakTargetMb,
              peakMb / peakTargetMb);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--minutes") {
      options.minutes = std::atof(argv[i + 1]);
    } else if (flag == "--frames") {
      options.drawnFrames = std::max(2, std::atoi(argv[i + 1]));
    } else if (flag == "--level") {
      options.drawnLevel = std::max(0, std::atoi(argv[i + 1]));
    } else if (flag == "--size") {
      if (std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
          options.height <= 0) {
        std::fprintf(stderr, "bench_frames: --size takes WIDTHxHEIGHT, not %s\n", argv[i + 1]);
        return 2;
      }
    } else if (flag == "--only") {
      options.only = argv[i + 1];
    } else {
      std::fprintf(stderr, "bench_frames: unknown flag %s\n", flag.c_str());
      return 2;
    }
  }
  // Warnings still show; the info lines of a long run would drown the figures.
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  int failed = 0;
  if (options.only.empty() || options.only == "headless") failed |= InChild("headless", Headless, options, 80);
  if (options.only.empty() || options.only == "offscreen") failed |= InChild("offscreen", Offscreen, options, 200);
  return failed;
}
