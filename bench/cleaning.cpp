// The clean mask against the plain loops it replaces, on a 1024 x 1536 surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "game/cleaning/BrushSpans.h"
#include "game/cleaning/CleanMask.h"
#include "game/cleaning/CleanableSurface.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"
#include "tests/cleaning/ReferenceMask.h"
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

// The surface's own TryCleanPos from a world position, then what the backend reads for the
// changed rectangle (once per frame in the game; here once per stamp). With searchAfter, a random
// dirty-pixel search follows each stamp: it pays for bringing the column mirror up to date.
void StampOnSurface(benchmark::State& state, bool searchAfter) {
  const int brush = static_cast<int>(state.range(0));
  Engine::Prng searchRandom(9);
  Engine::Scene scene;
  Engine::GameObject& object = scene.CreateObject("Surface");
  CleanableSurface& surface = object.AddComponent<CleanableSurface>();
  surface.dirtSprite = &scene.CreateObject("Dirt", &object).AddComponent<Engine::SpriteRenderer>();
  auto dirt = std::make_shared<Engine::Texture2D>(kWidth, kHeight, Engine::TextureFormat::RGBA32);
  auto def = std::make_shared<SurfaceDef>();
  def->dirtSprite = Engine::Sprite::Create(dirt, Engine::Rect{0, 0, kWidth, kHeight}, Engine::Vec2{0.5f, 0.5f}, 100, "dirt");
  surface.Setup(def, 0.995f);
  HalfClean(surface);
  std::vector<Engine::Vec3> positions;
  for (const Position p : RandomPositions(2, kStampsPerState)) positions.push_back(World(surface, p));
  std::vector<uint8_t> upload(kPixels);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(surface.TryCleanPos(positions[static_cast<size_t>(i)], brush, brush));
    const Engine::RectInt r = surface.tex()->TakeChangedRect();
    const uint8_t* alpha = surface.tex()->data();
    for (int y = r.y; y < r.y + r.height; ++y) {
      std::memcpy(upload.data() + (y - r.y) * r.width, alpha + y * kWidth + r.x, static_cast<size_t>(r.width));
    }
    benchmark::DoNotOptimize(upload.data());
    if (searchAfter) {
      int x = 0, y = 0;
      benchmark::DoNotOptimize(surface.GetFirstNonEmptyPixelRandom(searchRandom, x, y));
    }
    if (++i == kStampsPerState) {
      state.PauseTiming();
      HalfClean(surface);
      i = 0;
      state.ResumeTiming();
    }
  }
}

void TryCleanPosOurs(benchmark::State& state) { StampOnSurface(state, false); }
void TryCleanPosThenSearchOurs(benchmark::State& state) { StampOnSurface(state, true); }

void TryCleanPosReference(benchmark::State& state) {
  const int brush = static_cast<int>(state.range(0));
  const std::vector<Position> positions = RandomPositions(2, kStampsPerState);
  ReferenceMask mask = HalfClean<ReferenceMask>();
  int i = 0;
  for (auto _ : state) {
    const Position p = positions[static_cast<size_t>(i)];
    benchmark::DoNotOptimize(mask.CleanDisc(p.x, p.y, brush / 2, brush / 2));
    benchmark::DoNotOptimize(mask.Texture().data());
    if (++i == kStampsPerState) {
      state.PauseTiming();
      mask = HalfClean<ReferenceMask>();
      i = 0;
      state.ResumeTiming();
    }
  }
}

