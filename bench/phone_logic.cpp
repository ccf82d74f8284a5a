// The native half of the browser comparison (bash tools/web.sh frametime): a fresh game drawn
// offscreen at the browser test's phone screen (1170 x 2532: 390 x 844 at pixel ratio 3), the bot
// playing, and the game logic of each frame timed as the page times it (input, the bot's pointer,
// the scene's step). The first second is left out, as in the page.
//   bench_phone_logic [FRAMES]   prints "native: X ms per frame over N frames", then the percentiles
//   of each whole frame's work (logic, draw and the GPU's finish), as the page prints its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameSounds.h"
#include "support/OffscreenGame.h"
#include "support/Percentile.h"

namespace {

constexpr int kWidth = 1170;
constexpr int kHeight = 2532;
constexpr int kSkippedFrames = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1200;
  if (frames <= 0) {
    std::fprintf(stderr, "usage: bench_phone_logic [FRAMES]\n");
    return 2;
  }
  OffscreenGame game("phone-logic", kWidth, kHeight);
  if (!game.ready()) return 1;

  Engine::Scene scene(game.runtime);
  scene.input().SetScreenSize({kWidth, kHeight});
  AppController& app = GameScene::Assemble(scene);
  GameSounds::Add(scene);
  AutoplayBot bot(scene, app, nullptr);
  double logicMs = 0;
  std::vector<double> frameMs;
  for (int frame = 0; frame < kSkippedFrames + frames; ++frame) {
    const auto start = Clock::now();
    game.platform.NewFrame(scene, false);
    const Engine::PointerSample pointer = bot.NextPointer(kFrameSeconds);
    scene.input().FeedPointer(pointer.pressed, pointer.screenPosition);
    scene.Step(kFrameSeconds);
    if (frame >= kSkippedFrames) logicMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    game.renderer.NewFrame(scene);
    game.renderer.RenderFrame(scene, kWidth, kHeight);
    game.renderer.Finish();
    if (frame >= kSkippedFrames) frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf("native: %.4f ms per frame over %d frames (offscreen, %d x %d)\n", logicMs / frames, frames, kWidth, kHeight);
  std::printf("native work per frame: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f ms\n", Percentile(frameMs, 0.5),
              Percentile(frameMs, 0.95), Percentile(frameMs, 0.99), *std::max_element(frameMs.begin(), frameMs.end()));
  return 0;
}
