// The interface drawn offscreen at 1080 x 1920 over a cleaning scene (support/BenchScene.h): 300
// widgets, 50 cards of a nine-sliced panel, an icon, a title, an outlined price, a button and its
// label, ten prices counting every frame. Cards at full size tile the whole screen (a shop); at half
// size they cover a quarter of it, nearer what play shows over the walls. The same frames with and
// without the interface, interleaved over several rounds; prints the median frame times, their
// ratio, the draw calls and how much of the screen the widgets cover (overlaps counted).
// Drawing is bound by the software rasteriser's fill rate. With LP_NUM_THREADS=0 it rasterises on
// the calling thread, whose processor time then counts all the drawing and varies much less than
// the wall clock on a busy machine; both are printed.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/UiText.h"
#include "support/BenchScene.h"
#include "support/OffscreenGame.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kColumns = 5;
constexpr int kRows = 10;
constexpr int kCountingPrices = 10;
constexpr int kFrames = 120;
constexpr int kRounds = 3;

Engine::SdlPlatform* platform = nullptr;
Engine::GlesRenderer* renderer = nullptr;

class Shop {
 public:
  Shop(Engine::Scene& scene, float cardScale) {
    Engine::GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    const float cardWidth = static_cast<float>(kWidth) / kColumns;
    const float cardHeight = static_cast<float>(kHeight) / kRows;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const Engine::Vec2 centre{(static_cast<float>(column) + 0.5f) * cardWidth - kWidth / 2.0f,
                                  (static_cast<float>(row) + 0.5f) * cardHeight - kHeight / 2.0f};
        Engine::GameObject& card = Add(scene, root, centre, {cardWidth - 8, cardHeight - 8});
        card.GetComponent<Engine::RectTransform>()->SetLocalScale({cardScale, cardScale});
        Picture(card, "ui_panel", Engine::Image::Type::Sliced, {1, 1, 1, 0.92f});
        Picture(Add(scene, card, {-60, 30}, {70, 70}), "ui_coin", Engine::Image::Type::Simple, {1, 1, 1, 1})
            .preserveAspect = true;
        auto& title = Add(scene, card, {30, 40}, {130, 50}).AddComponent<Engine::UiText>();
        title.text = "Nozzle " + std::to_string(row * kColumns + column + 1);
        title.fontSize = 28;
        title.color = {0.2f, 0.2f, 0.25f, 1};
        auto& price = Add(scene, card, {30, 0}, {130, 40}).AddComponent<Engine::RichText>();
        price.text = std::to_string(1250 * (row + 1));
        price.font = "display";
        price.fontSize = 34;
        price.color = {1, 0.85f, 0.2f, 1};
        price.outlineWidth = 0.12f;
        price.outlineColor = {0.3f, 0.15f, 0, 1};
        prices.push_back(&price);
        Engine::GameObject& button = Add(scene, card, {0, -50}, {170, 64});
        Picture(button, "ui_button", Engine::Image::Type::Sliced, {0.3f, 0.8f, 0.35f, 1});
        auto& label = Add(scene, button, {0, 0}, {150, 50}).AddComponent<Engine::UiText>();
        label.text = "Upgrade";
        label.fontSize = 30;
        label.bold = true;
      }
    }
  }

  // Some prices count up, as a counter animation would.
  void Tick() {
    ++frame_;
    for (int i = 0; i < kCountingPrices; ++i) prices[static_cast<size_t>(i)]->text = std::to_string(frame_ * 7 + i);
  }

  static constexpr int Widgets = kColumns * kRows * 6;

 private:
  Engine::GameObject& Add(Engine::Scene& scene, Engine::GameObject& parent, Engine::Vec2 position,
                                 Engine::Vec2 size) {
    Engine::GameObject& object = scene.CreateObject("widget", &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    coveredArea += size.x * size.y;
    return object;
  }
  static Engine::Image& Picture(Engine::GameObject& object, const char* picture, Engine::Image::Type type,
                                Engine::Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.sprite = object.scene().runtime().assets().LoadSprite(picture);
    image.type = type;
    image.color = color;
    return image;
  }

  std::vector<Engine::RichText*> prices;
  int frame_ = 0;

 public:
  // Canvas units squared, the cards' scale left out.
  float coveredArea = 0;
};

struct Totals {
  double drawCalls = 0, interfaceDrawCalls = 0;
};

void Frame(BenchScene& cleaning, Shop* shop, Totals& totals) {
  if (shop) shop->Tick();
  cleaning.Step();
  renderer->NewFrame(cleaning.scene);
  if (shop) {
    renderer->RenderFrame(cleaning.scene, kWidth, kHeight);
  } else {
    renderer->RenderScene(cleaning.scene, kWidth, kHeight);
  }
  glFinish();
  totals.drawCalls += renderer->stats().drawCalls;
  totals.interfaceDrawCalls += renderer->stats().interfaceDrawCalls;
}

