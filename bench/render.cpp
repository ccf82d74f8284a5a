// A cleaning scene (support/BenchScene.h) drawn offscreen at 540 x 960. Ours uploads each mask's
// changed rectangle once per frame; the baseline uploads the whole mask at every brush stamp, as a
// plain texture apply would.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/BenchScene.h"
#include "support/OffscreenGame.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Both are borrowed from the OffscreenGame in main, which sets them before the first scene is
// drawn; every function below relies on them being set.
Engine::SdlPlatform* platform = nullptr;
Engine::GlesRenderer* renderer = nullptr;

// Brush stamps that changed a mask since the last look (a wall made dirty again starts a new mask).
class StampCounter {
 public:
  // Takes the growth of the mask's version since the last call as the number of stamps: 12 then 15
  // gives 3. The first call for a surface finds a null mask in its new entry, and a replaced mask
  // has another address; both give 0 and only record where to count from.
  uint64_t Count(const CleanableSurface& surface) {
    const Engine::Texture2D& mask = *surface.tex();
    Seen& seen = seen_[&surface];
    const uint64_t stamps = seen.mask == &mask ? mask.version() - seen.version : 0;
    seen = {&mask, mask.version()};
    total += stamps;
    return stamps;
  }
  // Sum of what Count returned for all surfaces; Report turns it into stamps per frame.
  uint64_t total = 0;

 private:
  struct Seen {
    const Engine::Texture2D* mask = nullptr;
    uint64_t version = 0;
  };
  std::map<const CleanableSurface*, Seen> seen_;
};

// What a plain engine does: every stamp applies the whole mask texture again.
uint64_t UploadWholeMaskPerStamp(BenchScene& cleaning, StampCounter& counter) {
  uint64_t bytes = 0;
  for (CleanableSurface* surface : cleaning.surfaces) {
    Engine::Texture2D& mask = *surface->tex();
    const uint64_t stamps = counter.Count(*surface);
    // An untouched mask costs nothing here. A mask just replaced also counts 0 and is left to the
    // renderer.
    if (stamps == 0) continue;
    // A mask made anew since the last frame drawn gets its texture first.
    GLuint id = renderer->textures().Find(mask);
    if (id == 0) id = renderer->textures().Bind(surface->tex());
    glBindTexture(GL_TEXTURE_2D, id);
    // Alpha rows are packed at one byte per pixel. With GL's default alignment of 4, a row of 270
    // pixels would be read as 272 bytes, which skews the picture and reads past the end of the
    // data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The stamps have all landed by now, so each pass sends the same final pixels; only the cost
    // of one apply per stamp is reproduced. For a 256 x 256 mask, three stamps send 3 x 65536 =
    // 196608 bytes.
    for (uint64_t i = 0; i < stamps; ++i) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, mask.width(), mask.height(), 0, GL_ALPHA, GL_UNSIGNED_BYTE, mask.data());
      bytes += mask.ByteSize();
    }
    // These pixels are already on the GPU. Left pending, the changed rectangles would be uploaded
    // again by the renderer and counted twice.
    mask.TakeChangedRects();
  }
  return bytes;
}

// The closing glFinish waits for the GPU, so a timed frame holds the drawing itself and not just
// the queuing of commands.
void Draw(BenchScene& cleaning) {
  renderer->NewFrame(cleaning.scene);
  renderer->RenderScene(cleaning.scene, platform->width(), platform->height());
  glFinish();
}

// Sums over the timed frames, which Report divides by the iterations. Add takes the stats of one
// frame, so it is called once after each Draw.
struct FrameTotals {
  uint64_t bytes = 0;
  uint64_t drawCalls = 0;
  uint64_t quads = 0;

  void Add(const Engine::RenderStats& stats) {
    bytes += stats.uploadedBytes;
    drawCalls += static_cast<uint64_t>(stats.drawCalls);
    quads += static_cast<uint64_t>(stats.quads);
  }
};

// A rate counter is divided by the elapsed time, so 1200 frames in 4 s show as 300 fps; the others
// are plain means per frame. SummaryReporter looks up "fps" and "maskBytes/frame" by these exact
// names.
void Report(benchmark::State& state, const FrameTotals& totals, uint64_t stamps) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["maskBytes/frame"] = static_cast<double>(totals.bytes) / frames;
  state.counters["stamps/frame"] = static_cast<double>(stamps) / frames;
  state.counters["draws/frame"] = static_cast<double>(totals.drawCalls) / frames;
  state.counters["quads/frame"] = static_cast<double>(totals.quads) / frames;
}

// Times step, mask upload and drawing together. The draw before the loop keeps the first full
// uploads out of the timing, and the first counts record the versions the loop compares with.
void FrameChangedRectangle(benchmark::State& state) {
  BenchScene cleaning(kWidth, kHeight);
  Draw(cleaning);
  StampCounter counter;
  for (CleanableSurface* surface : cleaning.surfaces) counter.Count(*surface);
  counter.total = 0;
  FrameTotals totals;
  for (auto _ : state) {
    cleaning.Step();
    // Needed only for the stamps figure, but the baseline counts inside its timed loop as well, so
    // both carry the cost.
    for (CleanableSurface* surface : cleaning.surfaces) counter.Count(*surface);
    Draw(cleaning);
    totals.Add(renderer->stats());
  }
  Report(state, totals, counter.total);
}

