#include "app/DrawnRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/GameScene.h"
#include "platform/backends/gles2/FrameCapture.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlAudio.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Log.h"

namespace {

constexpr float FixedFrameSeconds = 1.0f / 60.0f;
// A long stall (a dragged window, a breakpoint) must not fling the game forward.
constexpr float LongestFrameSeconds = 0.1f;

// Back to front.
const std::vector<std::string> GameSortingLayers = {"Background", "Default", "Surface", "Dirt", "Stickers",
                                                    "Cleaners",   "Effects", "Overlay"};

}  // namespace

int DrawnRun::Run(const AppOptions& options, bool offscreen) {
  Engine::SdlPlatform platform;
  Engine::WindowSettings window;
  window.offscreen = offscreen;
  if (!platform.Init(window)) {
    if (offscreen) return 1;
    std::fprintf(stderr, "spotless: no window could be opened; drawing offscreen instead\n");
    window.offscreen = offscreen = true;
    if (!platform.Init(window)) return 1;
  }
  Engine::GlesRenderer renderer;
  Engine::RendererSettings settings;
  settings.sortingLayers = GameSortingLayers;
  settings.overlayPixelHeight = static_cast<float>(std::max(16, platform.height() / 34));
  if (!renderer.Init(settings)) return 1;
  Engine::SdlAudio audio;
  if (!offscreen) audio.Init();

  Engine::Scene scene;
  scene.input().SetScreenSize({static_cast<float>(platform.width()), static_cast<float>(platform.height())});
  GameScene::Assemble(scene);

  const bool stops = options.frames.has_value() || offscreen || !options.screenshot.empty();
  const int lastFrame = options.frames.value_or(options.screenshot.empty() ? OffscreenFrames : 1);
  Uint64 previous = SDL_GetPerformanceCounter();
  int frame = 0;
  while (!platform.quitRequested() && (!stops || frame < lastFrame)) {
    ++frame;
    platform.NewFrame(scene);
    const Uint64 now = SDL_GetPerformanceCounter();
    const float measured = static_cast<float>(static_cast<double>(now - previous) / static_cast<double>(SDL_GetPerformanceFrequency()));
    previous = now;
    // Offscreen frames are evenly spaced so that the same run gives the same pictures.
    scene.Step(offscreen ? FixedFrameSeconds : std::min(measured, LongestFrameSeconds));
    renderer.NewFrame(scene);
    renderer.RenderScene(scene, platform.width(), platform.height());
    audio.NewFrame(scene);
    if (frame == lastFrame && !options.screenshot.empty()) {
      if (!Engine::FramePixels::Read(platform.width(), platform.height()).WritePng(options.screenshot)) return 1;
    }
    platform.Present();
  }
  Engine::Log::Info("Drew {0} frames {1}", frame, offscreen ? "offscreen" : "in a window");
  audio.Shutdown();
  renderer.Shutdown();
  return 0;
}
