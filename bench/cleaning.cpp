// The clean mask against the plain loops it replaces, on a 1024 x 1536 surface (section starts
// also at the game's 768 x 1152 and at 4096 x 4096). The figures depend on the compiler's flags
// (at -O3 the plain whole upload is vectorised, at -O2 it is not): the build's are printed first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/cleaning/BrushSpans.h"
#include "game/cleaning/CleanController.h"
#include "game/cleaning/CleanMask.h"
#include "game/cleaning/CleanableSurface.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"
#include "bench/support/ReferenceMask.h"
#include "toolkit/core/RandomExtensions.h"

namespace {

using Kesta::Toolkit::RandomExtensions;

constexpr int kWidth = 1024;
constexpr int kHeight = 1536;
constexpr int kPixels = kWidth * kHeight;
// Stamps between two restorations of the half-cleaned state, so every stamp meets half-clean ground.
constexpr int kStampsPerState = 32;

struct Position {
  int x;
  int y;
};

std::vector<Position> RandomPositions(uint64_t seed, int count) {
  Engine::Prng random(seed);
  std::vector<Position> positions;
  for (int i = 0; i < count; ++i) positions.push_back({random.Next(0, kWidth), random.Next(0, kHeight)});
  return positions;
}

// Brush stamps at random spots until the wanted share of the surface is clean.
template <class Mask>
void CleanUntil(Mask& mask, double cleanShare, int brush, uint64_t seed) {
  Engine::Prng random(seed);
  while (mask.CleanCount() < cleanShare * kPixels) {
    const int x = random.Next(-brush, kWidth + brush);
    const int y = random.Next(-brush, kHeight + brush);
    if constexpr (std::is_same_v<Mask, ReferenceMask>) {
      mask.CleanDisc(x, y, brush / 2, brush / 2, false);
    } else {
      mask.CleanDisc(x, y, brush / 2, brush / 2);
    }
  }
}

// Half of the surface cleaned by random 64-pixel stamps.
template <class Mask>
const Mask& HalfClean() {
  static const Mask mask = [] {
    Mask m;
    m.Reset(kWidth, kHeight);
    CleanUntil(m, 0.5, 64, 1);
    return m;
  }();
  return mask;
}

// The stamps that bring a fresh surface to half clean, replayed to restore that state.
const std::vector<Position>& HalfCleanStamps() {
  static const std::vector<Position> stamps = [] {
    CleanMask m;
    m.Reset(kWidth, kHeight);
    Engine::Prng random(1);
    std::vector<Position> list;
    while (m.CleanCount() < 0.5 * kPixels) {
      const Position p{random.Next(-64, kWidth + 64), random.Next(-64, kHeight + 64)};
      m.CleanDisc(p.x, p.y, 32, 32);
      list.push_back(p);
    }
    return list;
  }();
  return stamps;
}

Engine::Vec3 World(const CleanableSurface& surface, Position p) {
  const Engine::Vec2 corner = surface.PixelToWorldPos(0, 0);
  return {corner.x + (static_cast<float>(p.x) + 0.5f) / 100, corner.y + (static_cast<float>(p.y) + 0.5f) / 100, 0};
}

void HalfClean(CleanableSurface& surface) {
  surface.Recreate();
  for (const Position p : HalfCleanStamps()) surface.TryCleanPos(World(surface, p), 64, 64);
  surface.tex()->TakeChangedRect();
}

using Clock = std::chrono::steady_clock;

// Times batches of kStampsPerState stamps, each from the half-clean state: the restore before a
// batch is not timed, so every figure is the stamps' own work, and every variant meets its data
// in the same cache state (just restored).
template <class RestoreFn, class StampFn>
void TimedBatches(benchmark::State& state, RestoreFn&& restore, StampFn&& stamp) {
  for (auto _ : state) {
    restore();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kStampsPerState; ++i) stamp(i);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// The surface's own TryCleanPos from a world position, then what the backend reads for the
// changed rectangle (once per frame in the game; here once per stamp).
void TryCleanPosOurs(benchmark::State& state) {
  const int brush = static_cast<int>(state.range(0));
  Engine::Scene scene;
  Engine::GameObject& object = scene.CreateObject("Surface");
  CleanableSurface& surface = object.AddComponent<CleanableSurface>();
  surface.dirtSprite = &scene.CreateObject("Dirt", &object).AddComponent<Engine::SpriteRenderer>();
  auto dirt = std::make_shared<Engine::Texture2D>(kWidth, kHeight, Engine::TextureFormat::RGBA32);
  auto def = std::make_shared<SurfaceDef>();
  def->dirtSprite = Engine::Sprite::Create(dirt, Engine::Rect{0, 0, kWidth, kHeight}, Engine::Vec2{0.5f, 0.5f}, 100, "dirt");
  surface.Setup(def, 0.995f);
  std::vector<Engine::Vec3> positions;
  for (const Position p : RandomPositions(2, kStampsPerState)) positions.push_back(World(surface, p));
  std::vector<uint8_t> upload(kPixels);
  TimedBatches(
      state, [&] { HalfClean(surface); },
      [&](int i) {
        benchmark::DoNotOptimize(surface.TryCleanPos(positions[static_cast<size_t>(i)], brush, brush));
        const Engine::RectInt r = surface.tex()->TakeChangedRect();
        const uint8_t* alpha = surface.tex()->data();
        for (int y = r.y; y < r.y + r.height; ++y) {
          std::memcpy(upload.data() + (y - r.y) * r.width, alpha + y * kWidth + r.x, static_cast<size_t>(r.width));
        }
        benchmark::DoNotOptimize(upload.data());
      });
}

// The algorithm as written: the brush loop over its box on the bit grid and the colour array,
// then (with upload) the whole colour array converted into the alpha texture.
void TryCleanPosReferenceWith(benchmark::State& state, bool upload) {
  const int brush = static_cast<int>(state.range(0));
  const std::vector<Position> positions = RandomPositions(2, kStampsPerState);
  ReferenceMask mask = HalfClean<ReferenceMask>();
  TimedBatches(
      state, [&] { mask = HalfClean<ReferenceMask>(); },
      [&](int i) {
        const Position p = positions[static_cast<size_t>(i)];
        benchmark::DoNotOptimize(mask.CleanDisc(p.x, p.y, brush / 2, brush / 2, upload));
        benchmark::DoNotOptimize(mask.Texture().data());
      });
}

void TryCleanPosReference(benchmark::State& state) { TryCleanPosReferenceWith(state, true); }
// The brush loop alone: what is left of the plain algorithm without its whole upload.
void TryCleanPosBrushLoop(benchmark::State& state) { TryCleanPosReferenceWith(state, false); }

// memset called, not inlined: the library's fill beats the short "rep stos" the compiler puts in
// place of a call, so it is the honest bound.
void* (*const volatile calledMemset)(void*, int, size_t) = std::memset;

// Only writes the disc's row spans into the alpha bytes; the spans are worked out beforehand.
void TryCleanPosLowerBound(benchmark::State& state) {
  const int h = static_cast<int>(state.range(0)) / 2;
  const std::vector<Position> positions = RandomPositions(2, kStampsPerState);
  BrushSpans spans;
  spans.SetRadius(h);
  std::vector<int> halfSpans;
  for (int d = -h; d <= h; ++d) halfSpans.push_back(static_cast<int>(spans.HalfSpan(d, h)));
  const std::span<const uint8_t> halfClean = HalfClean<CleanMask>().Alpha();
  std::vector<uint8_t> alpha(kPixels);
  TimedBatches(
      state, [&] { std::memcpy(alpha.data(), halfClean.data(), alpha.size()); },
      [&](int i) {
        const Position p = positions[static_cast<size_t>(i)];
        for (int d = -h; d <= h; ++d) {
          const int y = p.y + d;
          if (y < 0 || y >= kHeight) continue;
          const int k = halfSpans[static_cast<size_t>(d + h)];
          const int a = std::max(0, p.x - k);
          const int b = std::min(kWidth - 1, p.x + k);
          if (a <= b) calledMemset(alpha.data() + y * kWidth + a, 0, static_cast<size_t>(b - a + 1));
        }
        benchmark::DoNotOptimize(alpha.data());
      });
}

// 0.1 % of the surface left dirty, as random brush strokes leave it.
template <class Mask>
const Mask& NearlyClean() {
  static const Mask mask = [] {
    Mask m;
    m.Reset(kWidth, kHeight);
    CleanUntil(m, 0.999, 64, 3);
    return m;
  }();
  return mask;
}

// 0.1 % of the pixels left dirty one by one, evenly scattered.
template <class Mask>
const Mask& ScatteredDirt() {
  static const Mask mask = [] {
    Mask m;
    m.Reset(kWidth, kHeight);
    Engine::Prng random(4);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (random.NextDouble() < 0.001) continue;
        if constexpr (std::is_same_v<Mask, ReferenceMask>) {
          m.CleanDisc(x, y, 0, 0, false);
        } else {
          m.CleanDisc(x, y, 0, 0);
        }
      }
    }
    return m;
  }();
  return mask;
}

