// The whole game drawn offscreen at 1080 x 1920 with the heads-up display alone, then with the
// level-up popup open over it, each against the same scene with the interface switched off (the
// baseline), frames interleaved in rounds. Each frame is split into game logic (the scene's step),
// interface layout and drawing; the medians of the rounds are printed with the share the
// interface adds.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "game/screens/UICoreGame.h"
#include "platform/core/ui/Canvas.h"
#include "support/OffscreenGame.h"

namespace {

// Builds the real game in a hidden window and lets a bot play it, while one lambda runs and times
// a single frame. The scene, bot and renderer are shared by both modes, so play carries on from
// one mode to the next and only the interface's active flag differs. The player folder is set
// before the scene is assembled, and unmeasured frames run before and after the popup opens. The
// rounds then collect per-frame averages, and the medians of these are printed.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kRounds = 9;
constexpr int kFramesPerRound = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

// Converting to a floating-point duration keeps the fraction: 1500 microseconds gives 1.5, not 1.
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Split {
  double logic = 0, layout = 0, drawing = 0;
  double Total() const { return logic + layout + drawing; }
};

// Takes a copy, so sorting leaves the caller's rounds in order. It needs at least one value; the
// nine rounds give index 4, the true middle, while an even count would give the upper of the two
// middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  OffscreenGame game("screens", kWidth, kHeight);
  if (!game.ready()) return 1;
  Engine::GlesRenderer& renderer = game.renderer;
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  Engine::Scene scene(game.runtime);
  scene.input().SetScreenSize({kWidth, kHeight});
  AppController& app = GameScene::Assemble(scene);
  AutoplayBot bot(scene, app, nullptr);
  Engine::GameObject* interface = scene.Find("Interface");
  if (!interface) return 1;

  // The bot plays the warm-up only.
  bool botPlays = true;
  auto frame = [&](bool withInterface) {
    Split split;
    interface->SetActive(withInterface);
    const auto start = Clock::now();
    const Engine::PointerSample pointer = botPlays ? bot.NextPointer(kFrameSeconds) : Engine::PointerSample{};
    scene.input().FeedPointer(pointer.pressed, pointer.screenPosition);
    scene.Step(kFrameSeconds);
    const auto stepped = Clock::now();
    for (Engine::Canvas* canvas : Engine::Canvas::Enabled(scene)) canvas->UpdateLayout();
    const auto laidOut = Clock::now();
    renderer.NewFrame(scene);
    renderer.RenderFrame(scene, kWidth, kHeight);
    glFinish();
    const auto drawn = Clock::now();
    split.logic = Milliseconds(stepped - start);
    split.layout = Milliseconds(laidOut - stepped);
    split.drawing = Milliseconds(drawn - laidOut);
    return split;
  };

  // Rounds of frames with the interface and without, taking turns; the medians per mode.
  struct Medians {
    double logic[2], layout[2], drawing[2], total[2];
  };
  auto measure = [&] {
    std::vector<double> logic[2], layout[2], drawing[2], total[2];
    for (int round = 0; round < kRounds; ++round) {
      for (int mode = 0; mode < 2; ++mode) {
        Split sum;
        for (int i = 0; i < kFramesPerRound; ++i) {
          const Split split = frame(mode == 0);
          sum.logic += split.logic;
          sum.layout += split.layout;
          sum.drawing += split.drawing;
        }
        logic[mode].push_back(sum.logic / kFramesPerRound);
        layout[mode].push_back(sum.layout / kFramesPerRound);
        drawing[mode].push_back(sum.drawing / kFramesPerRound);
        total[mode].push_back(sum.Total() / kFramesPerRound);
      }
    }
    Medians medians{};
    for (int mode = 0; mode < 2; ++mode) {
      medians.logic[mode] = Median(logic[mode]);
      medians.layout[mode] = Median(layout[mode]);
      medians.drawing[mode] = Median(drawing[mode]);
      medians.total[mode] = Median(total[mode]);
    }
    return medians;
  };
  auto print = [](const char* shown, const Medians& medians, double goalPercent) {
    std::printf("%-34s %8.2f %8.2f %8.2f %8.2f\n", shown, medians.logic[0], medians.layout[0], medians.drawing[0],
                medians.total[0]);
    std::printf("%-34s %8.2f %8.2f %8.2f %8.2f\n", "  the scene alone (baseline)", medians.logic[1], medians.layout[1],
                medians.drawing[1], medians.total[1]);
    std::printf("  the interface adds %.1f %% to the frame (goal: at most %.0f %%)\n",
                (medians.total[0] / medians.total[1] - 1) * 100, goalPercent);
  };

  // Warm-up (the software rasteriser compiles its code on first use); then the finger stays lifted,
  // so that the bot does not play on and both ways draw the same frame.
  for (int i = 0; i < 120; ++i) frame(true);
  UICoreGame* hud = scene.FindObjectOfType<UICoreGame>();
  if (!hud || !hud->levelUpPopup) return 1;
  botPlays = false;
  const Medians hudAlone = measure();
  hud->levelUpPopup->ShowWithLevel(100, "", 0, 1, [] {}, nullptr);
  for (int i = 0; i < 30; ++i) frame(true);
  if (!hud->levelUpPopup->gameObject().activeInHierarchy()) return 1;
  const Medians withPopup = measure();

  std::printf("\nms per frame at %d x %d (median of %d rounds of %d frames)\n", kWidth, kHeight, kRounds,
              kFramesPerRound);
  std::printf("%-34s %8s %8s %8s %8s\n", "", "logic", "layout", "drawing", "total");
  print("the heads-up display", hudAlone, 5);
  print("the display and a popup", withPopup, 25);
  return 0;
}