// The same frame with the masks uploaded by hand. That must happen between the step and the draw:
// after the draw, the renderer would already have sent the changes its own way. The call before
// the loop only records versions, since every first count is 0.
void FrameWholeMaskPerStamp(benchmark::State& state) {
  BenchScene cleaning(kWidth, kHeight);
  Draw(cleaning);
  StampCounter counter;
  UploadWholeMaskPerStamp(cleaning, counter);
  counter.total = 0;
  FrameTotals totals;
  for (auto _ : state) {
    cleaning.Step();
    // These uploads go straight to GL, past the renderer's statistics, so their bytes are added to
    // the ones it reports.
    totals.bytes += UploadWholeMaskPerStamp(cleaning, counter);
    Draw(cleaning);
    totals.Add(renderer->stats());
  }
  Report(state, totals, counter.total);
}

// The uploads alone (the scene's step is left out of the timing): the part of the frame that differs.
void UploadChangedRectangles(benchmark::State& state) {
  BenchScene cleaning(kWidth, kHeight);
  Draw(cleaning);
  uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cleaning.Step();
    state.ResumeTiming();
    renderer->NewFrame(cleaning.scene);
    // Binding brings each mask's texture up to date without drawing anything, so the uploads are
    // timed alone.
    for (CleanableSurface* surface : cleaning.surfaces) renderer->textures().Bind(surface->tex());
    glFinish();
    bytes += renderer->stats().uploadedBytes;
  }
  state.counters["maskBytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// Shares its name with the helper above; the argument types tell the two apart. The loop never
// draws, so the helper's uploads and the wait for them are all that is timed.
void UploadWholeMaskPerStamp(benchmark::State& state) {
  BenchScene cleaning(kWidth, kHeight);
  Draw(cleaning);
  StampCounter counter;
  UploadWholeMaskPerStamp(cleaning, counter);
  uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cleaning.Step();
    state.ResumeTiming();
    bytes += UploadWholeMaskPerStamp(cleaning, counter);
    glFinish();
  }
  state.counters["maskBytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// Every variant plays the same frames from the same start.
constexpr int kFrames = 1200;

// The fixed count and UseRealTime both become part of the benchmark's name, which main looks up.
// Wall time is used because waiting for the GPU may cost little CPU time.
BENCHMARK(UploadChangedRectangles)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseRealTime();
BENCHMARK(UploadWholeMaskPerStamp)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseRealTime();
BENCHMARK(FrameChangedRectangle)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();
BENCHMARK(FrameWholeMaskPerStamp)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

// Keeps each run's figures under its full benchmark name for main's summary, then passes the runs
// on to the usual console output.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run without iterations has no time per frame to compute, and its counters may be absent,
      // which would make at() throw below.
      if (run.iterations == 0) continue;
      const auto frames = run.counters.find("fps");
      if (frames != run.counters.end()) fps[run.benchmark_name()] = frames->second.value;
      bytes[run.benchmark_name()] = run.counters.at("maskBytes/frame").value;
      // The accumulated time is in seconds over all iterations: 0.6 s over 1200 frames gives 500
      // us.
      microseconds[run.benchmark_name()] = run.real_accumulated_time * 1e6 / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> fps;
  std::map<std::string, double> bytes;
  std::map<std::string, double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  OffscreenGame gpu("render", kWidth, kHeight);
  if (!gpu.ready()) return 1;
  platform = &gpu.platform;
  renderer = &gpu.renderer;
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  {
    // The software rasteriser compiles its drawing code on first use: not part of any variant.
    BenchScene warmUp(kWidth, kHeight);
    for (int i = 0; i < 60; ++i) {
      warmUp.Step();
      Draw(warmUp);
    }
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The 1200 repeats kFrames by hand. A name that matches no run reads as 0 from the map, so
  // changing kFrames alone would silently drop the summary.
  const std::string oursFrame = "FrameChangedRectangle/iterations:1200/real_time";
  const std::string baseFrame = "FrameWholeMaskPerStamp/iterations:1200/real_time";
  const std::string oursUpload = "UploadChangedRectangles/iterations:1200/real_time";
  const std::string baseUpload = "UploadWholeMaskPerStamp/iterations:1200/real_time";
  const double ours = reporter.fps[oursFrame];
  const double baseline = reporter.fps[baseFrame];
  // Either frame benchmark may be filtered out on the command line; its 0 then skips the table.
  if (ours > 0 && baseline > 0) {
    std::printf("\nframes per second:             ours %9.1f  baseline %9.1f  %6.1f x\n", ours, baseline, ours / baseline);
    std::printf("mask upload time per frame:    ours %7.1f us  baseline %7.1f us  %6.1f x faster\n",
                reporter.microseconds[oursUpload], reporter.microseconds[baseUpload],
                reporter.microseconds[baseUpload] / reporter.microseconds[oursUpload]);
    std::printf("mask bytes uploaded per frame: ours %9.0f  baseline %9.0f  %6.1f x fewer\n", reporter.bytes[oursFrame],
                reporter.bytes[baseFrame], reporter.bytes[baseFrame] / reporter.bytes[oursFrame]);
  }
  benchmark::Shutdown();
  return 0;
}