// Only writes the disc's row spans into the alpha bytes; the spans are worked out beforehand.
void TryCleanPosLowerBound(benchmark::State& state) {
  const int h = static_cast<int>(state.range(0)) / 2;
  const std::vector<Position> positions = RandomPositions(2, kStampsPerState);
  BrushSpans spans;
  spans.SetRadius(h);
  std::vector<int> halfSpans;
  for (int d = -h; d <= h; ++d) halfSpans.push_back(static_cast<int>(spans.HalfSpan(d, h)));
  std::vector<uint8_t> alpha(kPixels, 255);
  int i = 0;
  for (auto _ : state) {
    const Position p = positions[static_cast<size_t>(i)];
    for (int d = -h; d <= h; ++d) {
      const int y = p.y + d;
      if (y < 0 || y >= kHeight) continue;
      const int k = halfSpans[static_cast<size_t>(d + h)];
      const int a = std::max(0, p.x - k);
      const int b = std::min(kWidth - 1, p.x + k);
      if (a <= b) std::memset(alpha.data() + y * kWidth + a, 0, static_cast<size_t>(b - a + 1));
    }
    benchmark::DoNotOptimize(alpha.data());
    if (++i == kStampsPerState) i = 0;
  }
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

template <class Mask>
void RandomSearch(benchmark::State& state, const Mask& mask) {
  Engine::Prng random(5);
  for (auto _ : state) {
    const int sx = RandomExtensions::MinMax(random, 0, kWidth - 1);
    const int sy = RandomExtensions::MinMax(random, 0, kHeight - 1);
    const int dx = RandomExtensions::Bool(random) ? 1 : -1;
    const int dy = RandomExtensions::Bool(random) ? 1 : -1;
    int x = 0, y = 0;
    benchmark::DoNotOptimize(mask.FindFirstDirty(sx, sy, dx, dy, x, y));
    benchmark::DoNotOptimize(x);
  }
}

void SearchStrokesOurs(benchmark::State& state) { RandomSearch(state, NearlyClean<CleanMask>()); }
void SearchStrokesReference(benchmark::State& state) { RandomSearch(state, NearlyClean<ReferenceMask>()); }
void SearchScatteredOurs(benchmark::State& state) { RandomSearch(state, ScatteredDirt<CleanMask>()); }
void SearchScatteredReference(benchmark::State& state) { RandomSearch(state, ScatteredDirt<ReferenceMask>()); }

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

// Restoring the half-clean surface replays its stamps, so the run is held to a fixed length.
BENCHMARK(TryCleanPosOurs)->Arg(64)->Arg(128)->Iterations(16 * 1024);
BENCHMARK(TryCleanPosThenSearchOurs)->Arg(64)->Iterations(16 * 1024);
BENCHMARK(TryCleanPosReference)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(TryCleanPosLowerBound)->Arg(64)->Arg(128);
BENCHMARK(SearchStrokesOurs);
BENCHMARK(SearchStrokesReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchScatteredOurs);
BENCHMARK(SearchScatteredReference);
BENCHMARK(StickersOurs);
BENCHMARK(StickersReference);
BENCHMARK(LaneOurs);
BENCHMARK(LaneReference);

// Remembers every run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0) nanoseconds[run.benchmark_name()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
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
void PrintOverLowerBound(const SummaryReporter& r, const char* what, const std::string& ours, const std::string& bound) {
  const double a = Nanoseconds(r, ours, 1);
  const double b = Nanoseconds(r, bound, 1);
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
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintSpeedUp(reporter, "TryCleanPos 64 (with upload)", "TryCleanPosOurs/64/iterations:16384", "TryCleanPosReference/64");
  PrintSpeedUp(reporter, "TryCleanPos 128 (with upload)", "TryCleanPosOurs/128/iterations:16384", "TryCleanPosReference/128");
  PrintSpeedUp(reporter, "  the bare span fill, 64", "TryCleanPosLowerBound/64", "TryCleanPosReference/64", 1, "bound");
  PrintSpeedUp(reporter, "  the bare span fill, 128", "TryCleanPosLowerBound/128", "TryCleanPosReference/128", 1, "bound");
  PrintOverLowerBound(reporter, "TryCleanPos 64", "TryCleanPosOurs/64/iterations:16384", "TryCleanPosLowerBound/64");
  PrintOverLowerBound(reporter, "TryCleanPos 128", "TryCleanPosOurs/128/iterations:16384", "TryCleanPosLowerBound/128");
  const double stamp = Nanoseconds(reporter, "TryCleanPosOurs/64/iterations:16384", 1);
  const double stampThenSearch = Nanoseconds(reporter, "TryCleanPosThenSearchOurs/64/iterations:16384", 1);
  if (stamp > 0 && stampThenSearch > 0) {
    std::printf("%-34s ours %9.1f ns  (the column mirror catching up on one stamp, and the search)\n",
                "search right after a 64 stamp", stampThenSearch - stamp);
  }
  PrintSpeedUp(reporter, "search, 0.1 % left by strokes", "SearchStrokesOurs", "SearchStrokesReference");
  PrintSpeedUp(reporter, "search, 0.1 % scattered pixels", "SearchScatteredOurs", "SearchScatteredReference");
  PrintSpeedUp(reporter, "IsCircleCleaned r 40 (per call)", "StickersOurs", "StickersReference", kStickers);
  PrintSpeedUp(reporter, "CountDirtyPixelsInZones lane box", "LaneOurs", "LaneReference");
  PrintMemory();
  benchmark::Shutdown();
  return 0;
}
