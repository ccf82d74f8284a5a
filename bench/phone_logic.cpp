// The native half of the browser comparison (bash tools/web.sh frametime): a fresh game drawn
// offscreen at the browser test's phone screen (1170 x 2532: 390 x 844 at pixel ratio 3), the bot
// playing, and the game logic of each frame timed as the page times it (input, the bot's pointer,
// the scene's step). The first second is left out, as in the page.
//   bench_phone_logic [FRAMES]   prints "native: X ms per frame over N frames"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameSounds.h"
#include "app/Templates.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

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
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Error);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "spotless-bench-phone-logic";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  Engine::DataFolder::SetPath(data.string());
  Engine::SdlPlatform offscreen;
  if (!offscreen.Init({true, kWidth, kHeight, "bench"})) return 1;
  Engine::GlesRenderer renderer;
  Engine::RendererSettings settings;
  settings.sortingLayers = CleaningTemplates::SortingLayers();
  if (!renderer.Init(settings)) return 1;

  Engine::Scene scene;
  scene.input().SetScreenSize({kWidth, kHeight});
  AppController& app = GameScene::Assemble(scene);
  GameSounds::Add(scene);
  AutoplayBot bot(scene, app, nullptr);
  double logicMs = 0;
  for (int frame = 0; frame < kSkippedFrames + frames; ++frame) {
    const auto start = Clock::now();
    offscreen.NewFrame(scene, false);
    const Engine::PointerSample pointer = bot.NextPointer(kFrameSeconds);
    scene.input().FeedPointer(pointer.pressed, pointer.screenPosition);
    scene.Step(kFrameSeconds);
    if (frame >= kSkippedFrames) logicMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    renderer.NewFrame(scene);
    renderer.RenderScene(scene, kWidth, kHeight);
    renderer.RenderInterface(scene, kWidth, kHeight);
    renderer.Finish();
  }
  std::printf("native: %.4f ms per frame over %d frames (offscreen, %d x %d)\n", logicMs / frames, frames, kWidth, kHeight);
  renderer.Shutdown();
  offscreen.Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return 0;
}
