// Layout and hit testing of a 300-element interface: what an unchanged frame costs, what one
// change costs, against laying everything out again every frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/UiText.h"
#include "support/SummaryReporter.h"

namespace {

using Engine::RectTransform;
using Engine::Vec2;

constexpr int kPanels = 20;
constexpr int kRowsPerPanel = 5;  // each row: a button image with an icon and a label

// 20 panels down the screen, 5 rows each of 3 elements, plus the panel: 320 elements.
struct Interface {
  // The scene holds the objects, and the raw pointers below point into it, so they may be used
  // only while this Interface exists.
  Engine::Scene scene;
  Engine::Canvas* canvas = nullptr;
  std::vector<RectTransform*> panels;
  // The icons only, in build order: leaves[p * 5 + r] belongs to panel p, row r.
  std::vector<RectTransform*> leaves;

  Interface() {
    scene.input().SetScreenSize({1080, 1920});
    Engine::GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<RectTransform>();
    canvas = &root.AddComponent<Engine::Canvas>();
    for (int p = 0; p < kPanels; ++p) {
      // Anchors are fractions of the parent: panel 0 spans 0.95 to 1, panel 19 spans 0 to 0.05, so
      // the twenty fill the height without overlapping.
      const float top = 1 - static_cast<float>(p) * 0.05f;
      RectTransform& panel = Add(root, "panel", {0.05f, top - 0.05f}, {0.95f, top}, {});
      panel.gameObject().AddComponent<Engine::Image>();
      panels.push_back(&panel);
      for (int r = 0; r < kRowsPerPanel; ++r) {
        // A panel's rows stand side by side, each a fifth of its width: row 3 runs from 0.6 to
        // 0.8.
        const float x0 = static_cast<float>(r) / static_cast<float>(kRowsPerPanel);
        RectTransform& face = Add(panel.gameObject(), "button", {x0, 0}, {x0 + 0.2f, 1}, {-8, -8});
        Engine::Image& image = face.gameObject().AddComponent<Engine::Image>();
        face.gameObject().AddComponent<Engine::Button>().targetGraphic = &image;
        RectTransform& icon = Add(face.gameObject(), "icon", {0, 0.5f}, {0, 0.5f}, {60, 60});
        icon.SetAnchoredPosition({40, 0});
        icon.gameObject().AddComponent<Engine::Image>().raycastTarget = false;
        RectTransform& label = Add(face.gameObject(), "label", {0.4f, 0}, {1, 1}, {});
        label.gameObject().AddComponent<Engine::UiText>().text = "1.5K";
        leaves.push_back(&icon);
      }
    }
    // The first full layout happens here, so that LayoutUnchanged starts from a settled canvas.
    canvas->UpdateLayout();
  }

  static RectTransform& Add(Engine::GameObject& parent, const char* name, Vec2 min, Vec2 max, Vec2 sizeDelta) {
    Engine::GameObject& object = parent.scene().CreateObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(sizeDelta);
    return rect;
  }
};

// Built on the first call, which the benchmarks make before their timed loops, and then shared: a
// position or size left by one benchmark is still there for the next.
Interface& Shared() {
  static Interface ui;
  return ui;
}

void LayoutUnchanged(benchmark::State& state) {
  Interface& ui = Shared();
  // The canvas counts passes over its whole life, so the difference gives those of this run alone.
  const int64_t before = ui.canvas->layoutPasses();
  for (auto _ : state) {
    ui.canvas->UpdateLayout();
    benchmark::DoNotOptimize(ui.canvas);
  }
  state.counters["passes"] = static_cast<double>(ui.canvas->layoutPasses() - before);
}

void LayoutOneLeafMoved(benchmark::State& state) {
  Interface& ui = Shared();
  float x = 40;
  for (auto _ : state) {
    // Alternates between 40 and 41, so that successive iterations never set the same position;
    // both are exact as floats, which makes the comparison reliable.
    x = x == 40 ? 41 : 40;
    // 37 = 7 * 5 + 2: the icon of row 2 in panel 7, the panel that LayoutOnePanelResized changes.
    ui.leaves[37]->SetAnchoredPosition({x, 0});
    ui.canvas->UpdateLayout();
  }
}

void LayoutOnePanelResized(benchmark::State& state) {
  Interface& ui = Shared();
  float grow = 0;
  for (auto _ : state) {
    grow = grow == 0 ? 10 : 0;
    // The buttons are anchored to fractions of the panel's width, so this change reaches the
    // elements below the panel too, unlike moving an icon, which has no children.
    ui.panels[7]->SetSizeDelta({grow, 0});
    ui.canvas->UpdateLayout();
  }
}

// The baseline: everything laid out again every frame, whether or not anything changed.
void LayoutEverythingAgain(benchmark::State& state) {
  Interface& ui = Shared();
  for (auto _ : state) {
    // Without this mark the call below would measure the unchanged case again.
    ui.canvas->MarkStructureDirty();
    ui.canvas->UpdateLayout();
  }
  state.counters["elements"] = static_cast<double>(ui.canvas->Elements().size());
}

void HitTest(benchmark::State& state) {
  Interface& ui = Shared();
  const Vec2 points[] = {{300, 1800}, {540, 960}, {900, 100}, {20, 20}};
  size_t hits = 0;
  int i = 0;
  for (auto _ : state) {
    // The mask cycles through the four points, so their number must stay a power of two and the
    // mask one less. The reported time is an average over them.
    hits += Engine::EventSystem::RaycastAll(ui.scene, points[i++ & 3]).size();
  }
  benchmark::DoNotOptimize(hits);
}

BENCHMARK(LayoutUnchanged);
BENCHMARK(LayoutOneLeafMoved);
BENCHMARK(LayoutOnePanelResized);
BENCHMARK(LayoutEverythingAgain);
BENCHMARK(HitTest);

// Both names must match registered functions. Of gives 0 for a benchmark left out by a filter, and
// then no line is printed, which also avoids dividing by zero. 50 ns against 5000 ns prints as
// 100.0 x.
void PrintAgainstBaseline(const SummaryReporter& r, const char* what, const std::string& ours) {
  const double a = r.Of(ours);
  const double b = r.Of("LayoutEverythingAgain");
  if (a > 0 && b > 0) std::printf("%-28s ours %9.1f ns  everything again %9.1f ns  %8.1f x faster\n", what, a, b, b / a);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // If the filter left out every benchmark, the interface is first built here.
  std::printf("\ninterface of %zu elements\n", Shared().canvas->Elements().size());
  PrintAgainstBaseline(reporter, "layout, nothing changed", "LayoutUnchanged");
  PrintAgainstBaseline(reporter, "layout, one icon moved", "LayoutOneLeafMoved");
  PrintAgainstBaseline(reporter, "layout, one panel resized", "LayoutOnePanelResized");
  if (const double hit = reporter.Of("HitTest"); hit > 0) std::printf("%-28s ours %9.1f ns\n", "hit test (all hits)", hit);
  return 0;
}