// The auto cleaners' search: from a random pixel, in random directions.
template <class Mask>
void SearchFromRandomPixel(Engine::Prng& random, const Mask& mask) {
  const int sx = RandomExtensions::MinMax(random, 0, kWidth - 1);
  const int sy = RandomExtensions::MinMax(random, 0, kHeight - 1);
  const int dx = RandomExtensions::Bool(random) ? 1 : -1;
  const int dy = RandomExtensions::Bool(random) ? 1 : -1;
  int x = 0, y = 0;
  benchmark::DoNotOptimize(mask.FindFirstDirty(sx, sy, dx, dy, x, y));
  benchmark::DoNotOptimize(x);
}

template <class Mask>
void RandomSearch(benchmark::State& state, const Mask& mask) {
  Engine::Prng random(5);
  for (auto _ : state) SearchFromRandomPixel(random, mask);
}

void SearchStrokesOurs(benchmark::State& state) { RandomSearch(state, NearlyClean<CleanMask>()); }
void SearchStrokesReference(benchmark::State& state) { RandomSearch(state, NearlyClean<ReferenceMask>()); }
void SearchScatteredOurs(benchmark::State& state) { RandomSearch(state, ScatteredDirt<CleanMask>()); }
void SearchScatteredReference(benchmark::State& state) { RandomSearch(state, ScatteredDirt<ReferenceMask>()); }
// The state a search meets right after a stamp; the plain walk has no mirror to bring up to date.
void SearchHalfCleanReference(benchmark::State& state) { RandomSearch(state, HalfClean<ReferenceMask>()); }
void SearchHalfCleanOurs(benchmark::State& state) { RandomSearch(state, HalfClean<CleanMask>()); }

