// The balance simulator's pace: one average player plays ten minutes of the real game, headless, at
// the simulator's 30 Hz step and, as the baseline, at the 60 Hz step the screen and the autoplay use.
// Prints how many times faster than real time each runs on one core, and their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "app/simulate/PlayerProfile.h"
#include "app/simulate/PlayerRun.h"

namespace {

constexpr double PlayMinutes = 10;

void Play(benchmark::State& state, float frameSeconds) {
  // A folder of its own, so that two builds can run side by side.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("spotless-bench-simulate-" + std::to_string(getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PlayerRunSettings settings;
    settings.profile = StandardProfiles()[1];
    settings.dataDir = folder.string();
    settings.playHours = PlayMinutes / 60;
    settings.seed = 42;
    settings.frameSeconds = frameSeconds;
    state.ResumeTiming();
    benchmark::DoNotOptimize(RunPlayer(settings));
  }
  std::filesystem::remove_all(folder);
  state.counters["x_real_time"] = benchmark::Counter(PlayMinutes * 60 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

void SimulatorStep(benchmark::State& state) { Play(state, 1.0f / 30.0f); }
void DisplayStep(benchmark::State& state) { Play(state, 1.0f / 60.0f); }


class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto counter = run.counters.find("x_real_time");
      if (counter != run.counters.end()) pace[run.benchmark_name()] = counter->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> pace;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Pictures and definitions are read once per process: read them before timing either step.
  benchmark::RegisterBenchmark("WarmUp", SimulatorStep)->Iterations(1);
  benchmark::RegisterBenchmark("SimulatorStep", SimulatorStep)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
  benchmark::RegisterBenchmark("DisplayStep", DisplayStep)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
  Summary reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ours = reporter.pace["SimulatorStep/iterations:3/real_time"];
  const double baseline = reporter.pace["DisplayStep/iterations:3/real_time"];
  if (ours > 0 && baseline > 0) {
    std::printf("one player on one core: %.0fx real time at 30 Hz, %.0fx at 60 Hz (ratio %.2f); an hour of play takes %.2f s\n",
                ours, baseline, ours / baseline, 3600 / ours);
  }
  benchmark::Shutdown();
  return 0;
}