// Both variants build the interface, so that the scene and its memory are the same; only one
// draws it.
void Run(benchmark::State& state, bool drawInterface, float cardScale) {
  BenchScene cleaning(kWidth, kHeight);
  Shop shop(cleaning.scene, cardScale);
  Totals totals;
  Frame(cleaning, &shop, totals);  // pictures packed, glyphs rendered: once per run
  totals = {};
  for (auto _ : state) Frame(cleaning, drawInterface ? &shop : nullptr, totals);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["draws/frame"] = totals.drawCalls / frames;
  state.counters["uiDraws/frame"] = totals.interfaceDrawCalls / frames;
  state.counters["coveredScreens"] = shop.coveredArea * cardScale * cardScale / (kWidth * kHeight);
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const std::string variant = name.substr(0, name.find('/'));
      milliseconds[variant].push_back(run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations));
      cpuMilliseconds[variant].push_back(run.cpu_accumulated_time * 1e3 / static_cast<double>(run.iterations));
      drawCalls[variant] = run.counters.at("draws/frame").value;
      interfaceDrawCalls[variant] = run.counters.at("uiDraws/frame").value;
      covered[variant] = run.counters.at("coveredScreens").value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  static double Median(std::vector<double>& times) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }
  std::map<std::string, std::vector<double>> milliseconds;
  std::map<std::string, std::vector<double>> cpuMilliseconds;
  std::map<std::string, double> drawCalls;
  std::map<std::string, double> interfaceDrawCalls;
  std::map<std::string, double> covered;
};

struct Layout {
  const char* name;
  float cardScale;
};
constexpr Layout kLayouts[] = {{"FullSizeCards", 1.0f}, {"HalfSizeCards", 0.5f}};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  OffscreenGame gpu("ui-draw", kWidth, kHeight);
  if (!gpu.ready()) return 1;
  platform = &gpu.platform;
  renderer = &gpu.renderer;
  std::printf("renderer: %s, %d widgets at %d x %d\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              Shop::Widgets, kWidth, kHeight);
  {
    // The software rasteriser compiles its drawing code on first use: not part of any variant.
    BenchScene warmUp(kWidth, kHeight);
    Shop shop(warmUp.scene, 1);
    Totals totals;
    for (int i = 0; i < 30; ++i) Frame(warmUp, &shop, totals);
  }
  for (int round = 1; round <= kRounds; ++round) {
    const std::string suffix = "/round:" + std::to_string(round);
    for (const Layout& layout : kLayouts) {
      const float scale = layout.cardScale;
      benchmark::RegisterBenchmark((std::string("SceneAlone") + layout.name + suffix).c_str(),
                                   [scale](benchmark::State& state) { Run(state, false, scale); })
          ->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();
      benchmark::RegisterBenchmark((std::string("SceneAndInterface") + layout.name + suffix).c_str(),
                                   [scale](benchmark::State& state) { Run(state, true, scale); })
          ->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();
    }
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian of %d rounds, frame time and draw calls per frame (the interface: at most +25 %%, 8 calls)\n",
              kRounds);
  for (const Layout& layout : kLayouts) {
    const std::string alone = std::string("SceneAlone") + layout.name;
    const std::string shown = std::string("SceneAndInterface") + layout.name;
    const double aloneMs = MedianReporter::Median(reporter.milliseconds[alone]);
    const double shownMs = MedianReporter::Median(reporter.milliseconds[shown]);
    const double aloneCpu = MedianReporter::Median(reporter.cpuMilliseconds[alone]);
    const double shownCpu = MedianReporter::Median(reporter.cpuMilliseconds[shown]);
    if (aloneMs <= 0 || shownMs <= 0 || aloneCpu <= 0) continue;
    std::printf("%-14s widgets cover %.2f screens; draw calls %4.1f -> %4.1f (interface %.1f)\n", layout.name,
                reporter.covered[shown], reporter.drawCalls[alone], reporter.drawCalls[shown],
                reporter.interfaceDrawCalls[shown]);
    std::printf("  wall clock:     scene alone %6.2f ms, with the interface %6.2f ms: %+6.1f %%\n", aloneMs, shownMs,
                (shownMs / aloneMs - 1) * 100);
    std::printf("  processor time: scene alone %6.2f ms, with the interface %6.2f ms: %+6.1f %%\n", aloneCpu, shownCpu,
                (shownCpu / aloneCpu - 1) * 100);
  }
  benchmark::Shutdown();
  return 0;
}