// Half clean with the column mirror caught up, as the game's searches between strokes keep it: a
// search from the foot of every mirror word checks each word that may still hold dirt, and so
// brings its block up to date.
const CleanMask& HalfCleanCaughtUp() {
  static const CleanMask mask = [] {
    CleanMask m = HalfClean<CleanMask>();
    int x = 0, y = 0;
    for (int column = 0; column < kWidth; ++column) {
      for (int row = 0; row < kHeight; row += 64) m.FindFirstDirty(column - 1, row - 1, 1, 1, x, y);
    }
    return m;
  }();
  return mask;
}

// A 64 pixel stamp on the mask alone, with or without a search after it: the difference is what a
// search right after a stamp costs, catching up on the stamp included.
void StampOnMask(benchmark::State& state, bool searchAfter) {
  const std::vector<Position> positions = RandomPositions(2, kStampsPerState);
  Engine::Prng random(9);
  CleanMask mask;
  TimedBatches(
      state, [&] { mask = HalfCleanCaughtUp(); },
      [&](int i) {
        const Position p = positions[static_cast<size_t>(i)];
        benchmark::DoNotOptimize(mask.CleanDisc(p.x, p.y, 32, 32));
        if (searchAfter) SearchFromRandomPixel(random, mask);
      });
}

void StampOnMaskOurs(benchmark::State& state) { StampOnMask(state, false); }
void StampThenSearchOurs(benchmark::State& state) { StampOnMask(state, true); }

constexpr int kStickers = 20;
constexpr int kStickerRadius = 40;

template <class Mask>
void StickerSquares(benchmark::State& state, const Mask& mask) {
  const std::vector<Position> stickers = RandomPositions(6, kStickers);
  for (auto _ : state) {
    for (const Position& p : stickers) {
      if constexpr (std::is_same_v<Mask, ReferenceMask>) {
        int counted = 0, cleaned = 0;
        mask.CountSquare(p.x, p.y, kStickerRadius / 2, counted, cleaned);
        benchmark::DoNotOptimize(cleaned);
      } else {
        benchmark::DoNotOptimize(mask.CountSquare(p.x, p.y, kStickerRadius / 2));
      }
    }
  }
}

void StickersOurs(benchmark::State& state) { StickerSquares(state, HalfClean<CleanMask>()); }
void StickersReference(benchmark::State& state) { StickerSquares(state, HalfClean<ReferenceMask>()); }

// The box ahead of an auto cleaner with a 64 pixel brush half way along its lane.
template <class Mask>
void LaneBox(benchmark::State& state, const Mask& mask) {
  for (auto _ : state) benchmark::DoNotOptimize(mask.CountDirty(400, 700 - 32, kWidth, 700 + 32));
}

void LaneOurs(benchmark::State& state) { LaneBox(state, HalfClean<CleanMask>()); }
void LaneReference(benchmark::State& state) { LaneBox(state, HalfClean<ReferenceMask>()); }

// A section start on a surface used before (a pooled copy): its set-up rebuilds the mask, and the
// dispatcher rebuilds it again when the section becomes the one being cleaned. Arguments: the
// mask's width and height (the game's walls, and the largest picture allowed).
void SectionStartOurs(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  Engine::Scene scene;
  Engine::GameObject& object = scene.CreateObject("Surface");
  CleanableSurface& surface = object.AddComponent<CleanableSurface>();
  surface.dirtSprite = &scene.CreateObject("Dirt", &object).AddComponent<Engine::SpriteRenderer>();
  CleanController& dispatcher = scene.CreateObject("Dispatcher").AddComponent<CleanController>();
  auto dirt = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
  auto def = std::make_shared<SurfaceDef>();
  def->dirtSprite = Engine::Sprite::Create(dirt, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                           Engine::Vec2{0.5f, 0.5f}, 100, "dirt");
  surface.Setup(def, 0.995f);
  for (auto _ : state) {
    surface.TryCleanPos(surface.transform().position(), 64, 64);  // the copy was cleaned before
    const Clock::time_point start = Clock::now();
    surface.Setup(def, 0.995f);
    dispatcher.Reset({&surface});
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// One reset of our mask: the least a section start can do.
void SectionStartOneReset(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  CleanMask mask;
  mask.Reset(width, height);
  for (auto _ : state) {
    mask.CleanDisc(width / 2, height / 2, 32, 32);
    const Clock::time_point start = Clock::now();
    mask.Reset(width, height);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// As written: the set-up's rebuild and the dispatcher's, each clearing the bit grid, filling the
// colour array and converting it whole into the texture.
void SectionStartReference(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  ReferenceMask mask;
  mask.Reset(width, height);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    mask.Reset(width, height);
    mask.Reset(width, height);
    benchmark::DoNotOptimize(mask.Texture().data());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// Each iteration is a batch of stamps; restoring the state before it replays thousands of stamps,
// so the runs are held to a fixed number of batches.
BENCHMARK(TryCleanPosOurs)->Arg(64)->Arg(128)->UseManualTime()->Iterations(512);
BENCHMARK(StampOnMaskOurs)->UseManualTime()->Iterations(512);
BENCHMARK(StampThenSearchOurs)->UseManualTime()->Iterations(512);
BENCHMARK(TryCleanPosReference)->Arg(64)->Arg(128)->UseManualTime()->Iterations(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(TryCleanPosBrushLoop)->Arg(64)->Arg(128)->UseManualTime()->Iterations(512);
BENCHMARK(TryCleanPosLowerBound)->Arg(64)->Arg(128)->UseManualTime()->Iterations(512);
BENCHMARK(SearchStrokesOurs);
BENCHMARK(SearchStrokesReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchScatteredOurs);
BENCHMARK(SearchScatteredReference);
BENCHMARK(SearchHalfCleanReference);
BENCHMARK(SearchHalfCleanOurs);
BENCHMARK(StickersOurs);
BENCHMARK(StickersReference);
BENCHMARK(LaneOurs);
BENCHMARK(LaneReference);
BENCHMARK(SectionStartOurs)->Args({768, 1152})->Args({4096, 4096})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SectionStartOneReset)->Args({768, 1152})->Args({4096, 4096})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SectionStartReference)->Args({768, 1152})->Args({4096, 4096})->UseManualTime()->Unit(benchmark::kMicrosecond);

// Remembers the median time per iteration of every benchmark (by name and argument) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if ((median || single) && run.iterations > 0) {
        const std::string key = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        nanoseconds[key] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

double Nanoseconds(const SummaryReporter& r, const std::string& name, double perCall) {
  const auto found = r.nanoseconds.find(name);
  return found == r.nanoseconds.end() ? 0 : found->second / perCall;
}

// Ours against the plain loops: how many times faster.
void PrintSpeedUp(const SummaryReporter& r, const char* what, const std::string& ours, const std::string& reference,
                  double perCall = 1, const char* oursLabel = "ours") {
  const double a = Nanoseconds(r, ours, perCall);
  const double b = Nanoseconds(r, reference, perCall);
  if (a > 0 && b > 0) std::printf("%-34s %s %9.1f ns  reference %11.1f ns  %8.1f x faster\n", what, oursLabel, a, b, b / a);
}

// Ours against the bare span fill: how many times slower.
void PrintOverLowerBound(const SummaryReporter& r, const char* what, const std::string& ours, const std::string& bound,
                         double perCall) {
  const double a = Nanoseconds(r, ours, perCall);
  const double b = Nanoseconds(r, bound, perCall);
  if (a > 0 && b > 0) std::printf("%-34s ours %9.1f ns  lower bound %9.1f ns  %8.2f x the bound\n", what, a, b, a / b);
}

void PrintMemory() {
  const CleanMask& mask = HalfClean<CleanMask>();
  const double bitsBytes = static_cast<double>((kWidth + 63) / 64 * 8 * kHeight) / kPixels;
  const double mirrorBytes = static_cast<double>((kHeight + 63) / 64 * 8 * kWidth + kWidth * 4 + (kWidth + 63) / 64 * 8) / kPixels;
  const double textureBytes = static_cast<double>(mask.Alpha().size()) / kPixels;
  std::printf("memory per pixel: ours bits %.3f B + column mirror %.3f B + texture %.3f B = %.3f B\n", bitsBytes, mirrorBytes,
              textureBytes, bitsBytes + mirrorBytes + textureBytes);
  std::printf("                  reference bits 0.125 B + RGBA colours 4 B + texture 1 B = 5.125 B\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Ours and the baselines take turns, several times each; the summary takes each one's median.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=5";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregatesOnly});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  constexpr double perStamp = kStampsPerState;
  std::printf("built with %s\n", SPOTLESS_BENCH_BUILD);
  // The plain algorithm converts the whole mask after each stamp, as the game's rules say; ours
  // uploads what the stamp changed. Against the brush loop alone, the upload is left out.
  PrintSpeedUp(reporter, "TryCleanPos 64 (whole upload)", "TryCleanPosOurs/64", "TryCleanPosReference/64", perStamp);
  PrintSpeedUp(reporter, "TryCleanPos 128 (whole upload)", "TryCleanPosOurs/128", "TryCleanPosReference/128", perStamp);
  PrintSpeedUp(reporter, "TryCleanPos 64 (brush loop alone)", "TryCleanPosOurs/64", "TryCleanPosBrushLoop/64", perStamp);
  PrintSpeedUp(reporter, "TryCleanPos 128 (brush loop alone)", "TryCleanPosOurs/128", "TryCleanPosBrushLoop/128",
               perStamp);
  PrintSpeedUp(reporter, "  the bare span fill, 64", "TryCleanPosLowerBound/64", "TryCleanPosReference/64", perStamp, "bound");
  PrintSpeedUp(reporter, "  the bare span fill, 128", "TryCleanPosLowerBound/128", "TryCleanPosReference/128", perStamp, "bound");
  PrintOverLowerBound(reporter, "TryCleanPos 64 (memset bound)", "TryCleanPosOurs/64", "TryCleanPosLowerBound/64",
                      perStamp);
  PrintOverLowerBound(reporter, "TryCleanPos 128 (memset bound)", "TryCleanPosOurs/128", "TryCleanPosLowerBound/128",
                      perStamp);
  PrintSpeedUp(reporter, "search, half clean", "SearchHalfCleanOurs", "SearchHalfCleanReference");
  const double stamp = Nanoseconds(reporter, "StampOnMaskOurs", perStamp);
  const double stampThenSearch = Nanoseconds(reporter, "StampThenSearchOurs", perStamp);
  const double halfCleanSearch = Nanoseconds(reporter, "SearchHalfCleanReference", 1);
  if (stamp > 0 && stampThenSearch > stamp && halfCleanSearch > 0) {
    // Ours catches up on the blocks of the stamp the search walks through; the plain walk has nothing to catch up.
    std::printf("%-34s ours %9.1f ns  reference %11.1f ns  %8.2f x the plain walk's time\n", "search right after a 64 stamp",
                stampThenSearch - stamp, halfCleanSearch, (stampThenSearch - stamp) / halfCleanSearch);
  }
  PrintSpeedUp(reporter, "search, 0.1 % left by strokes", "SearchStrokesOurs", "SearchStrokesReference");
  PrintSpeedUp(reporter, "search, 0.1 % scattered pixels", "SearchScatteredOurs", "SearchScatteredReference");
  PrintSpeedUp(reporter, "IsCircleCleaned r 40 (per call)", "StickersOurs", "StickersReference", kStickers);
  PrintSpeedUp(reporter, "CountDirtyPixelsInZones lane box", "LaneOurs", "LaneReference");
  for (const char* size : {"768/1152", "4096/4096"}) {
    const std::string suffix = std::string("/") + size;
    PrintSpeedUp(reporter, ("section start " + std::string(size)).c_str(), "SectionStartOurs" + suffix,
                 "SectionStartReference" + suffix);
    PrintOverLowerBound(reporter, ("section start " + std::string(size)).c_str(), "SectionStartOurs" + suffix,
                        "SectionStartOneReset" + suffix, 1);
  }
  PrintMemory();
  benchmark::Shutdown();
  return 0;
}
